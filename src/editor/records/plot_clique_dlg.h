#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace nes {
class plot_clique_table_t;
class plot_t;
class rom_t;
class text_codec_t;
} // namespace nes

// The 33 enemy stratagem schools, six stratagems each. Built from the image
// when it opens; only OK writes the image.
class PlotCliqueDlg : public framework::dialog {
public:
    static constexpr int template_number = 158;
    enum : int { IDC_SCHOOLS = 1002 };
    // The six drop-down lists, in the order of the school's bytes.
    static constexpr int slot_ids[6] = {1008, 1009, 1010, 1012, 1013, 1014};

    PlotCliqueDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                  QWidget* parent = nullptr);
    ~PlotCliqueDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSchoolSelected(int school);
    void OnCbnSelchangeSlot();
    QString school_text(int school) const;

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::plot_clique_table_t> table_;
};
