#pragma once
#include <QString>

#include "records/soldier_strengths.h"
#include "records/soldier_value_dlg.h"

// The columns and rows of a troop-strength table: "%02X" of the key, the
// strength in decimal.
SoldierValueDlg::layout_t soldier_strength_layout(int template_id, const QString& caption);
SoldierValueDlg::binding_t soldier_strength_binding(nes::soldier_strengths_t& table);
