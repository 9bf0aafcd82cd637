#include "records/exprience_dlg.h"

ExprienceDlg::ExprienceDlg(nes::rom_t& image, QWidget* parent)
    // The caption ends with a blank, as the game's editor always had it.
    : SoldierValueDlg({338, QStringLiteral("经验信息 "), QStringLiteral("等级"), QStringLiteral("经验"), QStringLiteral("经验：")}, parent),
      table_(nes::make_experience_table(image)) {
    binding_t b;
    for (int i = 0; i < int(table_->values.size()); ++i) b.rows.emplace_back(i, QString::number(i + 2));
    b.value = [this](int i) -> std::uint32_t& { return table_->values.at(std::size_t(i)); };
    b.max = nes::experience_table_t::max_value;
    b.save = [this] { table_->save(); };
    bind(std::move(b));
}
