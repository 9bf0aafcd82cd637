/*
 * Reads the floating troop-strength table and binds it to the shared list-and-box dialog.
 */
#include "records/soldier_float_dlg.h"

#include "records/soldier_strength_rows.h"

SoldierFloatDlg::SoldierFloatDlg(nes::rom_t& image, QWidget* parent)
    : SoldierValueDlg(soldier_strength_layout(352, QStringLiteral("浮动兵力信息")), parent),
      table_(nes::make_float_soldier_table(image)) {
    bind(soldier_strength_binding(*table_));
}
