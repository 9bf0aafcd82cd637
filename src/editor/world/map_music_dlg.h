#pragma once
#include <memory>

#include "framework/dialog.h"
#include "world/map_music.h"

namespace nes {
class rom_t;
}

// The background track of each map's music scene and the number every
// music call of the image starts. "应用" writes them all; closing the
// dialog any other way writes nothing.
class MapMusicDlg : public framework::dialog {
public:
    static constexpr int template_number = 280;

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the map kinds or the scene tracks.
    explicit MapMusicDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const nes::map_music_t& music() const { return *music_; }

private:
    void OnCbnSelchangeMap();
    void OnCbnSelchangeTrack();
    void OnCbnSelchangeCall();
    void OnCbnSelchangeOperand();

    std::unique_ptr<nes::map_music_t> music_;
};
