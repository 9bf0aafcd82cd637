#pragma once
#include <memory>

#include "framework/dialog.h"
#include "records/dynamic_soldier_table.h"

namespace nes {
class rom_t;
}

// The level-up troop strengths: one row per troop school 0x80-0x8F with its
// ten level bands; the band and value lists and the base box edit the
// selected row. Every change goes into the table at once; OK writes it.
class SoldierDynamicDlg : public framework::dialog {
public:
    static constexpr int template_number = 345;

    // Reads the table; throws nes::image_error, before anything is shown,
    // when the image is too short for it.
    explicit SoldierDynamicDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    void OnSelectionChanged(int key);
    void OnCbnSelchangeBand();
    void OnCbnSelchangeValue();
    void OnEnChangeBase();
    void OnBnClickedAll255();
    void set_band_cell(int key, std::size_t band);

    std::unique_ptr<nes::dynamic_soldier_table_t> table_;
    int key_ = -1;  // the selected row's key
};
