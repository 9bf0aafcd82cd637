#include "world/map_graph_info_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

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

MapGraphInfoDlg::MapGraphInfoDlg(map_editor_model_t& model) : dialog(IDD, QStringLiteral("工具栏")), model_(model) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(240, 240, 240));
    setPalette(pal);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 6);
    box->addWidget(new framework::panel_title(windowTitle(), this));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(6, 2, 6, 2);
    grid->addWidget(new QLabel(QStringLiteral("地图编号:")), 0, 0);
    grid->addWidget(add_combo(IDC_MAP), 0, 1, 1, 2);
    grid->addWidget(add_check(IDC_ENEMY, QStringLiteral("是否遇敌")), 1, 0);
    grid->addWidget(add_check(IDC_EDIT_MAP, QStringLiteral("编辑地图")), 1, 1);
    grid->addWidget(add_check(IDC_EDIT_NPC, QStringLiteral("编辑NPC")), 2, 0);
    grid->addWidget(add_check(IDC_EDIT_JUMP, QStringLiteral("编辑跳转")), 2, 1);

    auto* preview = add_paint_area(IDC_PREVIEW, QSize(32, 32));
    preview->on_paint = [this, preview](QPainter& p) {
        p.fillRect(preview->rect(), QColor(240, 240, 240));
        if (!preview_.isNull()) p.drawPixmap(preview->rect(), preview_);
    };
    auto* coord = add_paint_area(IDC_COORD, QSize(110, 20));
    coord->on_paint = [this, coord](QPainter& p) {
        p.fillRect(coord->rect(), QColor(240, 240, 240));
        p.drawText(coord->rect(), Qt::AlignCenter, coord_text_);
    };
    grid->addWidget(preview, 3, 0);
    grid->addWidget(coord, 3, 1, 1, 2);
    grid->addWidget(add_static(IDC_HINT, QString()), 4, 0, 1, 3);

    auto* buttons = new QGridLayout;
    buttons->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 0, 0);
    buttons->addWidget(add_button(IDC_HELP, QStringLiteral("帮助")), 0, 1);
    buttons->addWidget(add_button(IDC_UNDO, QStringLiteral("撤销")), 1, 0);
    buttons->addWidget(add_button(IDC_COMPOSE, QStringLiteral("元素组成")), 1, 1);
    grid->addLayout(buttons, 5, 0, 1, 3);
    box->addLayout(grid);

    on_picked(IDC_MAP, [this] { OnCbnSelchangeMap(); });
    // The box only shows the map's flag; a click gives its tick back.
    on_clicked(IDC_ENEMY, [this] { show_enemy_flag(); });
    on_clicked(IDC_EDIT_MAP, [this] { OnEditMap(); });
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
    maps->remove_all();
    nes::for_each_map_name([maps](std::uint8_t id, std::string_view name) {
        maps->add_code(id, QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    });
    if (PresetMap != 255) {
        maps->select_code(PresetMap);
        item<QCheckBox>(IDC_EDIT_NPC)->setChecked(true);
        item<QCheckBox>(IDC_EDIT_JUMP)->setChecked(false);
        item<QCheckBox>(IDC_EDIT_MAP)->setChecked(false);
        PostModes();
        PostModes();
        OnCbnSelchangeMap();
    }
    if (Locked)
        for (int id : {IDC_ENEMY, IDC_EDIT_MAP, IDC_EDIT_NPC, IDC_EDIT_JUMP}) enable(id, false);
    // A pick never writes the image, and the composer needs the palette window
    // that pick mode does not have.
    if (model_.pick_mode)
        for (int id : {IDC_APPLY, IDC_UNDO, IDC_COMPOSE}) enable(id, false);
    return true;
}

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
    if (m >= 0) on = (model_.image->byte(nes::map_graphics_t::kind_offset + static_cast<std::size_t>(m)) & 0x80) != 0;
    item<QCheckBox>(IDC_ENEMY)->setChecked(on);
}

void MapGraphInfoDlg::OnEditMap() {
    item<QCheckBox>(IDC_EDIT_NPC)->setChecked(false);
    item<QCheckBox>(IDC_EDIT_JUMP)->setChecked(false);
    PostModes();
}

void MapGraphInfoDlg::OnEditObjects() {
    item<QCheckBox>(IDC_EDIT_MAP)->setChecked(false);
    PostModes();
}

void MapGraphInfoDlg::PostModes() {
    auto t = [this](int id) { return item<QCheckBox>(id)->isChecked() ? 1u : 0u; };
    const std::uint32_t modes = (t(IDC_EDIT_MAP) << 24) | (t(IDC_EDIT_NPC) << 16) | (t(IDC_EDIT_JUMP) << 8);
    if (window_) framework::post(window_, [w = window_, modes] { w->UM_MAP_SET_MODES(modes); });
}

void MapGraphInfoDlg::OnApply() {
    if (!window_) return;
    framework::post(window_, [this, w = window_] {
        if (w->UM_MAP_APPLY()) set_hint(QStringLiteral("保存成功"));
    });
}

void MapGraphInfoDlg::OnHelp() {
    MapGraphInfoHelpDlg help(this);
    help.DoModal();
}

void MapGraphInfoDlg::OnUndo() {
    if (window_) framework::post(window_, [w = window_] { w->UM_MAP_UNDO(); });
}

void MapGraphInfoDlg::OnCompose() {
    if (window_) framework::post(window_, [w = window_] { w->UM_MAP_COMPOSE(); });
}

bool MapGraphInfoDlg::navigate(std::uint8_t map_id) {
    item<framework::code_combo>(IDC_MAP)->select_code(map_id);
    return OnCbnSelchangeMap();
}

void MapGraphInfoDlg::set_preview(const QPixmap* picture) {
    preview_ = picture ? *picture : QPixmap();
    item<framework::paint_area>(IDC_PREVIEW)->update();
}

void MapGraphInfoDlg::set_coord_text(const QString& text) {
    coord_text_ = text;
    item<framework::paint_area>(IDC_COORD)->update();
}

void MapGraphInfoDlg::set_hint(const QString& text) { item<QLabel>(IDC_HINT)->setText(text); }
