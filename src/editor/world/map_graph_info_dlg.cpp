/*
 * Builds the map editor's narrow control panel and turns its widgets into calls on the map window
 * given by set_window. Mode boxes, apply, undo and compose are posted to that window as deferred
 * calls. A map change asks the window to leave the current map first, and puts the combo back when
 * the window refuses. The window feeds the panel back through set_preview, set_coord_text and
 * set_hint, each of which stores its value and repaints. OnInitDialog reads PresetMap and Locked,
 * and loads a preset map only if the window is already set.
 */
#include "world/map_graph_info_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "core/name_tables.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/paint_area.h"
#include "framework/panel_title.h"
#include "framework/post.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_help_dlg.h"
#include "world/map_graphics.h"

// Only lays out widgets and wires handlers here; the map list stays empty until OnInitDialog fills
// it.
MapGraphInfoDlg::MapGraphInfoDlg(map_editor_model_t& model) : dialog(IDD, QStringLiteral("工具栏")), model_(model) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 6);
    box->addWidget(new framework::panel_title(windowTitle(), this));
    // Narrow, so that the palette window beside it and the map stay in view.
    auto* grid = new QVBoxLayout;
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setSpacing(3);
    grid->addWidget(new QLabel(QStringLiteral("地图编号:")));
    auto* maps = add_combo(IDC_MAP);
    maps->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    maps->setMinimumContentsLength(6);
    grid->addWidget(maps);
    for (auto [id, text] : {std::pair{IDC_ENEMY, "是否遇敌"}, std::pair{IDC_EDIT_MAP, "编辑地图"},
                            std::pair{IDC_EDIT_NPC, "编辑NPC"}, std::pair{IDC_EDIT_JUMP, "编辑跳转"}})
        grid->addWidget(add_check(id, QString::fromUtf8(text)));

    // 32x32 is the size of one element picture; the paint handler draws preview_ scaled into the
    // area's rect.
    auto* preview = add_paint_area(IDC_PREVIEW, QSize(32, 32));
    // Fills with the panel colour first, so a cleared preview (null pixmap) shows as empty instead
    // of keeping the last picture.
    preview->on_paint = [this, preview](QPainter& p) {
        p.fillRect(preview->rect(), QColor(240, 240, 240));
        if (!preview_.isNull()) p.drawPixmap(preview->rect(), preview_);
    };
    auto* coord = add_paint_area(IDC_COORD, QSize(100, 20));
    coord->on_paint = [this, coord](QPainter& p) {
        p.fillRect(coord->rect(), QColor(240, 240, 240));
        p.drawText(coord->rect(), Qt::AlignCenter, coord_text_);
    };
    grid->addWidget(preview, 0, Qt::AlignHCenter);
    grid->addWidget(coord, 0, Qt::AlignHCenter);
    auto* hint = add_static(IDC_HINT, QString());
    hint->setWordWrap(true);
    grid->addWidget(hint);
    for (auto [id, text] : {std::pair{IDC_APPLY, "应用"}, std::pair{IDC_HELP, "帮助"}, std::pair{IDC_UNDO, "撤销"},
                            std::pair{IDC_COMPOSE, "元素组成"}})
        grid->addWidget(add_button(id, QString::fromUtf8(text)));
    box->addLayout(grid);
    setFixedWidth(124);

    on_picked(IDC_MAP, [this] { OnCbnSelchangeMap(); });
    // The box only shows the map's flag; a click gives its tick back.
    on_clicked(IDC_ENEMY, [this] { show_enemy_flag(); });
    on_clicked(IDC_EDIT_MAP, [this] { OnEditMap(); });
    // NPC and jump share one handler because they may be ticked together; only the map mode
    // excludes them.
    on_clicked(IDC_EDIT_NPC, [this] { OnEditObjects(); });
    on_clicked(IDC_EDIT_JUMP, [this] { OnEditObjects(); });
    on_clicked(IDC_APPLY, [this] { OnApply(); });
    on_clicked(IDC_HELP, [this] { OnHelp(); });
    on_clicked(IDC_UNDO, [this] { OnUndo(); });
    on_clicked(IDC_COMPOSE, [this] { OnCompose(); });
}

bool MapGraphInfoDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto* maps = item<framework::code_combo>(IDC_MAP);
    // Emptied first so that a second init does not list every map twice.
    maps->remove_all();
    nes::for_each_map_name([maps](std::uint8_t id, std::string_view name) {
        maps->add_code(id, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    });
    // 255 means no preset. With a preset the panel opens on that map in NPC mode, with the map and
    // jump modes off.
    if (PresetMap != 255) {
        maps->select_code(PresetMap);
        item<QCheckBox>(IDC_EDIT_NPC)->setChecked(true);
        item<QCheckBox>(IDC_EDIT_JUMP)->setChecked(false);
        item<QCheckBox>(IDC_EDIT_MAP)->setChecked(false);
        PostModes();
        PostModes();
        OnCbnSelchangeMap();
    }
    // Locked disables the encounter box and all three mode boxes but leaves the map choice and the
    // buttons usable.
    if (Locked)
        for (int id : {IDC_ENEMY, IDC_EDIT_MAP, IDC_EDIT_NPC, IDC_EDIT_JUMP}) enable(id, false);
    // A pick never writes the image, and the composer needs the palette window
    // that pick mode does not have.
    if (model_.pick_mode)
        for (int id : {IDC_APPLY, IDC_UNDO, IDC_COMPOSE}) enable(id, false);
    return true;
}

