/*
 * Builds the captions and the table binding that a troop-strength table needs in order to be
 * edited through SoldierValueDlg.
 */
#include "records/soldier_strength_rows.h"

SoldierValueDlg::layout_t soldier_strength_layout(int template_id, const QString& caption) {
    return {template_id, caption, QStringLiteral("序号"), QStringLiteral("兵士数"), QStringLiteral("兵士数：")};
}

SoldierValueDlg::binding_t soldier_strength_binding(nes::soldier_strengths_t& table) {
    SoldierValueDlg::binding_t b;
    for (const auto& [key, value] : table.values) b.rows.emplace_back(key, QString::asprintf("%02X", key));
    // Captures the table by reference, so the table must outlive the dialog that holds this
    // binding.
    b.value = [&table](int key) -> std::uint32_t& { return table.values.at(key); };
    b.max = table.max_value();
    b.save = [&table] { table.save(); };
    return b;
}
