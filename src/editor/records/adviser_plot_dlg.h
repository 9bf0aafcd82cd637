#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace framework {
class list_pair;
}
namespace nes {
class adviser_plot_table_t;
class plot_t;
class rom_t;
class text_codec_t;
} // namespace nes

// What each of the ten adviser schools has learned, with the school's
// generals listed strongest first. Built from the image when it opens; only
// OK writes the image.
class AdviserPlotDlg : public framework::dialog {
public:
    static constexpr int template_number = 168;
    enum : int { IDC_SCHOOLS = 1016, IDC_LEARNED = 1003, IDC_LEARNABLE = 1002, IDC_REMOVE = 1053, IDC_ADD = 1054 };
    static constexpr int learned_limit = 52;

    AdviserPlotDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                   QWidget* parent = nullptr);
    ~AdviserPlotDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSchoolSelected(int school);
    void read_learned_list();

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::adviser_plot_table_t> table_;
    framework::list_pair* pair_ = nullptr;
    // The school the two lists show; the moves replace its list (none before
    // a school was shown, and the move buttons stay disabled until then).
    int shown_ = -1;
};
