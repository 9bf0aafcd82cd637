/*
 * Edits the damage multipliers: three 12-bit values read straight from the image, plus the
 * critical and random entries of an attack rate table. Every value is shown as stored / 255 with
 * two decimals. The three fixed boxes go through data exchange, and OK writes each one only if it
 * differs from what was read. The critical and random boxes edit whichever entry is picked in
 * their combo and store into table_ as the user types; OK then saves the whole table. The spin
 * buttons step any box by 0.1, staying between 0 and that box's maximum.
 */
#include "records/attach_rate_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/up_down.h"

using framework::IDOK;

namespace {

// These are the image offsets of the three fixed multipliers, in the same order as shown_, rates_
// and the first three boxes.
constexpr std::size_t multiplier_at[3] = {nes::off_plains_attack_at, nes::off_plains_defence_at,
                                          nes::favoured_terrain_at};
// Steps of 0.1 add up with rounding errors; a bound is reached within this.
constexpr double slack = 1e-9;

// Turns a shown value back into the stored number by truncating. For example, 1.5 gives
// floor(382.5) = 382, the bound 10 gives 2550, and a random value of 1 gives 255.
std::uint16_t to_multiplier(double x) { return static_cast<std::uint16_t>(std::floor(x * 255)); }

// Returns empty when the text is not a number or lies outside 0 to max; both bounds themselves are
// accepted.
std::optional<double> in_range(const QString& text, double max) {
    const std::optional<double> x = framework::parse_real(text);
    if (!x || *x < 0 || *x > max) return std::nullopt;
    return x;
}

// Plain text format keeps Qt from reading the formula line as rich text.
QLabel* formula(const char* line) {
    auto* l = new QLabel(QString::fromUtf8(line));
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

AttachRateDlg::AttachRateDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("攻击倍率信息"), parent), rom_(image), table_(image) {
    for (std::size_t i = 0; i < 3; ++i) {
        // shown_ keeps the values as read, so that OK can tell which ones the user changed.
        shown_[i] = nes::read_multiplier12(rom_, multiplier_at[i]) / 255.0;
        rates_[i] = shown_[i];
    }
    auto* top = new QVBoxLayout(this);
    auto spin = [this](int edit_id, double max) {
        // Spin ids run parallel to edit ids; for example, IDC_RANDOM (1007) gets spin 1017 + 4 =
        // 1021.
        const int spin_id = IDC_SPIN_FIRST + (edit_id - IDC_OFF_PLAINS_ATTACK);
        framework::spin_edit f = add_spin_edit(edit_id, spin_id, 0, static_cast<int>(max));
        take_decimals(f.edit);
        // The dialog steps the fraction itself, by 0.1.
        f.spin->set_buddy(f.edit, false);
        // Each step goes to OnDeltaPos together with this box's own maximum.
        connect(f.spin, &framework::up_down::delta_pos, this,
                [this, edit_id, max](int, int delta) { OnDeltaPos(edit_id, max, delta); });
        return f.row;
    };

    auto* formations = new QGroupBox(QStringLiteral("鶴翼・魚鱗・鋒矢・一字"), this);
    auto* fg = new QGridLayout(formations);
    fg->addWidget(new QLabel(QStringLiteral("平地外阵型攻击倍率：")), 0, 0);
    fg->addWidget(spin(IDC_OFF_PLAINS_ATTACK, max_multiplier), 0, 1);
    fg->addWidget(new QLabel(QStringLiteral("平地外阵型被攻击倍率：")), 1, 0);
    fg->addWidget(spin(IDC_OFF_PLAINS_DEFENCE, max_multiplier), 1, 1);
    top->addWidget(formations);

    auto* terrain = new QGridLayout;
    terrain->addWidget(new QLabel(QStringLiteral("得意地形攻击倍率：")), 0, 0);
    terrain->addWidget(spin(IDC_FAVOURED_TERRAIN, max_multiplier), 0, 1);
    top->addLayout(terrain);

    auto* chosen = new QHBoxLayout;
    auto group = [this, &spin](const QString& title, int combo_id, int edit_id, double max) {
        auto* g = new QGroupBox(title, this);
        auto* row = new QHBoxLayout(g);
        row->addWidget(add_combo(combo_id));
        row->addWidget(spin(edit_id, max), 1);
        return g;
    };
    chosen->addWidget(group(QStringLiteral("会心倍率"), IDC_CRITICAL_INDEX, IDC_CRITICAL, max_multiplier));
    chosen->addWidget(group(QStringLiteral("随机倍率"), IDC_RANDOM_INDEX, IDC_RANDOM, max_random));
    top->addLayout(chosen);

    auto* ours = new QGroupBox(QStringLiteral("我方伤害公式"), this);
    auto* ol = new QVBoxLayout(ours);
    ol->addWidget(formula("(我方等级 - 1 + 80) / 40 * 兵力 * 武力 * 武器攻击力 / 敌防御力 *"));
    ol->addWidget(formula("随机倍率 * 会心倍率 * 我方剧情战攻击倍率 * 我方阵型攻击倍率 * "));
    ol->addWidget(formula("敌方阵型防御倍率 * 255 / 256 / 100"));
    top->addWidget(ours);
    auto* theirs = new QGroupBox(QStringLiteral("敌方伤害公式"), this);
    auto* tl = new QVBoxLayout(theirs);
    tl->addWidget(formula("兵力 * 武力 * 武器攻击力 / (我方防御力 + 我方等级) * 随机倍率 "));
    tl->addWidget(formula("* 会心倍率 * 敌方阵型攻击倍率 * 我方阵型防御倍率 / 256 * 255 / 256 / 100"));
    top->addWidget(theirs);

    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    // Picking another entry only shows its stored value, while editing a box stores into the
    // picked entry.
    on_picked(IDC_CRITICAL_INDEX, [this] { show_chosen(); });
    on_picked(IDC_RANDOM_INDEX, [this] { show_chosen(); });
    on_edited(IDC_CRITICAL, [this] { OnEnChangeCritical(); });
    on_edited(IDC_RANDOM, [this] { OnEnChangeRandom(); });
}

bool AttachRateDlg::OnInitDialog() {
    auto* critical = item<framework::code_combo>(IDC_CRITICAL_INDEX);
    auto* random = item<framework::code_combo>(IDC_RANDOM_INDEX);
    critical->remove_all();
    random->remove_all();
    // Each combo lists codes 0 to count - 1 of its table, and the first entry starts selected.
    critical->fill_codes(0, nes::attack_rate_table_t::critical_count - 1);
    random->fill_codes(0, nes::attack_rate_table_t::random_count - 1);
    critical->select_code(0);
    random->select_code(0);
    return dialog::OnInitDialog();
}

void AttachRateDlg::DoDataExchange(framework::data_exchange& dx) {
    // Each fixed box holds two decimals and must lie between 0 and max_multiplier.
    dx.real(IDC_OFF_PLAINS_ATTACK, rates_[0], 2, 0, max_multiplier);
    dx.real(IDC_OFF_PLAINS_DEFENCE, rates_[1], 2, 0, max_multiplier);
    dx.real(IDC_FAVOURED_TERRAIN, rates_[2], 2, 0, max_multiplier);
    exchange_chosen(dx);
}

void AttachRateDlg::exchange_chosen(framework::data_exchange& dx) {
    // The chosen entries: shown when loading, only checked when saving (their
    // values were stored as the user typed).
    const int c = item<framework::code_combo>(IDC_CRITICAL_INDEX)->code();
    const int r = item<framework::code_combo>(IDC_RANDOM_INDEX)->code();
    // With no selection (code below 0) the box shows 0; otherwise a stored 128 shows as 128 / 255,
    // about 0.50.
    double critical = c < 0 ? 0 : table_.critical[static_cast<std::size_t>(c)] / 255.0;
    double random = r < 0 ? 0 : table_.random[static_cast<std::size_t>(r)] / 255.0;
    dx.real(IDC_CRITICAL, critical, 2, 0, max_multiplier);
    dx.real(IDC_RANDOM, random, 2, 0, max_random);
}

void AttachRateDlg::show_chosen() {
    // The false direction only loads the picked entries into their boxes.
    framework::data_exchange dx(*this, false);
    exchange_chosen(dx);
}

void AttachRateDlg::OnDeltaPos(int edit_id, double max, int delta) {
    auto* edit = item<QLineEdit>(edit_id);
    const std::optional<double> x = framework::parse_real(edit->text());
    if (!x) return;
    // For example, a random box at 0.95 stepped up once gives 1.05. That is past 1 plus slack, so
    // the box keeps 0.95.
    const double next = *x + 0.1 * delta;
    // slack lets 0.9 + 0.1 count as reaching 1 despite rounding; the clamp then sets the box to
    // exactly the bound.
    if (next < -slack || next > max + slack) return;
    edit->setText(framework::format_real(std::clamp(next, 0.0, max), 2));
    // A step is the user's doing, as typing is.
    emit edit->textEdited(edit->text());
}

void AttachRateDlg::OnEnChangeCritical() {
    const int c = item<framework::code_combo>(IDC_CRITICAL_INDEX)->code();
    const auto x = in_range(item<QLineEdit>(IDC_CRITICAL)->text(), max_multiplier);
    // Text that is not a number or is out of range leaves the entry unchanged; 2.00 stores 510.
    if (c >= 0 && x) table_.critical[static_cast<std::size_t>(c)] = to_multiplier(*x);
}

void AttachRateDlg::OnEnChangeRandom() {
    const int r = item<framework::code_combo>(IDC_RANDOM_INDEX)->code();
    const auto x = in_range(item<QLineEdit>(IDC_RANDOM)->text(), max_random);
    // Same rule for a random entry, whose maximum is 1; for example, 0.5 stores 127.
    if (r >= 0 && x) table_.random[static_cast<std::size_t>(r)] = to_multiplier(*x);
}

void AttachRateDlg::OnOK() {
    // A box out of range stops OK here, so the dialog stays open and nothing is written.
    if (!UpdateData(true)) return;
    for (std::size_t i = 0; i < 3; ++i)
        if (rates_[i] != shown_[i]) nes::write_multiplier12(rom_, multiplier_at[i], to_multiplier(rates_[i]));
    // The table is saved whole, whether or not any entry changed.
    table_.save(rom_);
    EndDialog(IDOK);
}
