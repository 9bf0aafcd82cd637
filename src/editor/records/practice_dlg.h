/*
 * Declares the training hall dialog, which holds its own practice table in halls_, edits it
 * through the map list and fields, and saves it to the image through OnOK.
 */
#pragma once
#include "framework/dialog.h"
#include "records/practice_table.h"

namespace nes {
class rom_t;
}

// The training hall of every map: its level and its price.
class PracticeDlg : public framework::dialog {
public:
    static constexpr int template_number = 195;
    enum : int { IDC_MAPS = 1002, IDC_LEVEL = 1008, IDC_PRICE = 1003, IDC_APPLY = 1053 };

    explicit PracticeDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void show_map(int map);
    void write_row(int map);
    void OnCbnSelchangeLevel();
    void OnEnChangePrice();

    nes::practice_table_t halls_;
};
