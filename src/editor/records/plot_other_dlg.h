#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace framework {
class list_pair;
}
namespace nes {
class halved_plot_list_t;
class other_plot_table_t;
class plot_t;
class rom_t;
class text_codec_t;
} // namespace nes

// The stratagems that succeed half as often and the special stratagems usable
// in battle. Built from the image when it opens; only OK writes the image.
class PlotOtherDlg : public framework::dialog {
public:
    static constexpr int template_number = 367;
    enum : int {
        IDC_HALVED = 1002,
        IDC_HALVED_CANDIDATES = 1003,
        IDC_HALVED_REMOVE = 1053,
        IDC_HALVED_ADD = 1054,
        IDC_BATTLE = 1004,
        IDC_BATTLE_CANDIDATES = 1005,
        IDC_BATTLE_REMOVE = 1055,
        IDC_BATTLE_ADD = 1056,
    };

    PlotOtherDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                 QWidget* parent = nullptr);
    ~PlotOtherDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void store_halved_plots();
    void store_battle_plots();

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::halved_plot_list_t> halved_;
    std::unique_ptr<nes::other_plot_table_t> table_;
    framework::list_pair* halved_pair_ = nullptr;
    framework::list_pair* battle_pair_ = nullptr;
};
