/*
 * Edits which generals fusion bars as material (list A) or as result (list B), and each general's
 * fusion level, writing every change into the image through fusion_ at once. OnInitDialog builds
 * one report row per hero from the current lists and levels. From then on the row text is the
 * dialog's record of list state: show_general reads it to set the boxes and the level combo
 * whenever the selection moves. A box click or level pick first writes to fusion_, then updates
 * the row only when the write took effect.
 */
#include "records/hero_general_dlg.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "framework/list_text.h"
#include "records/hero_table.h"

namespace {

// The sets collapse duplicates and give the membership tests below a logarithmic lookup.
std::set<std::uint8_t> as_set(const std::vector<std::uint8_t>& list) { return {list.begin(), list.end()}; }

} // namespace

HeroGeneralDlg::HeroGeneralDlg(nes::rom_t& image, const nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                               QWidget* parent)
    : dialog(template_number, QStringLiteral("武将合成信息"), parent), codec_(codec), heroes_(heroes),
      fusion_(image) {
    auto* top = new QHBoxLayout(this);
    auto* list = add_report(IDC_HEROES);
    list->set_columns({{QStringLiteral("序号"), 50},
                       {QStringLiteral("名字"), 100},
                       {QStringLiteral("素材"), 50},
                       {QStringLiteral("合成"), 50},
                       {QStringLiteral("等级"), 50}});
    list->setMinimumSize(320, 360);
    top->addWidget(list);
    auto* side = new QVBoxLayout;
    side->addWidget(add_check(IDC_MATERIAL, QStringLiteral("合成素材")));
    side->addWidget(add_check(IDC_RESULT, QStringLiteral("合成对象")));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("可被合成等级："), add_combo(IDC_LEVEL));
    side->addLayout(form);
    side->addStretch();
    top->addLayout(side);

    connect(list, &framework::report_list::selection_changed, this, [this](int g) { show_general(g); });
    on_clicked(IDC_MATERIAL, [this] { OnBnClickedList(true); });
    on_clicked(IDC_RESULT, [this] { OnBnClickedList(false); });
    on_picked(IDC_LEVEL, [this] { OnCbnSelchangeLevel(); });
}

// A barred general shows "N" and a free one "Y".
QString HeroGeneralDlg::free_text(bool barred) { return barred ? QStringLiteral("N") : QStringLiteral("Y"); }

bool HeroGeneralDlg::OnInitDialog() {
    auto* level = item<framework::code_combo>(IDC_LEVEL);
    level->fill_numbers(0, 255);
    const auto list_a = as_set(fusion_.list_a());
    const auto list_b = as_set(fusion_.list_b());
    const auto levels = fusion_.levels();
    auto* list = item<framework::report_list>(IDC_HEROES);
    for (const auto& [g, hero] : heroes_) {
        // levels is a list of pairs searched by their first member; a general missing from it
        // shows level 0.
        const auto it = std::ranges::find(levels, g, &nes::hero_fusion_t::pair_t::first);
        const int lv = it == levels.end() ? 0 : it->second;
        list->add_row(g, {framework::hex2(g), framework::game_text(codec_, hero.name), free_text(list_a.contains(g)),
                          free_text(list_b.contains(g)), QString::number(lv)});
    }
    // The dialog starts with no general selected, so all three controls are disabled and cleared.
    show_general(-1);
    return dialog::OnInitDialog();
}

void HeroGeneralDlg::show_general(int general) {
    // The list's own end byte can be in neither list, so its boxes stay closed.
    const bool editable = general >= 0 && general != nes::hero_fusion_t::end_byte;
    enable(IDC_MATERIAL, editable);
    enable(IDC_RESULT, editable);
    // The level combo stays enabled for any selected general, the end byte included.
    enable(IDC_LEVEL, general >= 0);
    auto* list = item<framework::report_list>(IDC_HEROES);
    const int row = list->row_of(general);
    // The boxes follow the row text rather than fusion_, so they show whatever was last written
    // into the row.
    item<QCheckBox>(IDC_MATERIAL)->setChecked(row >= 0 && list->cell(row, COL_MATERIAL) == QLatin1String("Y"));
    item<QCheckBox>(IDC_RESULT)->setChecked(row >= 0 && list->cell(row, COL_RESULT) == QLatin1String("Y"));
    auto* level = item<framework::code_combo>(IDC_LEVEL);
    // An index of -1 clears the combo when the general has no row.
    if (row < 0) level->setCurrentIndex(-1);
    else level->select_code(list->cell(row, COL_LEVEL).toInt());
}

void HeroGeneralDlg::OnBnClickedList(bool list_a) {
    auto* list = item<framework::report_list>(IDC_HEROES);
    const int general = list->selected_key();
    auto* box = item<QCheckBox>(list_a ? IDC_MATERIAL : IDC_RESULT);
    const int column = list_a ? COL_MATERIAL : COL_RESULT;
    // With nothing selected, the click writes nothing to the image.
    if (general < 0) return;
    const auto g = static_cast<std::uint8_t>(general);
    // A ticked box frees the general, so it leaves the list.
    const bool add = !box->isChecked();
    // set_a and set_b return false when the change is refused, and the message below reports that
    // the upper limit is exceeded.
    const bool done = list_a ? fusion_.set_a(add, g) : fusion_.set_b(add, g);
    const int row = list->row_of(general);
    if (done) {
        // Adding to a list bars the general, so free_text(add) shows "N"; removing it shows "Y".
        list->set_cell(row, column, free_text(add));
        return;
    }
    framework::ui().message(this, QStringLiteral("已经超出最大上限"), QStringLiteral("错误"));
    // The box goes back to what the lists hold.
    box->setChecked(list->cell(row, column) == QLatin1String("Y"));
}

void HeroGeneralDlg::OnCbnSelchangeLevel() {
    auto* list = item<framework::report_list>(IDC_HEROES);
    const int general = list->selected_key();
    const int level = item<framework::code_combo>(IDC_LEVEL)->code();
    // A negative general or level means there is no selection, so nothing is written.
    if (general < 0 || level < 0) return;
    fusion_.set_level(static_cast<std::uint8_t>(general), static_cast<std::uint8_t>(level));
    // The row is updated only after the write, so it matches the image.
    list->set_cell(list->row_of(general), COL_LEVEL, QString::number(level));
}
