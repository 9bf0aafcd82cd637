#include "records/formation_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <optional>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/up_down.h"
#include "records/plot.h"
#include "records/plot_room_messages.h"

using nes::formation_table_t;

namespace {

constexpr int position_min = 60;
constexpr int position_max = 120;
constexpr int rate_decimals = 1;
constexpr double rate_max = 255;
constexpr double rate_step_max = 10;

} // namespace

FormationDlg::FormationDlg(nes::rom_t& image, attack_counts_t* counts, nes::text_codec_t& codec,
                           nes::glyph_font_t& talk_font, int number, nes::plot_t& record, name_fit_check names_fit,
                           QWidget* parent)
    : dialog(template_number, QStringLiteral("阵型信息"), parent),
      table_(image),
      counts_(counts),
      f_(formation_table_t::formation_of(number).value()),
      record_(record),
      name_(codec, talk_font, std::move(names_fit), plot_room_messages) {
    auto* grid = new QGridLayout(this);
    const char* headers[] = {"初始位置", "攻击位置", "附加速度", "攻击倍率", "防御率"};
    for (int c = 0; c < 5; ++c) grid->addWidget(new QLabel(QString::fromUtf8(headers[c])), 0, c + 1);
    const char* rows[] = {"第一位：", "第二位：", "第三位：", "第四位：", "第五位："};
    // The speed boxes show negative speeds and the rate boxes fractions.
    const QRegularExpression signed_digits(QStringLiteral("-?[0-9]*"));
    auto spin_box = [this](QLineEdit* edit, int spin_id) {
        auto* spin = add_up_down(spin_id, 0, 255);
        spin->set_buddy(edit, false);
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(0);
        h->addWidget(edit);
        h->addWidget(spin);
        return std::pair{w, spin};
    };
    for (int j = 0; j < members; ++j) {
        const auto u = std::size_t(j);
        const int r = j + 1;
        grid->addWidget(new QLabel(QString::fromUtf8(rows[j])), r, 0);
        for (auto [ids, moved, c] : {std::tuple{&initial_ids, &initial_moved_, 1}, std::tuple{&attack_ids, &attack_moved_, 2}}) {
            auto* s = add_slider((*ids)[u], position_min, position_max);
            s->setMinimumWidth(120);
            grid->addWidget(s, r, c);
            connect(s, &QSlider::valueChanged, this, [this, moved, u] {
                if (!filling_) (*moved)[u] = true;
            });
        }
        auto* speed = add_edit(speed_ids[u]);
        speed->setValidator(new QRegularExpressionValidator(signed_digits, speed));
        auto [speed_row, speed_spin] = spin_box(speed, speed_spins[u]);
        grid->addWidget(speed_row, r, 3);
        connect(speed_spin, &framework::up_down::delta_pos, this, [this, j](int, int delta) { OnDeltaposSpeed(j, delta); });
        int c = 4;
        for (auto [edits, spins] : {std::pair{&multiplier_ids, &multiplier_spins}, std::pair{&defence_ids, &defence_spins}}) {
            const int id = (*edits)[u];
            auto [row, spin] = spin_box(add_decimal_edit(id), (*spins)[u]);
            grid->addWidget(row, r, c++);
            connect(spin, &framework::up_down::delta_pos, this, [this, id](int, int delta) { OnDeltaposRate(id, delta); });
        }
    }
    auto* below = new QGridLayout;
    below->addWidget(new QLabel(QStringLiteral("名称：")), 0, 0);
    below->addWidget(add_edit(IDC_NAME), 0, 1);
    below->addWidget(new QLabel(QStringLiteral("等级：")), 0, 2);
    below->addWidget(add_combo(IDC_LEVEL), 0, 3);
    below->addWidget(new QLabel(QStringLiteral("SP:")), 0, 4);
    below->addWidget(add_digits_edit(IDC_SP), 0, 5);
    below->addWidget(new QLabel(QStringLiteral("物理攻击次数：")), 1, 0);
    below->addWidget(add_spin_edit(IDC_PHYSICAL, IDC_PHYSICAL_SPIN, 0, 255).row, 1, 1);
    below->addWidget(new QLabel(QStringLiteral("策略攻击次数：")), 1, 2);
    below->addWidget(add_spin_edit(IDC_STRATAGEM, IDC_STRATAGEM_SPIN, 0, 255).row, 1, 3);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    below->addWidget(ok, 1, 5);
    grid->addLayout(below, members + 1, 0, 1, 6);

    const auto speeds = table_.get_bytes(f_);
    const auto multipliers = table_.get_values_a(f_);
    const auto defences = table_.get_values_b(f_);
    for (std::size_t j = 0; j < std::size_t(members); ++j) {
        speeds_[j] = shown_speeds_[j] = formation_table_t::shown_speed(speeds[j]);
        multipliers_[j] = shown_multipliers_[j] = formation_table_t::fraction(multipliers[j]);
        defences_[j] = shown_defences_[j] = formation_table_t::fraction(defences[j]);
    }
    level_ = record_.level;
    our_sp_ = record_.our_sp;
    if (counts_) std::tie(physical_, stratagem_) = *counts_;
}

