#pragma once
#include <array>

#include "framework/dialog.h"
#include "records/attack_rate_table.h"

namespace nes {
class rom_t;
}

// The damage multipliers: the three formation and terrain multipliers, the
// six critical and the 32 random multipliers, each shown as v / 255.
class AttachRateDlg : public framework::dialog {
public:
    static constexpr int template_number = 191;
    enum : int {
        IDC_OFF_PLAINS_ATTACK = 1003,
        IDC_OFF_PLAINS_DEFENCE = 1004,
        IDC_FAVOURED_TERRAIN = 1005,
        IDC_CRITICAL = 1006,
        IDC_RANDOM = 1007,
        IDC_CRITICAL_INDEX = 1015,
        IDC_RANDOM_INDEX = 1016,
        IDC_SPIN_FIRST = 1017,  // 1017-1021 step 1003-1007
    };
    static constexpr double max_multiplier = 10;
    static constexpr double max_random = 1;  // a random multiplier is one byte

    // Reads the tables; throws nes::image_error, before anything is shown,
    // when the image is too short for them.
    explicit AttachRateDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    // Checks the five boxes, then writes the multipliers the user changed.
    void OnOK() override;

    const nes::attack_rate_table_t& table() const { return table_; }

private:
    void OnDeltaPos(int edit_id, double max, int delta);
    void OnEnChangeCritical();
    void OnEnChangeRandom();
    void show_chosen();
    void exchange_chosen(framework::data_exchange& dx);

    nes::rom_t& rom_;
    nes::attack_rate_table_t table_;
    std::array<double, 3> shown_{};  // the 12-bit multipliers as v / 255
    std::array<double, 3> rates_{};
};
