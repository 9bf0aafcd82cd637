/*
 * Shows, for a general picked in a combo, every pair of generals that fuses into it. The
 * constructor builds the combo and the list and wires the combo's pick to OnCbnSelchangeHero.
 * OnInitDialog fills the combo from the hero table and reads all fusion pairs once into pairs_.
 * Each later pick looks up the chosen general in pairs_ and lists each pair by name, with no read
 * from the image.
 */
#include "records/hero_general_calc_dlg.h"

#include <QFormLayout>
#include <QListWidget>
#include <QVBoxLayout>

#include "framework/code_combo.h"
#include "framework/list_text.h"
#include "records/hero_table.h"

HeroGeneralCalcDlg::HeroGeneralCalcDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                                       const nes::hero_table_t& heroes, QWidget* parent)
    : dialog(template_number, QStringLiteral("合成演算"), parent), codec_(codec), heroes_(heroes), fusion_(image) {
    auto* top = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("武将："), add_combo(IDC_HERO));
    top->addLayout(form);
    auto* pairs = add_list(IDC_PAIRS);
    pairs->setMinimumSize(260, 300);
    top->addWidget(pairs);
    on_picked(IDC_HERO, [this] { OnCbnSelchangeHero(); });
}

QString HeroGeneralCalcDlg::name_of(std::uint8_t general) const {
    const auto it = heroes_.heroes.find(general);
    // A general that the hero table lacks shows as empty text.
    return it == heroes_.heroes.end() ? QString() : framework::game_text(codec_, it->second.name);
}

bool HeroGeneralCalcDlg::OnInitDialog() {
    auto* heroes = item<framework::code_combo>(IDC_HERO);
    for (const auto& [g, hero] : heroes_) heroes->add_code(g, name_of(g));
    // The lists do not change while the dialog is open, so the pairs are
    // worked out once.
    pairs_ = fusion_.pairs();
    // The combo and pairs_ are filled before the base call, so any selection made while the dialog
    // is shown finds pairs_ ready.
    return dialog::OnInitDialog();
}

void HeroGeneralCalcDlg::OnCbnSelchangeHero() {
    auto* list = item<QListWidget>(IDC_PAIRS);
    list->clear();
    const int general = item<framework::code_combo>(IDC_HERO)->code();
    // A negative code means nothing is picked, and the list stays cleared.
    if (general < 0) return;
    const auto it = pairs_.find(static_cast<std::uint8_t>(general));
    // A general that no pair produces leaves the list empty.
    if (it == pairs_.end()) return;
    for (const auto& [first, second] : it->second) list->addItem(name_of(first) + QLatin1Char(' ') + name_of(second));
}
