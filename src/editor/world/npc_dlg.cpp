/*
 * Lists the NPCs of one chosen map from a private copy of the NPC table. Adding, deleting and
 * editing change only that copy and refill the list. The "应用" button writes the copy through
 * `save` and closes the dialog only when the table accepts it. Rows are keyed by NPC number, and
 * every action looks its NPC up again with `chosen_map()` and that number.
 */
#include "world/npc_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "res/strings.h"
#include "world/map_pick.h"
#include "world/npc_info_dlg.h"
#include "world/npc_table.h"
#include "world/npc_texts.h"

NPCDlg::NPCDlg(const npc_editor_models_t& models, QWidget* parent)
    : dialog(template_number, QStringLiteral("NPC"), parent),
      models_(models),
      table_(nes::make_npc_table(*models.rom)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("地图编号："), this), 0, 0);
    grid->addWidget(add_combo(IDC_MAP), 0, 1);
    grid->addWidget(add_static(IDC_FREE, QStringLiteral("剩余NPC个数:")), 0, 2);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("角色"), 100}, {QStringLiteral("坐标"), 100},
                       {QStringLiteral("对话"), 200}});
    list->setMinimumSize(470, 300);
    grid->addWidget(list, 1, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_button(IDC_SHOW_MAP, QStringLiteral("角色分布")));
    buttons->addWidget(add_button(IDC_ADD, QStringLiteral("增加NPC")));
    buttons->addWidget(add_button(IDC_DELETE, QStringLiteral("删除NPC")));
    buttons->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")));
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    // Choosing another map rebuilds the list. The count of free slots covers the whole table, so
    // it is not refreshed here.
    on_picked(IDC_MAP, [this] { fill_list(); });
    // The row key handed to the handler is the NPC number.
    connect(list, &framework::report_list::row_double_clicked, this, [this](int number) { OnDblclkList(number); });
    on_clicked(IDC_SHOW_MAP, [this] { OnBnClickedShowMap(); });
    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
    on_clicked(IDC_DELETE, [this] { OnBnClickedDelete(); });
    on_clicked(IDC_APPLY, [this] { OnBnClickedApply(); });
}

NPCDlg::~NPCDlg() = default;

bool NPCDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* maps = item<framework::code_combo>(IDC_MAP);
    maps->remove_all();
    // Entries run from map 0 to `shown_maps - 1`, each labelled with its name.
    maps->fill(0, static_cast<int>(nes::npc_table_t::shown_maps) - 1, [](int m) {
        const std::string_view name = nes::find_map_name(static_cast<std::uint8_t>(m));
        return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    });
    maps->select_code(0);
    fill_list();
    show_free_slots();
    return true;
}

std::uint8_t NPCDlg::chosen_map() const {
    return static_cast<std::uint8_t>(item<framework::code_combo>(IDC_MAP)->code(0));
}

void NPCDlg::fill_list() {
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    const std::uint8_t map = chosen_map();
    // The whole table is walked, and only entries belonging to the chosen map become rows.
    table_->for_each([&](std::uint8_t m, int number, nes::npc_t& npc) {
        if (m != map) return;
        list->add_row(number, {framework::hex2(number), npc_texts::role(*models_.generals, *models_.codec, npc),
                               npc_texts::coord(npc.coord),
                               npc_texts::talk_line(models_.talks, *models_.codec, npc.talk_group, npc.talk1)});
    });
}

void NPCDlg::show_free_slots() {
    // Replaces the label's initial text with the table's current count.
    item<QLabel>(IDC_FREE)->setText(QStringLiteral("可扩展NPC个数: ") + QString::number(table_->free_slots()));
}

void NPCDlg::OnDblclkList(int number) {
    auto* list = item<framework::report_list>(IDC_LIST);
    nes::npc_t* npc = table_->get(chosen_map(), number);
    if (!npc) return;
    list->select_row(list->row_of(number));
    NPCInfoDlg dlg(models_, *npc, chosen_map(), this);
    // What it stores at once lands in the table whatever it ends with.
    dlg.DoModal();
    // The list is rebuilt because the editor may have changed any column. The row is then found
    // again by its number.
    fill_list();
    list->select_row(list->row_of(number));
}

void NPCDlg::OnBnClickedShowMap() {
    // The map editor reads the NPCs from the image: what this dialog has not
    // applied yet is not shown.
    pick_map_coord(this, *models_.rom, *models_.codec, models_.talks, *models_.talk_font, *models_.palettes,
                   *models_.layouts, chosen_map());
}

void NPCDlg::OnBnClickedAdd() {
    // Refused before the editor opens, so nothing the user types is lost.
    if (table_->free_slots() == 0) {
        framework::ui().message(this, QString::fromUtf8(res::npc_no_free_slot));
        return;
    }
    nes::npc_t npc;
    NPCInfoDlg dlg(models_, npc, chosen_map(), this);
    if (dlg.DoModal() != IDOK) return;
    // The insert can still fail once the editor has closed, and the message is shown then as well.
    if (!table_->insert(chosen_map(), npc)) {
        framework::ui().message(this, QString::fromUtf8(res::npc_no_free_slot));
        return;
    }
    fill_list();
    show_free_slots();
}

void NPCDlg::OnBnClickedDelete() {
    // A negative key means no row is selected.
    const int number = item<framework::report_list>(IDC_LIST)->selected_key();
    if (number < 0) return;
    table_->erase(chosen_map(), number);
    fill_list();
    show_free_slots();
}

void NPCDlg::OnBnClickedApply() {
    // On a refusal the dialog stays open with all edits kept, so the user can change them and
    // apply again.
    switch (table_->save()) {
    case nes::npc_table_t::save_result::saved: EndDialog(IDOK); return;
    case nes::npc_table_t::save_result::does_not_fit:
        framework::ui().message(this, QString::fromUtf8(res::npc_data_too_big));
        return;
    case nes::npc_table_t::save_result::ends_list:
        framework::ui().message(this, QString::fromUtf8(res::npc_villager_ends_list));
        return;
    }
}