bool FormationDlg::OnInitDialog() {
    auto* level = item<framework::code_combo>(IDC_LEVEL);
    level->remove_all();
    level->fill_numbers(1, 99);
    filling_ = true;
    const auto positions = table_.get_positions(f_);
    for (std::size_t j = 0; j < std::size_t(members); ++j) {
        item<QSlider>(initial_ids[j])->setValue(positions[j][0]);
        item<QSlider>(attack_ids[j])->setValue(positions[j][2]);
        item<framework::up_down>(speed_spins[j])->set_pos(static_cast<std::uint8_t>(speeds_[j]));
    }
    filling_ = false;
    name_.fill(item<QLineEdit>(IDC_NAME), record_.name);
    for (int id : {IDC_PHYSICAL, IDC_PHYSICAL_SPIN, IDC_STRATAGEM, IDC_STRATAGEM_SPIN}) enable(id, counts_ != nullptr);
    if (counts_) {
        item<framework::up_down>(IDC_PHYSICAL_SPIN)->set_pos(physical_);
        item<framework::up_down>(IDC_STRATAGEM_SPIN)->set_pos(stratagem_);
    }
    return dialog::OnInitDialog();
}

void FormationDlg::DoDataExchange(framework::data_exchange& dx) {
    for (std::size_t j = 0; j < std::size_t(members); ++j) {
        dx.number(speed_ids[j], speeds_[j], -128, 255);
        dx.real(multiplier_ids[j], multipliers_[j], rate_decimals, 0, rate_max);
        dx.real(defence_ids[j], defences_[j], rate_decimals, 0, rate_max);
    }
    dx.combo_data(IDC_LEVEL, level_);
    dx.byte(IDC_SP, our_sp_);
    if (counts_) {
        dx.byte(IDC_PHYSICAL, physical_);
        dx.byte(IDC_STRATAGEM, stratagem_);
    }
}

void FormationDlg::OnDeltaposSpeed(int j, int delta) {
    auto* box = item<QLineEdit>(speed_ids[std::size_t(j)]);
    const std::optional<long long> v = framework::parse_integer(box->text());
    if (!v) return;
    // Shown as a signed byte, so stepping 127 up shows -128.
    box->setText(QString::number(int(static_cast<std::int8_t>(static_cast<std::uint8_t>(*v + delta)))));
}

void FormationDlg::OnDeltaposRate(int id, int delta) {
    auto* box = item<QLineEdit>(id);
    const std::optional<double> v = framework::parse_real(box->text());
    if (!v) return;
    const double x = *v + 0.1 * delta;
    if (x >= 0 && x <= rate_step_max) box->setText(framework::format_real(x, rate_decimals));
}

void FormationDlg::OnOK() {
    if (!UpdateData(true)) return;  // the range message was shown
    std::optional<nes::game_text_t> name = name_.applied(this);
    if (!name) return;  // the message was shown
    write_formation();
    record_.name = std::move(*name);
    record_.level = level_;
    record_.our_sp = our_sp_;
    if (counts_) *counts_ = {physical_, stratagem_};
    EndDialog(IDOK);
}

void FormationDlg::write_formation() {
    // Only what the user changed is converted: an untouched slider keeps a
    // position it cannot show, an untouched box the bytes behind its rounding.
    auto positions = table_.get_positions(f_);
    auto speeds = table_.get_bytes(f_);
    auto multipliers = table_.get_values_a(f_);
    auto defences = table_.get_values_b(f_);
    for (std::size_t j = 0; j < std::size_t(members); ++j) {
        const auto now = formation_table_t::position_bytes(item<QSlider>(initial_ids[j])->value(),
                                                              item<QSlider>(attack_ids[j])->value());
        if (initial_moved_[j]) positions[j][0] = now[0], positions[j][1] = now[1];
        if (attack_moved_[j]) positions[j][2] = now[2], positions[j][3] = now[3];
        if (speeds_[j] != shown_speeds_[j]) speeds[j] = static_cast<std::uint8_t>(speeds_[j]);
        if (multipliers_[j] != shown_multipliers_[j]) multipliers[j] = formation_table_t::fraction_word(multipliers_[j]);
        if (defences_[j] != shown_defences_[j]) defences[j] = formation_table_t::fraction_word(defences_[j]);
    }
    table_.set_positions(f_, positions);
    table_.set_bytes(f_, speeds);
    table_.set_values_a(f_, multipliers);
    table_.set_values_b(f_, defences);
}
