#pragma once
#include <array>
#include <cstdint>

#include "framework/dialog.h"

namespace nes {
class rom_t;
}

// The drop parameters: the random number's range and chance and the six
// thresholds that choose a school's item.
class TreasureRatioDlg : public framework::dialog {
public:
    static constexpr int template_number = 264;
    static constexpr int threshold_edits[6] = {1005, 1006, 1007, 1021, 1037, 1022};

    // Throws nes::image_error, before anything is shown, when the image is too short.
    explicit TreasureRatioDlg(nes::rom_t& image, QWidget* parent = nullptr);

    void DoDataExchange(framework::data_exchange& dx) override;
    // Checks every field, then writes the eight bytes.
    void OnOK() override;

private:
    nes::rom_t& rom_;
    // The range byte is shown one up (0-X counts X + 1 numbers) and written
    // back one down, so an untouched field keeps its byte.
    std::uint8_t shown_range_ = 0;
    std::uint8_t chance_ = 0;
    std::array<std::uint8_t, 6> rates_{};
};
