#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace nes {
class attack_plot_table_t;
struct attack_plot_t;
class plot_t;
class rom_t;
class text_codec_t;
} // namespace nes

// The attack settings of the fire, water and stone stratagems. Built from the
// image when it opens; only OK writes the image.
class PlotAttachDlg : public framework::dialog {
public:
    static constexpr int template_number = 361;
    enum : int {
        IDC_PLOT = 1008,
        IDC_BASE = 1007,
        IDC_MULTIPLIER = 1005,
        IDC_SPIN = 1017,
        IDC_PALETTE = 1014,
        IDC_SOUND = 1010,
        IDC_ANIMATION = 1011,
    };
    // The multiplier counts in 256ths of a 16-bit value.
    static constexpr double multiplier_max = 65535.0 / 256.0;

    PlotAttachDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                  QWidget* parent = nullptr);
    ~PlotAttachDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnCbnSelchangePlot();
    void OnBaseChanged();
    void OnMultiplierChanged();
    void OnEffectPicked(int id);
    nes::attack_plot_t* chosen();

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::attack_plot_table_t> table_;
};
