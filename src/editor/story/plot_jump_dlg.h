#pragma once
#include "story/location_points_dlg.h"

// The 9 story switch points.
class PlotJumpDlg : public location_points_dlg {
public:
    static constexpr int template_number = 326;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the table.
    explicit PlotJumpDlg(const map_models_t& map, QWidget* parent = nullptr);
};
