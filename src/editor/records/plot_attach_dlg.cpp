/*
 * Edits attack plot entries built from the image and the plot list. The plot picker selects an
 * entry, and its base, multiplier and three effect codes fill the controls. Every later edit that
 * parses and fits is written straight into that entry through chosen(). OK checks the base and
 * multiplier boxes again when there are entries, then saves the whole table.
 */
#include "records/plot_attach_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/up_down.h"
#include "records/attack_plot_table.h"
#include "records/plot_entry_text.h"

namespace {
QString utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
} // namespace

PlotAttachDlg::PlotAttachDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                             const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("攻击策略信息"), parent), rom_(image), codec_(codec), plots_(plots) {
    auto* top = new QGridLayout(this);
    top->addWidget(new QLabel(QStringLiteral("策略："), this), 0, 0);
    top->addWidget(add_combo(IDC_PLOT), 0, 1);

    auto* attack = new QGroupBox(QStringLiteral("攻击属性"), this);
    auto* ag = new QGridLayout(attack);
    ag->addWidget(new QLabel(QStringLiteral("基数："), attack), 0, 0);
    ag->addWidget(add_digits_edit(IDC_BASE), 0, 1);
    ag->addWidget(new QLabel(QStringLiteral("倍率:"), attack), 1, 0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(add_edit(IDC_MULTIPLIER));
    // Its arrows step nothing: it has no partner box.
    auto* spin = add_up_down(IDC_SPIN, 0, 100);
    row->addWidget(spin);
    ag->addLayout(row, 1, 1);
    top->addWidget(attack, 1, 0, 1, 2);

    auto* effect = new QGroupBox(QStringLiteral("攻击效果"), this);
    auto* eg = new QGridLayout(effect);
    eg->addWidget(new QLabel(QStringLiteral("色盘："), effect), 0, 0);
    eg->addWidget(add_combo(IDC_PALETTE), 0, 1);
    eg->addWidget(new QLabel(QStringLiteral("音效："), effect), 1, 0);
    eg->addWidget(add_combo(IDC_SOUND), 1, 1);
    eg->addWidget(new QLabel(QStringLiteral("动画："), effect), 2, 0);
    eg->addWidget(add_combo(IDC_ANIMATION), 2, 1);
    top->addWidget(effect, 2, 0, 1, 2);
    top->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 2, Qt::AlignRight);
    top->setColumnStretch(1, 1);

    connect(spin, &framework::up_down::delta_pos, this, [](int, int) {});
    on_picked(IDC_PLOT, [this] { OnCbnSelchangePlot(); });
    on_edited(IDC_BASE, [this] { OnBaseChanged(); });
    on_edited(IDC_MULTIPLIER, [this] { OnMultiplierChanged(); });
    for (int id : {IDC_PALETTE, IDC_SOUND, IDC_ANIMATION}) on_picked(id, [this, id] { OnEffectPicked(id); });
}

PlotAttachDlg::~PlotAttachDlg() = default;

nes::attack_plot_t* PlotAttachDlg::chosen() {
    // Looks the entry up by the picker's code. With no matching entry the result is null, and
    // every handler then does nothing.
    const auto it = table_->entries.find(static_cast<std::uint8_t>(item<framework::code_combo>(IDC_PLOT)->code()));
    return it == table_->entries.end() ? nullptr : &it->second;
}

bool PlotAttachDlg::OnInitDialog() {
    // Built before the base initialisation, because chosen() and OnOK dereference table_.
    table_ = nes::make_attack_plot_table(rom_, plots_);
    dialog::OnInitDialog();
    auto* plots = item<framework::code_combo>(IDC_PLOT);
    // Each item carries the entry's plot number as its code, which is the key chosen() looks up.
    for (const auto& [n, e] : table_->entries) plots->add_item(plot_text::entry(codec_, plots_, n), n);
    auto fill = [this](int id, const auto& table) {
        for (const auto& [code, name] : table) item<framework::code_combo>(id)->add_item(utf8(name), code);
    };
    fill(IDC_ANIMATION, nes::plot_animation_names);
    fill(IDC_PALETTE, nes::special_sound_names);
    fill(IDC_SOUND, nes::sound_effect_names);
    // Without an attack stratagem there is nothing to edit.
    const bool any = !table_->entries.empty();
    for (int id : {IDC_BASE, IDC_MULTIPLIER, IDC_SPIN, IDC_PALETTE, IDC_SOUND, IDC_ANIMATION}) enable(id, any);
    if (any) {
        // The first entry is selected and its values are loaded by a direct call.
        plots->select_code(table_->entries.begin()->first);
        OnCbnSelchangePlot();
    }
    return true;
}

void PlotAttachDlg::OnCbnSelchangePlot() {
    const nes::attack_plot_t* e = chosen();
    if (!e) return;
    item<QLineEdit>(IDC_BASE)->setText(QString::number(e->base));
    // k/256 has at most eight decimals: shown whole, it reads back as k.
    item<QLineEdit>(IDC_MULTIPLIER)->setText(framework::format_real_trimmed(e->multiplier / 256.0, 8));
    item<framework::code_combo>(IDC_ANIMATION)->show_value(e->animation);
    item<framework::code_combo>(IDC_PALETTE)->show_value(e->palette);
    item<framework::code_combo>(IDC_SOUND)->show_value(e->sound);
}

void PlotAttachDlg::OnBaseChanged() {
    nes::attack_plot_t* e = chosen();
    const auto v = framework::parse_integer(item<QLineEdit>(IDC_BASE)->text());
    // Values outside 0-65535, or text that does not parse, leave the entry as it was until OK
    // reports them.
    if (e && v && *v >= 0 && *v <= 0xFFFF) e->base = static_cast<std::uint16_t>(*v);
}

void PlotAttachDlg::OnMultiplierChanged() {
    nes::attack_plot_t* e = chosen();
    const auto v = framework::parse_real(item<QLineEdit>(IDC_MULTIPLIER)->text());
    // Scaled to 256ths and truncated: 1.5 stores 384 and 1.003 stores 256. The upper bound keeps
    // the product within 65535.
    if (e && v && *v >= 0 && *v <= multiplier_max) e->multiplier = static_cast<std::uint16_t>(*v * 256);
}

void PlotAttachDlg::OnEffectPicked(int id) {
    nes::attack_plot_t* e = chosen();
    if (!e) return;
    // The code is cast to a byte and written to the field that matches the list that changed.
    const auto code = static_cast<std::uint8_t>(item<framework::code_combo>(id)->code());
    if (id == IDC_PALETTE) e->palette = code;
    else if (id == IDC_SOUND) e->sound = code;
    else e->animation = code;
}

void PlotAttachDlg::OnOK() {
    if (!table_->entries.empty()) {
        // The entry already holds any valid typed base; this check only stops OK on a bad box.
        if (!checked_number(IDC_BASE, 0, 0xFFFF)) return;
        framework::data_exchange dx(*this, true);
        // A throwaway target: the exchange here only checks the multiplier text and its range.
        double multiplier = 0;
        dx.real(IDC_MULTIPLIER, multiplier, 8, 0, multiplier_max);
        if (dx.failed()) return;
    }
    // Saving runs whether or not there are entries.
    table_->save();
    EndDialog(IDOK);
}
