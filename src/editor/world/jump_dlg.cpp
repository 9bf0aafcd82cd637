/*
 * Runs the jump list for one table: rows come from a for_each walk over the table for the chosen
 * map, and each row is keyed by its place in that walk. jump_at_row finds a jump by repeating the
 * same walk, so a row key only has meaning for the map shown when the list was filled. Add, edit
 * and delete change only the table held in jumps_; Apply writes it with save, turns a refused save
 * into a message, and closes only on success.
 */
#include "world/jump_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "res/strings.h"
#include "world/jump_info_dlg.h"
#include "world/map_row_text.h"

const char* JumpDlg::refusal(nes::jump_table_t::save_result r) {
    // Each refusal maps to its own message; saved has none, and a value outside the switch also
    // gives none.
    switch (r) {
    case nes::jump_table_t::save_result::saved: return nullptr;
    case nes::jump_table_t::save_result::does_not_fit: return res::jump_data_too_big;
    case nes::jump_table_t::save_result::ends_table: return res::jump_ends_table;
    }
    return nullptr;
}

// The jump table is read from the map's image when the dialog is built; table_ chooses which of
// its tables is listed and edited.
JumpDlg::JumpDlg(const treasure_map_t& map, int table, QWidget* parent)
    : dialog(template_number, QStringLiteral("跳转"), parent),
      map_(map),
      table_(table),
      jumps_(nes::make_jump_table(map.rom)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("地图编号："), this), 0, 0);
    grid->addWidget(add_combo(IDC_MAP), 0, 1);
    grid->addWidget(add_static(IDC_FREE, QStringLiteral("剩余个数:")), 0, 2);
    auto* list = add_report(IDC_LIST);
    list->set_columns({{QStringLiteral("起始坐标"), 120}, {QStringLiteral("目的编号"), 200},
                       {QStringLiteral("目的坐标"), 120}});
    list->setMinimumSize(460, 300);
    grid->addWidget(list, 1, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_button(IDC_ADD, QStringLiteral("增加跳转")));
    buttons->addWidget(add_button(IDC_DELETE, QStringLiteral("删除跳转")));
    buttons->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")));
    grid->addLayout(buttons, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    on_picked(IDC_MAP, [this] { refresh(); });
    connect(list, &framework::report_list::row_double_clicked, this, [this](int row) { OnDblclkList(row); });
    on_clicked(IDC_ADD, [this] { OnBnClickedAdd(); });
    on_clicked(IDC_DELETE, [this] { OnBnClickedDelete(); });
    on_clicked(IDC_APPLY, [this] { OnBnClickedApply(); });
}

JumpDlg::~JumpDlg() = default;

bool JumpDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* maps = item<framework::code_combo>(IDC_MAP);
    // The list is emptied before filling, so running the setup again does not repeat map names.
    maps->remove_all();
    maps->fill_table(nes::map_names);
    // The first map is chosen and the list filled for it, since picking in code does not go
    // through the user's pick.
    maps->setCurrentIndex(0);
    refresh();
    return true;
}

std::uint8_t JumpDlg::chosen_map() const {
    // With nothing chosen the code falls back to map 0.
    return static_cast<std::uint8_t>(item<framework::code_combo>(IDC_MAP)->code(0));
}

// Rows are keyed by their place in the group, which is how a row finds its jump.
void JumpDlg::refresh() {
    auto* list = item<framework::report_list>(IDC_LIST);
    list->remove_all();
    int row = 0;
    jumps_->for_each(table_, chosen_map(), [&](const nes::jump_table_t::jump_ptr& j) {
        list->add_row(row++, {place_coord_text(j->start), map_row_text(j->dest_map), place_coord_text(j->destination)});
    });
    // A table holding more than its room has none left; the count goes no lower.
    item<QLabel>(IDC_FREE)->setText(QStringLiteral("剩余个数: ") +
                                    QString::number(std::max(0, jumps_->free_slots(table_))));
}

nes::jump_table_t::jump_ptr JumpDlg::jump_at_row(int row) const {
    // A row past the end, or a negative one, is never matched, and the pointer stays empty.
    nes::jump_table_t::jump_ptr found;
    int k = 0;
    jumps_->for_each(table_, chosen_map(), [&](const nes::jump_table_t::jump_ptr& j) {
        if (k++ == row) found = j;
    });
    return found;
}

void JumpDlg::OnDblclkList(int row) {
    const nes::jump_table_t::jump_ptr jump = jump_at_row(row);
    if (!jump) return;
    // The editor works on the listed jump itself, not on a copy.
    JumpInfoDlg dlg(map_, static_cast<std::uint8_t>(table_), *jump, this);
    // A pick lands in the jump whatever the editor ends with.
    dlg.DoModal();
    // After the list is rebuilt, the same row is selected again by its key.
    refresh();
    auto* list = item<framework::report_list>(IDC_LIST);
    list->select_row(list->row_of(row));
}

void JumpDlg::OnBnClickedAdd() {
    // Free slots can fall below zero, so any count of zero or less refuses the add.
    if (jumps_->free_slots(table_) <= 0) {
        framework::ui().message(this, QString::fromUtf8(no_room));
        return;
    }
    auto jump = std::make_shared<nes::jump_t>();
    // The new jump starts on the chosen map, so it can appear in this list once added.
    jump->dest_map = chosen_map();
    JumpInfoDlg dlg(map_, static_cast<std::uint8_t>(table_), *jump, this);
    // Unless the editor ends with OK, the new jump is dropped and the table stays unchanged.
    if (dlg.DoModal() != IDOK) return;
    jumps_->add(table_, jump);
    refresh();
}

void JumpDlg::OnBnClickedDelete() {
    // The selected key is the row's place in the walk; with no row found nothing is erased.
    const nes::jump_table_t::jump_ptr jump = jump_at_row(item<framework::report_list>(IDC_LIST)->selected_key());
    if (!jump) return;
    jumps_->erase(table_, jump);
    refresh();
}

void JumpDlg::OnBnClickedApply() {
    // The table is written only when save reports saved; any refusal shows its message and keeps
    // the dialog open.
    if (const char* text = refusal(jumps_->save(table_))) {
        framework::ui().message(this, QString::fromUtf8(text));
        return;
    }
    EndDialog(IDOK);
}
