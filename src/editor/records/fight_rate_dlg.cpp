#include "records/fight_rate_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"

using framework::IDOK;

namespace {

using pair_t = FightRateDlg::pair_t;

constexpr pair_t chapter_exp{1008, 1003, false, 6};
constexpr pair_t soldier_exp{1009, 1004, true, 6};
constexpr pair_t terrain_exp{1010, 1005, false, 4};
constexpr pair_t money{1011, 1006, true, 6};
constexpr pair_t terrain_money{1012, 1007, false, 4};
constexpr pair_t pairs[] = {chapter_exp, soldier_exp, terrain_exp, money, terrain_money};

// A /256 value shows exactly within this many decimals.
constexpr int fraction_decimals = 8;

} // namespace

FightRateDlg::FightRateDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("经验金钱倍率"), parent), rom_(image), table_(image) {
    auto* top = new QVBoxLayout(this);
    auto row = [this](QGridLayout* g, int r, const char* label, const pair_t& p) {
        g->addWidget(new QLabel(QString::fromUtf8(label)), r, 0);
        g->addWidget(add_combo(p.list), r, 1);
        g->addWidget(p.fraction ? add_decimal_edit(p.edit) : add_digits_edit(p.edit), r, 2);
    };
    auto* exp = new QGroupBox(QStringLiteral("经验"), this);
    auto* eg = new QGridLayout(exp);
    row(eg, 0, "每章节倍率：", chapter_exp);
    row(eg, 1, "兵士数倍率：", soldier_exp);
    row(eg, 2, "地形倍率：", terrain_exp);
    top->addWidget(exp);
    auto* gold = new QGroupBox(QStringLiteral("金钱"), this);
    auto* gg = new QGridLayout(gold);
    row(gg, 0, "倍率：", money);
    row(gg, 1, "地形倍率：", terrain_money);
    top->addWidget(gold);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    for (const pair_t& p : pairs) {
        on_picked(p.list, [this, p] {
            framework::data_exchange dx(*this, false);
            exchange(dx, p);
        });
        on_edited(p.edit, [this, p] { OnEnChange(p); });
    }
}

bool FightRateDlg::OnInitDialog() {
    for (const pair_t& p : pairs) {
        auto* list = item<framework::code_combo>(p.list);
        list->remove_all();
        list->fill_codes(0, p.count - 1);
        list->select_code(0);
    }
    return dialog::OnInitDialog();
}

int FightRateDlg::chosen(const pair_t& p) const { return item<framework::code_combo>(p.list)->code(); }

std::uint16_t& FightRateDlg::word_entry(const pair_t& p, int index) {
    const auto i = static_cast<std::size_t>(index);
    return p.list == soldier_exp.list ? table_.soldier_exp[i] : table_.money[i];
}

std::uint8_t& FightRateDlg::byte_entry(const pair_t& p, int index) {
    const auto i = static_cast<std::size_t>(index);
    if (p.list == chapter_exp.list) return table_.chapter_exp[i];
    if (p.list == terrain_exp.list) return table_.terrain_exp[i];
    return table_.terrain_money[i];
}

void FightRateDlg::exchange(framework::data_exchange& dx, const pair_t& p) {
    const int i = chosen(p);
    if (i < 0) return;
    // Saving only checks the box: its value was stored as the user typed.
    if (p.fraction) {
        double shown = word_entry(p, i) / 256.0;
        dx.exact_real(p.edit, shown, fraction_decimals, 0, max_fraction);
    } else {
        std::uint8_t shown = byte_entry(p, i);
        dx.byte(p.edit, shown);
    }
}

void FightRateDlg::DoDataExchange(framework::data_exchange& dx) {
    for (const pair_t& p : pairs) exchange(dx, p);
}

void FightRateDlg::OnEnChange(const pair_t& p) {
    const int i = chosen(p);
    if (i < 0) return;
    const QString text = item<QLineEdit>(p.edit)->text();
    if (p.fraction) {
        const std::optional<double> x = framework::parse_real(text);
        if (x && *x >= 0 && *x <= max_fraction) word_entry(p, i) = static_cast<std::uint16_t>(std::floor(*x * 256));
    } else {
        const std::optional<long long> v = framework::parse_integer(text);
        if (v && *v >= 0 && *v <= 0xFF) byte_entry(p, i) = static_cast<std::uint8_t>(*v);
    }
}

void FightRateDlg::OnOK() {
    if (!UpdateData(true)) return;
    table_.save(rom_);
    EndDialog(IDOK);
}
