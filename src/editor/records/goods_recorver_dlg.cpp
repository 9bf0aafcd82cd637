/*
 * Edits the recovery items: seven restored amounts, five as words and two as bytes, and three
 * break rates shown as decimals. OnInitDialog reloads recovery_goods_t from the image, and
 * DoDataExchange binds the edits to its fields. OK saves only after every field is accepted.
 */
#include "records/goods_recorver_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/data_exchange.h"

namespace {

// Indexes match goods_.amounts and the amount labels in the constructor.
constexpr int amount_ids[] = {1003, 1004, 1005, 1006, 1007};
// Indexes match goods_.break_divisors and the rate labels.
constexpr int rate_ids[] = {1009, 1010, 1011};
constexpr int IDC_VALUE6 = 1008;
constexpr int IDC_VALUE10 = 1012;
// The smallest rate whose divisor still fits the byte.
constexpr double min_rate = 0.004;

} // namespace

GoodsRecorverDlg::GoodsRecorverDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("恢复系物品信息"), parent), rom_(image), goods_(image) {
    auto* top = new QVBoxLayout(this);
    auto* heal = new QGroupBox(QStringLiteral("恢复"));
    auto* heal_form = new QFormLayout(heal);
    const char* amount_labels[] = {"赤心丹：", "铜仙丹：", "银仙丹：", "金仙丹：", "招魂丹："};
    for (int i = 0; i < 5; ++i) heal_form->addRow(QString::fromUtf8(amount_labels[i]), add_digits_edit(amount_ids[i]));
    heal_form->addRow(QStringLiteral("智复丹："), add_digits_edit(IDC_VALUE6));
    heal_form->addRow(QStringLiteral("护身烟："), add_digits_edit(IDC_VALUE10));
    top->addWidget(heal);
    auto* rates = new QGroupBox(QStringLiteral("损坏率"));
    auto* rate_form = new QFormLayout(rates);
    const char* rate_labels[] = {"银仙石：", "金仙石：", "会心石："};
    for (int i = 0; i < 3; ++i) rate_form->addRow(QString::fromUtf8(rate_labels[i]), add_decimal_edit(rate_ids[i]));
    top->addWidget(rates);
    auto* ok = add_button(IDOK, QStringLiteral("确定"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);
}

bool GoodsRecorverDlg::OnInitDialog() {
    goods_ = nes::recovery_goods_t(rom_);
    return dialog::OnInitDialog();
}

void GoodsRecorverDlg::DoDataExchange(framework::data_exchange& dx) {
    for (int i = 0; i < 5; ++i) dx.word(amount_ids[i], goods_.amounts[i]);
    dx.byte(IDC_VALUE6, goods_.value6);
    dx.byte(IDC_VALUE10, goods_.value10);
    // Each rate edit shows the reciprocal of a stored divisor, limited to min_rate through 1.0: a
    // divisor of 4 shows as 0.25, and the lower bound 0.004 gives a divisor of 250.
    for (int i = 0; i < 3; ++i) dx.reciprocal(rate_ids[i], goods_.break_divisors[i], 2, min_rate, 1.0);
}

void GoodsRecorverDlg::OnOK() {
    // Fields are read into a copy, so a refusal half-way leaves nothing stored.
    const nes::recovery_goods_t held = goods_;
    if (!UpdateData(true)) {
        goods_ = held;
        return;
    }
    // Reached only once every field has been accepted.
    goods_.save();
    EndDialog(IDOK);
}
