/*
 * Reads the fixed troop-strength table and binds it to the shared list-and-box dialog.
 */
#include "records/soldier_fixed_dlg.h"

#include "records/soldier_strength_rows.h"

SoldierFixedDlg::SoldierFixedDlg(nes::rom_t& image, QWidget* parent)
    : SoldierValueDlg(soldier_strength_layout(343, QStringLiteral("固定兵力信息")), parent),
      table_(nes::make_fixed_soldier_table(image)) {
    bind(soldier_strength_binding(*table_));
}
