#pragma once
#include <memory>

#include "framework/dialog.h"

namespace nes {
class plot_ai_table_t;
class rom_t;
} // namespace nes

// The enemy's stratagem AI: the four options' categories, the twelve levels
// of thresholds, the random value and the success rates by intelligence
// difference. Built from the image when it opens; only OK writes the image.
class PlotAIDlg : public framework::dialog {
public:
    static constexpr int template_number = 365;
    enum : int {
        IDC_CATEGORY0 = 1008,  // to 1011
        IDC_LEVELS = 1002,
        IDC_THRESHOLD0 = 1012,  // to 1014
        IDC_THRESHOLD3 = 1015,
        IDC_RANDOM = 1003,
        IDC_SMARTER_DIFF0 = 1004,   // to 1007
        IDC_SMARTER_RATE0 = 1016,   // to 1019
        IDC_DUMBER_DIFF0 = 1020,    // to 1023
        IDC_DUMBER_RATE0 = 1024,    // to 1027
    };

    explicit PlotAIDlg(nes::rom_t& image, QWidget* parent = nullptr);
    ~PlotAIDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    void OnCbnSelchangeCategory();
    void OnLevelSelected(int level);
    void OnCbnSelchangeThreshold();
    void OnEnChangeRandom();
    void OnEnChangeRate(int id);
    void show_level_row(int level);

    // The box of success_rates[i] and its range.
    static int rate_box(int i);
    static int rate_max(int i) { return (i / 4) % 2 == 0 ? 0xFF : 15; }

    nes::rom_t& rom_;
    std::unique_ptr<nes::plot_ai_table_t> table_;
};
