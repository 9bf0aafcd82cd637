#pragma once
#include <memory>
#include <vector>

#include "framework/dialog.h"

namespace nes {
class plot_t;
class recovery_plot_table_t;
class rom_t;
class text_codec_t;
} // namespace nes

// The recovery amounts of the recovery stratagems. Built from the image when
// it opens; only OK writes the image.
class PlotRecorverDlg : public framework::dialog {
public:
    static constexpr int template_number = 363;
    enum : int { IDC_PLOT = 1008, IDC_AMOUNT = 1003 };

    PlotRecorverDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                    QWidget* parent = nullptr);
    ~PlotRecorverDlg() override;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnCbnSelchangePlot();
    void OnEnChangeAmount();
    int chosen() const;

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::vector<nes::plot_t>& plots_;
    std::unique_ptr<nes::recovery_plot_table_t> table_;
};
