#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace framework {
class list_pair;
}
namespace nes {
class hero_table_t;
class plot_t;
class rom_t;
class special_plot_table_t;
class text_codec_t;
} // namespace nes

// The silence list, the generals immune to assassination, the categories two
// formations weaken and strengthen, and the revived soldiers. Built from the
// image when it opens; only OK writes the image.
class PlotSpecialDlg : public framework::dialog {
public:
    static constexpr int template_number = 369;
    enum : int {
        IDC_SILENCE = 1002,
        IDC_SILENCE_CANDIDATES = 1003,
        IDC_SILENCE_REMOVE = 1053,
        IDC_SILENCE_ADD = 1054,
        IDC_IMMUNE = 1004,
        IDC_IMMUNE_CANDIDATES = 1005,
        IDC_IMMUNE_REMOVE = 1055,
        IDC_IMMUNE_ADD = 1056,
        IDC_WEAKENED = 1008,
        IDC_STRENGTHENED = 1009,
        IDC_REVIVED = 1006,
    };

    PlotSpecialDlg(nes::rom_t& image, const nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                   const std::vector<nes::plot_t>& plots, QWidget* parent = nullptr);
    ~PlotSpecialDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void store_silence_plots();
    void store_immune_heroes();
    void OnEnChangeRevived();

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const nes::hero_table_t& heroes_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::special_plot_table_t> table_;
    framework::list_pair* silence_ = nullptr;
    framework::list_pair* immune_ = nullptr;
};
