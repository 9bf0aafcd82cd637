/*
 * Edits the drop parameters: a random range byte, a chance byte and six threshold bytes. The
 * constructor checks that the image covers them, then reads them into members; DoDataExchange
 * moves the members to and from the boxes. OK writes the thresholds, the range and the chance back
 * into the image, and writes nothing if any box fails its check.
 */
#include "records/treasure_ratio_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/rom.h"
#include "framework/data_exchange.h"
#include "records/drop_school_table.h"

namespace {

constexpr int IDC_RANGE = 1003;
constexpr int IDC_CHANCE = 1004;

} // namespace

TreasureRatioDlg::TreasureRatioDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("掉宝信息"), parent), rom_(image) {
    // Requires the span from the chance byte through the sixth rate byte, so a short image throws
    // before any widget exists.
    rom_.require(nes::drop_chance_at, nes::drop_rates_at + 6 - nes::drop_chance_at, "drop parameters");
    // Shown one up in an 8-bit value, so a byte of 0xFF shows as 0. On OK, 0 - 1 is cast back to
    // 0xFF, so an untouched box keeps its byte.
    shown_range_ = static_cast<std::uint8_t>(rom_.byte(nes::drop_random_range_at) + 1);
    chance_ = rom_.byte(nes::drop_chance_at);
    rates_ = nes::read_drop_rates(rom_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("生成随机数：")), 0, 0);
    grid->addWidget(add_digits_edit(IDC_RANGE), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("生成的随机数范围0~X")), 0, 2, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("生成随机数概率：")), 1, 0);
    grid->addWidget(add_digits_edit(IDC_CHANCE), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("概率为 (XX / 255) %")), 1, 2, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("判断数：")), 2, 0);
    // The six threshold boxes fill columns 1 to 6 in the order of threshold_edits.
    for (int j = 0; j < 6; ++j) grid->addWidget(add_digits_edit(threshold_edits[j]), 2, 1 + j);
    grid->addWidget(new QLabel(QStringLiteral("如随机数>=（位置6），则掉出最后一个宝物\n"
                                              "如（位置5）<=随机数<（位置6），则掉出倒数第二件宝物\n"
                                              "如（位置4）<=随机数<（位置5），则掉出倒数第三件宝物\n"
                                              "如（位置3）<=随机数<（位置4），则掉出第三件宝物\n"
                                              "如（位置2）<=随机数<（位置3），则掉出第二件宝物\n"
                                              "如（位置1）<=随机数<（位置2），则掉出第一件宝物\n"
                                              "如随机数<（位置1），则此次虽然生成了随机数却不掉宝")),
                    3, 0, 1, 7);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    grid->addWidget(ok, 4, 6);
}

void TreasureRatioDlg::DoDataExchange(framework::data_exchange& dx) {
    dx.byte(IDC_RANGE, shown_range_);
    dx.byte(IDC_CHANCE, chance_);
    // rates_ has six entries, one for each threshold box.
    for (std::size_t j = 0; j < rates_.size(); ++j) dx.byte(threshold_edits[j], rates_[j]);
}

void TreasureRatioDlg::OnOK() {
    // A box that fails its check keeps the dialog open and leaves the image untouched.
    if (!UpdateData(true)) return;
    nes::write_drop_rates(rom_, rates_);
    // Written one down: a shown 100 stores 99.
    rom_.set_byte(nes::drop_random_range_at, static_cast<std::uint8_t>(shown_range_ - 1));
    rom_.set_byte(nes::drop_chance_at, chance_);
    EndDialog(IDOK);
}
