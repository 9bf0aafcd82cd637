/*
 * Edits one jump held by reference. Start and destination are picked on the map through map_.pick
 * and written into the jump at once, so they stay even when the dialog is not closed with OK. OnOK
 * builds an edited copy with the checked direction and the shown map, refuses it when ends_table
 * is true, and otherwise stores it and closes. The destination map combo is disabled, so it
 * changes only through a destination pick.
 */
#include "world/jump_info_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "res/strings.h"
#include "world/jump.h"

JumpInfoDlg::JumpInfoDlg(const treasure_map_t& map, std::uint8_t table, nes::jump_t& jump, QWidget* parent)
    : dialog(template_number, QStringLiteral("跳转信息"), parent), map_(map), table_(table), jump_(jump) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("起始坐标："), this), 0, 0);
    grid->addWidget(add_static(IDC_START, {}), 0, 1);
    grid->addWidget(add_button(IDC_PICK_START, QStringLiteral("从地图选择")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("目的编号："), this), 1, 0);
    grid->addWidget(add_combo(IDC_DEST_MAP), 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("目的坐标："), this), 2, 0);
    grid->addWidget(add_static(IDC_DESTINATION, {}), 2, 1);
    grid->addWidget(add_button(IDC_PICK_DESTINATION, QStringLiteral("从地图选择")), 2, 2);

    auto* directions = new QGroupBox(QStringLiteral("状态编辑"), this);
    auto* directions_grid = new QGridLayout(directions);
    for (std::size_t k = 0; k < direction_buttons.size(); ++k) {
        QRadioButton* radio = add_radio(direction_buttons[k].id, QString::fromUtf8(direction_buttons[k].caption));
        radio->setParent(directions);
        // Direction radios are laid four to a row: button 5 goes to row 1, column 1.
        directions_grid->addWidget(radio, static_cast<int>(k / 4), static_cast<int>(k % 4));
    }
    grid->addWidget(directions, 3, 0, 1, 3);

    auto* events = new QGroupBox(QStringLiteral("触发事件"), this);
    auto* events_row = new QHBoxLayout(events);
    QCheckBox* has_event = add_check(IDC_HAS_EVENT, QStringLiteral("是否有事件"));
    has_event->setParent(events);
    QLineEdit* event = add_edit(IDC_EVENT);
    event->setParent(events);
    events_row->addWidget(has_event);
    events_row->addWidget(event);
    grid->addWidget(events, 4, 0, 1, 3);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 5, 2);

    on_clicked(IDC_PICK_START, [this] { OnBnClickedPickStart(); });
    on_clicked(IDC_PICK_DESTINATION, [this] { OnBnClickedPickDestination(); });
}

bool JumpInfoDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* maps = item<framework::code_combo>(IDC_DEST_MAP);
    maps->remove_all();
    maps->fill_table(nes::map_names);
    maps->select_code(jump_.dest_map);
    // The map can only be changed by picking a destination on the map.
    maps->setEnabled(false);
    item<QLabel>(IDC_START)->setText(place_coord_text(jump_.start));
    item<QLabel>(IDC_DESTINATION)->setText(place_coord_text(jump_.destination));
    for (const direction_button_t& b : direction_buttons) {
        auto* radio = item<QRadioButton>(b.id);
        // Radios are usable only outside table 0 and only for buttons with a non-negative value;
        // the one equal to the jump's direction is checked even when disabled.
        radio->setEnabled(table_ != 0 && b.value >= 0);
        if (b.value == jump_.direction) radio->setChecked(true);
    }
    // The event controls are shown but never enabled.
    enable(IDC_HAS_EVENT, false);
    enable(IDC_EVENT, false);
    return true;
}

void JumpInfoDlg::OnOK() {
    // Edits go to a copy, so a refused OK leaves the jump's direction and map as they were.
    nes::jump_t edited = jump_;
    for (const direction_button_t& b : direction_buttons)
        if (b.value >= 0 && item<QRadioButton>(b.id)->isChecked()) edited.direction = static_cast<std::uint8_t>(b.value);
    const int map = item<framework::code_combo>(IDC_DEST_MAP)->code();
    // With no map shown the jump keeps its destination map.
    if (map >= 0) edited.dest_map = static_cast<std::uint8_t>(map);
    if (edited.ends_table()) {
        framework::ui().message(this, QString::fromUtf8(res::jump_ends_table));
        return;
    }
    jump_ = edited;
    EndDialog(IDOK);
}

void JumpInfoDlg::OnBnClickedPickStart() {
    // The start is picked on map 0, with a marker on the current start; a cancelled pick changes
    // nothing.
    const auto picked = map_.pick(this, 0, {map_marker_t{255, QStringLiteral("入"), jump_.start}});
    if (!picked) return;
    jump_.start = picked->coord;
    item<QLabel>(IDC_START)->setText(place_coord_text(jump_.start));
}

void JumpInfoDlg::OnBnClickedPickDestination() {
    const int shown = item<framework::code_combo>(IDC_DEST_MAP)->code();
    // The pick opens on the map the combo shows, or on the jump's own map when the combo shows
    // none.
    const auto preset = static_cast<std::uint8_t>(shown >= 0 ? shown : jump_.dest_map);
    const auto picked = map_.pick(this, preset, {map_marker_t{255, QStringLiteral("出"), jump_.destination}});
    if (!picked) return;
    jump_.destination = picked->coord;
    // The destination map comes from the pick, so choosing on another map moves the jump's
    // destination there, and the combo then shows it.
    jump_.dest_map = picked->map;
    item<QLabel>(IDC_DESTINATION)->setText(place_coord_text(jump_.destination));
    item<framework::code_combo>(IDC_DEST_MAP)->select_code(jump_.dest_map);
}
