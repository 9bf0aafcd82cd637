/*
 * Edits the two item id ranges, items carried several at a time and items that cannot be thrown
 * away, each as an upper and a lower item combo. OnInitDialog reloads goods_range_t from the image
 * and fills all four combos with every item. DoDataExchange binds the combos to the range fields,
 * and OK saves only after that exchange succeeds.
 */
#include "records/goods_other_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/list_text.h"

GoodsOtherDlg::GoodsOtherDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                             const std::map<std::uint8_t, nes::goods_t>& goods, QWidget* parent)
    : dialog(template_number, QStringLiteral("其他信息"), parent), codec_(codec), goods_(goods), range_(image) {
    auto* top = new QVBoxLayout(this);
    // Builds one titled group of an upper and a lower combo and adds it to the dialog's column.
    auto group = [&](const char* title, int upper, int lower) {
        auto* box = new QGroupBox(QString::fromUtf8(title));
        auto* form = new QFormLayout(box);
        form->addRow(QStringLiteral("上限："), add_combo(upper));
        form->addRow(QStringLiteral("下限："), add_combo(lower));
        top->addWidget(box);
    };
    group("可多件物品", IDC_MULTI_UPPER, IDC_MULTI_LOWER);
    group("不可丢弃物品", IDC_KEEP_UPPER, IDC_KEEP_LOWER);
    auto* ok = add_button(IDOK, QStringLiteral("确定"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);
}

bool GoodsOtherDlg::OnInitDialog() {
    range_ = nes::goods_range_t(*range_.rom);
    for (int id : {IDC_MULTI_UPPER, IDC_MULTI_LOWER, IDC_KEEP_UPPER, IDC_KEEP_LOWER}) {
        auto* combo = item<framework::code_combo>(id);
        for (const auto& [n, g] : goods_) combo->add_code(n, framework::game_text(codec_, g.name));
    }
    return dialog::OnInitDialog();
}

void GoodsOtherDlg::DoDataExchange(framework::data_exchange& dx) {
    // An id no item has shows as a placeholder and is kept.
    dx.combo_data(IDC_MULTI_UPPER, range_.multi_upper);
    dx.combo_data(IDC_MULTI_LOWER, range_.multi_lower);
    dx.combo_data(IDC_KEEP_UPPER, range_.keep_upper);
    dx.combo_data(IDC_KEEP_LOWER, range_.keep_lower);
}

void GoodsOtherDlg::OnOK() {
    // A refused exchange keeps the dialog open and nothing is saved.
    if (!UpdateData(true)) return;
    range_.save();
    EndDialog(IDOK);
}
