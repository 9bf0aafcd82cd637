/*
 * Declares the dialog over the minor soldier table, held by value, with its level list and two
 * number boxes.
 */
#pragma once
#include <cstdint>

#include "framework/dialog.h"
#include "records/minor_soldier_table.h"

namespace nes {
class rom_t;
}

// The attack and defence of the minor enemy soldiers at every level.
class OtherHeroDlg : public framework::dialog {
public:
    static constexpr int template_number = 354;
    enum : int { IDC_LEVELS = 1002, IDC_ATTACK = 1003, IDC_DEFENCE = 1004 };
    // Columns of the level list after the level column 0, in the order the constructor sets them.
    enum : int { COL_ATTACK = 1, COL_DEFENCE = 2 };

    explicit OtherHeroDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void show_level(int level);
    void OnEnChange(bool attack);

    nes::minor_soldier_table_t table_;
};