// Rejects a negative code (nothing chosen) or a missing window. leave_map may veto, and then the
// combo returns to model_.current_map so it never names a map that is not loaded. The load is
// called directly, not posted, so show_enemy_flag reads the new map.
bool MapGraphInfoDlg::OnCbnSelchangeMap() {
    auto* maps = item<framework::code_combo>(IDC_MAP);
    const int chosen = maps->code();
    if (chosen < 0 || !window_) return false;
    if (!window_->leave_map()) {
        maps->select_code(model_.current_map);
        return false;
    }
    window_->UM_MAP_LOAD(static_cast<std::uint8_t>(chosen));
    show_enemy_flag();
    return true;
}

// The image's own byte: the model's copy of the kind bytes corrects three
// maps for drawing, which is not what the game reads for encounters.
void MapGraphInfoDlg::show_enemy_flag() {
    const int m = item<framework::code_combo>(IDC_MAP)->code();
    bool on = false;
    // Bit 7 of the map's kind byte in the image, at kind_offset plus the map id: a byte of 0x85
    // ticks the box, 0x05 clears it.
    if (m >= 0) on = (model_.rom->byte(nes::map_graphics_t::kind_offset + static_cast<std::size_t>(m)) & 0x80) != 0;
    item<QCheckBox>(IDC_ENEMY)->setChecked(on);
}

void MapGraphInfoDlg::OnEditMap() {
    // Both object modes are cleared before posting, so the window never receives map mode together
    // with an object mode.
    item<QCheckBox>(IDC_EDIT_NPC)->setChecked(false);
    item<QCheckBox>(IDC_EDIT_JUMP)->setChecked(false);
    PostModes();
}

void MapGraphInfoDlg::OnEditObjects() {
    // Only the map mode is cleared; the NPC and jump boxes keep whatever state they have.
    item<QCheckBox>(IDC_EDIT_MAP)->setChecked(false);
    PostModes();
}

void MapGraphInfoDlg::PostModes() {
    // Packs the three boxes into one word: edit map in bit 24, NPC in bit 16, jump in bit 8, low
    // byte zero. NPC and jump ticked gives 0x00010100.
    auto t = [this](int id) { return item<QCheckBox>(id)->isChecked() ? 1u : 0u; };
    const std::uint32_t modes = (t(IDC_EDIT_MAP) << 24) | (t(IDC_EDIT_NPC) << 16) | (t(IDC_EDIT_JUMP) << 8);
    // The mode word is captured by value, so the posted call sends the boxes as they were at the
    // click, even if they change before it runs.
    if (window_) framework::post(window_, [w = window_, modes] { w->UM_MAP_SET_MODES(modes); });
}

void MapGraphInfoDlg::OnApply() {
    if (!window_) return;
    framework::post(window_, [this, w = window_] {
        // The hint changes only when UM_MAP_APPLY returns true; a failed apply leaves the old
        // hint.
        if (w->UM_MAP_APPLY()) set_hint(QStringLiteral("保存成功"));
    });
}

void MapGraphInfoDlg::OnHelp() {
    MapGraphInfoHelpDlg help(this);
    // Modal: the panel waits here until the help card is closed.
    help.DoModal();
}

void MapGraphInfoDlg::OnUndo() {
    if (window_) framework::post(window_, [w = window_] { w->UM_MAP_UNDO(); });
}

void MapGraphInfoDlg::OnCompose() {
    if (window_) framework::post(window_, [w = window_] { w->UM_MAP_COMPOSE(); });
}

bool MapGraphInfoDlg::navigate(std::uint8_t map_id) {
    // Selecting the code first makes OnCbnSelchangeMap read it; if the window refuses to leave,
    // the combo reverts and false comes back.
    item<framework::code_combo>(IDC_MAP)->select_code(map_id);
    return OnCbnSelchangeMap();
}

void MapGraphInfoDlg::set_preview(const QPixmap* picture) {
    // A null pointer clears the preview; otherwise the panel keeps its own QPixmap, so the
    // caller's object may go away after the call.
    preview_ = picture ? *picture : QPixmap();
    item<framework::paint_area>(IDC_PREVIEW)->update();
}

void MapGraphInfoDlg::set_coord_text(const QString& text) {
    coord_text_ = text;
    // coord_text() returns this stored value, not what is on screen.
    item<framework::paint_area>(IDC_COORD)->update();
}

void MapGraphInfoDlg::set_hint(const QString& text) { item<QLabel>(IDC_HINT)->setText(text); }
