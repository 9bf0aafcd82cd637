#pragma once
#include "story/location_points_dlg.h"

// The 30 revive points. Its world list offers the two world maps only, and
// a world pick changes no list column.
class RestartInfoDlg : public location_points_dlg {
public:
    static constexpr int template_number = 272;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the table.
    explicit RestartInfoDlg(const map_models_t& map, QWidget* parent = nullptr);
};
