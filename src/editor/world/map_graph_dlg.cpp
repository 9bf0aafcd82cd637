/*
 * Runs the map editor window over a map_editor_model_t it owns: a MapGraphView draws the model and
 * feeds mouse events back through on_mouse, and the UM_MAP_* handlers load, rebuild, recolour and
 * apply the shown map. UM_MAP_LOAD sets current_map, layout_id, the working layout copy, its size
 * and the scroll, and until it runs loaded stays false, so the mouse handlers return early. Edits
 * change only the working layout and its history; UM_MAP_APPLY writes the object tables first,
 * then the layout to the ROM and the layout store. The left button paints, selects, picks, drags
 * or pans, depending on the modes and modifier keys; the right button opens one of two context
 * menus whose commands act at last_right_click.
 */
#include "world/map_graph_dlg.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/palette_store.h"
#include "core/rom.h"
#include "framework/cursors.h"
#include "framework/number_text.h"
#include "res/strings.h"
#include "world/map_block_operations.h"
#include "world/map_editor_model.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_graph_palette_dlg.h"
#include "world/map_graph_view.h"
#include "world/map_graphics_error.h"
#include "world/map_graphics_params.h"
#include "world/map_layouts.h"
#include "world/map_view_geometry.h"
#include "world/tileset_groups.h"

using framework::ui;

namespace {

// Shown when painting or pasting returns the shared result.
const char* shared_block = "此处地图块是共用部分，请先扩展后再修改";
// Shown when extending blocks finds no free record.
const char* no_free_record = "没有足够地址空间，不能再扩展";

QString coord_text(const nes::map_coord_t& c) { return framework::format_coord({c.block_x, c.cell_x, c.block_y, c.cell_y}); }

} // namespace

// model_ is taken in the initializer list, so the view made below gets a live model; set_window
// attaches the info and palette windows made in make_map_editor_model to this window.
MapGraphDlg::MapGraphDlg(QWidget* parent, std::unique_ptr<map_editor_model_t> model)
    : dialog(IDD, QStringLiteral("地图"), parent), model_(std::move(model)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    view_ = new MapGraphView(*model_, this);
    box->addWidget(view_);
    view_->on_mouse = [this](const framework::paint_area::mouse_event& e) { on_mouse(e); };
    view_->on_client_resized = [this] { OnSize(); };
    setSizeGripEnabled(false);
    model_->info->set_window(this);
    model_->palette_window->set_window(this);

    // Every object command goes through object_command, which switches on the id.
    on_command(ID_OBJECT_SET, [this] { object_command(ID_OBJECT_SET); });
    on_command(ID_OBJECT_DELETE, [this] { object_command(ID_OBJECT_DELETE); });
    on_command(ID_ADD_NPC, [this] { object_command(ID_ADD_NPC); });
    on_command(ID_ADD_JUMP_1, [this] { object_command(ID_ADD_JUMP_1); });
    on_command(ID_ADD_JUMP_2, [this] { object_command(ID_ADD_JUMP_2); });
    on_command(ID_BLOCK_EXTEND, [this] { OnBlockExtend(); });
    on_command(ID_BLOCK_SWAP, [this] { OnBlockSwap(); });
    on_command(ID_BLOCK_COPY, [this] { OnBlockCopy(); });
    on_command(ID_BLOCK_PASTE, [this] { OnBlockPaste(); });
    // Ctrl+Z undoes wherever the focus is, the side windows included.
    add_shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { UM_MAP_UNDO(); });
}

// The side windows are the model's, not Qt's: they leave this window before
// Qt would delete its children. The view, which reads the model, goes first.
MapGraphDlg::~MapGraphDlg() {
    delete view_;
    view_ = nullptr;
    model_.reset();
}

bool MapGraphDlg::OnInitDialog() {
    dialog::OnInitDialog();
    map_editor_model_t& m = *model_;
    // Pick mode sets the visible extent here because UM_MAP_LOAD clamps its start position to
    // ranges built from visible_columns and visible_rows.
    if (m.pick_mode) {
        // Fixed before the preset map loads, so that its start and ranges use it.
        const auto extent = nes::visible_extent(pick_client_width, pick_client_height);
        m.visible_columns = extent.columns;
        m.visible_rows = extent.rows;
        // The scroll bars' sizes are added so that the client area itself comes out at
        // pick_client_width by pick_client_height.
        resize(pick_client_width + view_->vertical()->sizeHint().width(),
               pick_client_height + view_->horizontal()->sizeHint().height());
    }
    m.info->Create(this, QPoint(10, 10));
    m.info->adjustSize();
    m.info->raise();
    // Pick mode gets only the info window: no palette window and no maximising.
    if (m.pick_mode) return true;
    m.palette_window->Create(this, QPoint(140, 10));
    m.palette_window->adjustSize();
    m.palette_window->raise();
    setWindowState(windowState() | Qt::WindowMaximized);
    return true;
}

// ---------------------------------------------------------------- messages

void MapGraphDlg::give_pictures(const nes::element_images_t& pictures, std::uint8_t chip_bank, std::uint8_t group,
                                std::uint8_t palette_set, const std::array<nes::colorref, 16>& colors) {
    map_editor_model_t& m = *model_;
    // Once made, the two meta windows only receive new pictures. UM_MAP_LOAD calls this even for a
    // map that cannot be drawn, so they are made at the first load in every case; meta_b is
    // assumed to exist whenever meta_a does, as both are made together below.
    if (m.meta_a) {
        m.meta_a->set_pictures(pictures.first, chip_bank, group, palette_set, colors);
        m.meta_b->set_pictures(pictures.second, chip_bank, group, palette_set, colors);
        return;
    }
    m.meta_a = std::make_unique<MapGraphMetaDlg>(0, *m.root, *m.palettes, pictures.first, chip_bank, group,
                                                 palette_set, colors, this);
    m.meta_b = std::make_unique<MapGraphMetaDlg>(1, *m.root, *m.palettes, pictures.second, chip_bank, group,
                                                 palette_set, colors, this);
    m.meta_a->Create(this, QPoint());
    m.meta_b->Create(this, QPoint());
    m.meta_a->adjustSize();
    m.meta_b->adjustSize();
    // Both stand at the right edge of the map area, clear of its scroll bars,
    // one above the other and within its height.
    const QRect client(view_->client()->mapTo(this, QPoint()), view_->client()->size());
    const int top = client.top();
    // Room for each window is the client height less a 5-pixel top margin, a 10-pixel gap and a
    // 5-pixel bottom margin, halved: a 620-pixel client gives (620 - 20) / 2 = 300.
    const int room = (client.height() - 5 - 10 - 5) / 2;
    for (MapGraphMetaDlg* meta : {m.meta_a.get(), m.meta_b.get()})
        meta->resize(meta->width(), std::max(meta->minimumSizeHint().height(), std::min(meta->height(), room)));
    // QRect::right() is left + width - 1, so right() + 1 is the first column past the client. With
    // the client at x 0 and 1000 wide, a 200-wide window stands at 1000 - 10 - 200 = 790.
    m.meta_a->move(client.right() + 1 - 10 - m.meta_a->width(), top + 5);
    m.meta_b->move(client.right() + 1 - 10 - m.meta_b->width(), top + 5 + m.meta_a->height() + 10);
    m.meta_a->set_grid(m.edit_map);
    m.meta_b->set_grid(m.edit_map);
    // In pick mode the meta windows still exist, so the element preview has its pixmaps, but they
    // stay hidden.
    if (m.pick_mode) {
        m.meta_a->hide();
        m.meta_b->hide();
    } else {
        m.meta_a->raise();
        m.meta_b->raise();
    }
}

void MapGraphDlg::UM_MAP_LOAD(std::uint8_t map_id) {
    map_editor_model_t& m = *model_;
    // Out-of-range ids are ignored, and the shown map and its state stay as they were.
    if (map_id >= nes::map_count) return;
    m.current_map = map_id;
    const nes::map_graphics_param_t& params = nes::map_graphics_params[map_id];
    m.layout_id = params.layout_id;
    const nes::map_palette_t palette = m.root->palette_of(map_id);
    nes::element_images_t pictures;
    std::uint8_t chip_bank = 0, group = 0;
    // drawable is set before the try block; any map_graphics_error from the bank, the group or the
    // images clears it, and give_pictures still runs with the values obtained before the failure.
    m.drawable = true;
    try {
        chip_bank = m.root->get_chip_bank(map_id);
        group = nes::get_tileset_group(m.layout_id, map_id);
        pictures = m.root->get_element_images(map_id, chip_bank, m.layout_id, palette);
    } catch (const nes::map_graphics_error&) {
        m.drawable = false;
        ui().message(this, QString::fromUtf8(res::map_bank_invalid));
    }
    give_pictures(pictures, chip_bank, group, map_id, palette.colors);

    // The selection, clipboard and undo history hold block indices and changes of the previous
    // layout, so they are cleared.
    m.selection.clear();
    m.clipboard = {};
    m.history.clear();
    if (m.palette_window) m.palette_window->show_colors(m.palettes->get_palette_group(map_id, 0));

    // The layout is emptied first, so a map that cannot be drawn, or has no stored layout, ends up
    // with size 0.
    m.layout = nes::map_layout_t();
    if (m.drawable)
        if (auto found = m.layouts->layouts.find(m.layout_id); found != m.layouts->layouts.end()) m.layout = found->second;
    m.loaded = true;
    show_preview();

    m.width = m.layout.width;
    m.height = m.layout.height;
    // A width of 0 is what OnLButtonDown checks to ignore clicks on an empty map.
    if (m.layout.size() == 0) m.width = m.height = 0;
    nes::scroll_pos_t start;
    if (m.layout.size() > 0) {
        // The start position is given relative to the row of the layout's first coordinate.
        const int first_row = m.layout.coords[0].block_y;
        start = nes::start_position(params.start_x, params.start_row, first_row, m.height, m.visible_rows);
        // In pick mode, the first marker placed on this map moves the start position onto it; a
        // marker whose block x or block y is 0 keeps the map's own start.
        if (m.pick_mode && !m.markers.empty() && m.markers.front().map == map_id) {
            const nes::map_coord_t& at = m.markers.front().coord;
            if (at.block_x != 0 && at.block_y != 0) start = nes::marker_position(at.block_x, at.block_y, first_row);
            m.info->set_hint(QStringLiteral("双击地图选择坐标"));
        }
    }
    // Both scroll values are clamped to the scroll ranges built from the layout size and the
    // visible extent.
    m.scroll_x = nes::clamp_scroll(start.x, m.max_scroll_x());
    m.scroll_y = nes::clamp_scroll(start.y, m.max_scroll_y());
    view_->sync_bars();
    redraw();
}

bool MapGraphDlg::UM_MAP_APPLY() {
    map_editor_model_t& m = *model_;
    // The object layer's check runs before anything is written, so a refusal leaves the ROM, the
    // store and the working layout untouched.
    const QString refusal = m.objects->check_save();
    if (!refusal.isEmpty()) {
        ui().message(this, refusal);
        return false;
    }
    // The check above is the tables' own; should a table still refuse, the
    // map is not written either.
    if (const QString failed = m.objects->save(); !failed.isEmpty()) {
        ui().message(this, failed);
        return false;
    }
    // The layout is written only for a loaded, drawable, non-empty map; the object tables above
    // are saved in every case.
    if (m.loaded && m.drawable && m.layout.size() > 0) {
        m.layout.save(*m.rom);
        m.layouts->layouts[m.layout_id] = m.layout;
        // Layouts that overlap this one, or share its records, read the new bytes.
        m.layouts->reload_layouts();
        // The working copy is read back from the store after reloading, so layout_changed reports
        // nothing until the next edit.
        m.layout = m.layouts->layouts[m.layout_id];
    }
    return true;
}

void MapGraphDlg::UM_MAP_REBUILD(std::uint32_t wparam) {
    map_editor_model_t& m = *model_;
    // wparam packs the chip bank in bits 24-31, the group in bits 16-23 and the palette set in
    // bits 8-15; 0x03020500 gives bank 3, group 2, set 5, and bits 0-7 are not read.
    const auto chip_bank = static_cast<std::uint8_t>(wparam >> 24);
    const auto group = static_cast<std::uint8_t>((wparam >> 16) & 0xFF);
    const auto set = static_cast<std::uint8_t>((wparam >> 8) & 0xFF);
    const nes::map_palette_t palette = m.root->palette_of(set);
    try {
        give_pictures(m.root->rebuild_element_images(chip_bank, group, palette), chip_bank, group, set, palette.colors);
    } catch (const nes::map_graphics_error&) {
        return;
    }
    if (m.palette_window) m.palette_window->show_colors(m.palettes->get_palette_group(set, 0));
    show_preview();
    redraw();
}

void MapGraphDlg::UM_MAP_SELECT_ELEMENT(int bank, int element) {
    // Both values are cut to 8 bits; bank 1 selects meta_b in show_preview and any other value
    // selects meta_a.
    model_->current_bank = static_cast<std::uint8_t>(bank);
    model_->current_element = static_cast<std::uint8_t>(element);
    show_preview();
}

void MapGraphDlg::UM_MAP_PALETTE_CHANGED() {
    map_editor_model_t& m = *model_;
    // Nothing happens before the first load or without a palette window.
    if (!m.loaded || !m.palette_window) return;
    // The colours are written before the rebuild is tried, so they are kept even when the map
    // cannot be drawn.
    m.palette_window->write(m.current_map);
    const nes::map_palette_t palette = m.root->palette_of(m.current_map);
    try {
        const std::uint8_t chip_bank = m.root->get_chip_bank(m.current_map);
        const std::uint8_t group = nes::get_tileset_group(m.layout_id, m.current_map);
        give_pictures(m.root->rebuild_element_images(chip_bank, group, palette), chip_bank, group, m.current_map,
                      palette.colors);
    } catch (const nes::map_graphics_error&) {
        return;  // the map cannot be drawn: only the colours were written
    }
    show_preview();
    redraw();
}

void MapGraphDlg::UM_MAP_SET_MODES(std::uint32_t wparam) {
    map_editor_model_t& m = *model_;
    // Each mode is one byte of wparam compared with exactly 1: map in bits 24-31, NPCs in bits
    // 16-23, jumps in bits 8-15. 0x01000100 turns map and jump editing on and NPC editing off. The
    // modes are not exclusive; OnLButtonDown tests map editing first.
    m.edit_map = ((wparam >> 24) & 0xFF) == 1;
    m.edit_npcs = ((wparam >> 16) & 0xFF) == 1;
    m.edit_jumps = ((wparam >> 8) & 0xFF) == 1;
    if (m.meta_a) {
        m.meta_a->set_grid(m.edit_map);
        m.meta_b->set_grid(m.edit_map);
    }
    redraw();
}

void MapGraphDlg::UM_MAP_COMPOSE() {
    if (model_->meta_a) model_->meta_a->OnComposeElement();
}

void MapGraphDlg::UM_MAP_UNDO() {
    // The view is redrawn even when there was nothing to undo.
    model_->undo();
    redraw();
}

bool MapGraphDlg::leave_map() {
    if (!model_->layout_changed()) return true;
    // Any answer but yes lets the map change without writing, and the next load replaces the
    // unapplied edits.
    if (ui().ask_yes_no(this, QString::fromUtf8(res::map_changed_apply)) != IDYES) return true;
    // A refused apply keeps the shown map so that the edits are not lost.
    if (!UM_MAP_APPLY()) return false;
    model_->info->set_hint(QStringLiteral("保存成功"));
    return true;
}

// ---------------------------------------------------------------- mouse

void MapGraphDlg::on_mouse(const framework::paint_area::mouse_event& e) {
    using kind = framework::paint_area::mouse_kind;
    switch (e.kind) {
    case kind::press:
        if (e.button == Qt::LeftButton) OnLButtonDown(e.pos, e.shift, e.ctrl);
        else if (e.button == Qt::RightButton) OnRButtonDown(e.pos, view_->client()->mapToGlobal(e.pos));
        break;
    case kind::move: OnMouseMove(e.pos); break;
    case kind::release:
        if (e.button == Qt::LeftButton) OnLButtonUp(e.pos);
        break;
    case kind::double_click:
        if (e.button == Qt::LeftButton) OnLButtonDblClk(e.pos);
        break;
    case kind::wheel: break;
    }
}

void MapGraphDlg::OnLButtonDown(QPoint p, bool shift, bool ctrl) {
    map_editor_model_t& m = *model_;
    // A width of 0 means the layout is empty, with nothing to click on.
    if (!m.loaded || m.width == 0) return;
    if (shift) {
        if (!m.edit_map || !m.inside_layout(p)) return;
        const std::uint16_t block = m.get_block_index(p);
        // Shift toggles the block: erase returns 0 when the block is not selected, and then it is
        // inserted.
        if (!m.selection.erase(block)) m.selection.insert(block);
        redraw();
        return;
    }
    if (ctrl) {
        // Ctrl picks the element under the pointer in every mode, before map editing is tested.
        pick_element(p);
        return;
    }
    if (m.edit_map) {
        paint_cell(p);
        return;
    }
    const nes::map_coord_t at = m.get_coord(p);
    // NPCs and jumps are looked up only while their own mode is on.
    const auto npc = m.edit_npcs ? m.objects->npc_at(at) : std::nullopt;
    const bool jump = m.edit_jumps && m.objects->jump_at(at);
    // Nothing is dragged in pick mode: a pick must not move an NPC.
    if (!m.pick_mode && (npc || jump)) {
        m.dragging = true;
        // dragged_npc stays empty when only a jump was hit.
        m.dragged_npc = npc;
        view_->client()->setCursor(framework::hand_cursor());
    } else {
        // Anywhere else the press starts a pan; the scroll changes only at release.
        m.panning = true;
        m.pan_start = p;
        view_->client()->setCursor(framework::pan_cursor());
    }
}

void MapGraphDlg::paint_cell(QPoint p) {
    map_editor_model_t& m = *model_;
    if (!m.inside_layout(p)) return;
    // element_cell gives the column and row inside the big block for this pixel position.
    const nes::element_cell_t cell = nes::element_cell(p.x(), p.y());
    const auto result = nes::paint_block_cell(m.layout, m.history, m.get_block_index(p), cell.column, cell.row,
                                              m.current_element, m.current_bank == 1);
    if (result == nes::map_edit_result::shared) ui().message(this, QString::fromUtf8(shared_block));
    else redraw();
}

void MapGraphDlg::pick_element(QPoint p) {
    map_editor_model_t& m = *model_;
    if (!m.inside_layout(p)) return;
    const std::uint16_t block = m.get_block_index(p);
    const nes::element_cell_t cell = nes::element_cell(p.x(), p.y());
    const nes::big_block_t record = m.layout.block(block);
    // The element and its bank are read back from the cell under the pointer, so the next paint
    // uses the same element.
    m.current_element = record.cell(cell.column, cell.row);
    m.current_bank = record.from_bank_b(cell.column, cell.row) ? 1 : 0;
    show_preview();
}

void MapGraphDlg::show_preview() {
    map_editor_model_t& m = *model_;
    // Before the first load there are no meta windows, and the preview is then given nullptr.
    const MapGraphMetaDlg* bank = m.current_bank == 1 ? m.meta_b.get() : m.meta_a.get();
    m.info->set_preview(bank ? bank->pixmap(m.current_element) : nullptr);
}

void MapGraphDlg::OnMouseMove(QPoint p) {
    map_editor_model_t& m = *model_;
    if (!m.loaded) return;
    const nes::map_coord_t at = m.get_coord(p);
    // The coordinate text follows the pointer in every mode, pick mode included.
    m.info->set_coord_text(coord_text(at));
    if (m.pick_mode) return;
    if (m.dragging) {
        // Off the layout there is no place to move to (its coordinate reads 0 0 0 0).
        if (m.dragged_npc && m.inside_layout(p)) {
            m.objects->move_npc(m.dragged_npc->map, m.dragged_npc->number, at);
            redraw();
        }
        return;
    }
    // While panning nothing moves until release.
    if (m.panning) return;
    const bool over = (m.edit_npcs && m.objects->npc_at(at)) || (m.edit_jumps && m.objects->jump_at(at));
    view_->client()->setCursor(over ? framework::hand_cursor() : framework::arrow_cursor());
}

// Panning and dragging end at every release of the button, whatever keys are
// held and wherever the pointer is by then.
void MapGraphDlg::OnLButtonUp(QPoint p) {
    map_editor_model_t& m = *model_;
    if (!m.loaded) return;
    if (m.dragging) {
        const nes::map_coord_t at = m.get_coord(p);
        // The last move runs only when the release is inside the layout and an NPC stands at that
        // coordinate.
        if (m.dragged_npc && m.inside_layout(p) && m.objects->npc_at(at))
            m.objects->move_npc(m.dragged_npc->map, m.dragged_npc->number, at);
    } else if (m.panning) {
        // The pan amount is the start point minus the release point, so dragging left scrolls
        // right: a start x of 300 and a release x of 100 pass 200 to pan_position with the current
        // scroll and its maximum.
        const int x = nes::pan_position(m.scroll_x, m.pan_start.x() - p.x(), m.max_scroll_x());
        const int y = nes::pan_position(m.scroll_y, m.pan_start.y() - p.y(), m.max_scroll_y());
        m.scroll_x = x;
        m.scroll_y = y;
        view_->sync_bars();
    }
    m.dragging = false;
    m.dragged_npc.reset();
    m.panning = false;
    view_->client()->setCursor(framework::arrow_cursor());
    redraw();
}

void MapGraphDlg::OnLButtonDblClk(QPoint p) {
    map_editor_model_t& m = *model_;
    if (!m.loaded) return;
    if (m.pick_mode) {
        // Outside the layout the picked coordinate reads 0 0 0 0; the window ends with IDOK either
        // way.
        m.picked_coord = m.get_coord(p);
        EndDialog(IDOK);
        return;
    }
    if (m.edit_map) return;
    const nes::map_coord_t at = m.get_coord(p);
    // An NPC at the place is edited first; jump navigation runs only when no NPC was edited.
    if (m.edit_npcs && m.objects->edit_npc_at(this, m.current_map, at)) {
        redraw();
        return;
    }
    if (m.edit_jumps) jump_navigation(p);
    redraw();
}

// A start marker leads to its destination map and remembers where it was; a
// destination marker goes back there.
void MapGraphDlg::jump_navigation(QPoint p) {
    map_editor_model_t& m = *model_;
    const map_jump_end_t end = m.objects->jump_kind_at(m.get_coord(p));
    if (end.kind == map_jump_end_t::start) {
        // The return place is pushed before navigating and popped again if navigate fails, so the
        // stack holds only jumps that were taken.
        m.back.emplace_back(m.current_map, m.get_block_index(p));
        if (!m.info->navigate(end.dest_map)) m.back.pop_back();
    } else if (end.kind == map_jump_end_t::destination && !m.back.empty()) {
        // A destination returns to the newest entry, which is popped only once navigate succeeds.
        const auto [map, block] = m.back.back();
        if (!m.info->navigate(map)) return;
        m.back.pop_back();
        if (m.width > 0) {
            // The stored big-block number is split by width into column and row: block 130 with
            // width 64 gives column 2 and row 2, each clamped to its scroll range.
            m.scroll_x = nes::clamp_scroll(block % m.width, m.max_scroll_x());
            m.scroll_y = nes::clamp_scroll(block / m.width, m.max_scroll_y());
        }
        view_->sync_bars();
    }
}

void MapGraphDlg::OnRButtonDown(QPoint p, QPoint global) {
    map_editor_model_t& m = *model_;
    if (!m.loaded || m.pick_mode) return;
    // Stored so that the menu commands act on the place that was right-clicked, not on where the
    // pointer is when the command runs.
    m.last_right_click = p;
    if (m.edit_npcs || m.edit_jumps) {
        const nes::map_coord_t at = m.get_coord(p);
        std::set<int> disabled;
        // Set and delete are disabled when neither an NPC nor a jump stands at the place. The
        // object menu takes precedence over the block menu when both kinds of mode are on.
        if (!m.objects->npc_at(at) && !m.objects->jump_at(at)) disabled = {ID_OBJECT_SET, ID_OBJECT_DELETE};
        context_menu({{QStringLiteral("设置"), ID_OBJECT_SET},
                      {QStringLiteral("添加"), 0,
                       {{QStringLiteral("NPC"), ID_ADD_NPC},
                        {QStringLiteral("跳转"), 0,
                         {{QStringLiteral("跳转1"), ID_ADD_JUMP_1}, {QStringLiteral("跳转2"), ID_ADD_JUMP_2}}}}},
                      {QStringLiteral("删除"), ID_OBJECT_DELETE}},
                     global, disabled);
    } else if (m.edit_map) {
        std::set<int> disabled;
        // Extend needs a selection, swap needs exactly two blocks, and paste needs a clipboard
        // that can_paste accepts; copy is always enabled.
        if (m.selection.empty()) disabled.insert(ID_BLOCK_EXTEND);
        if (m.selection.size() != 2) disabled.insert(ID_BLOCK_SWAP);
        if (!nes::can_paste(m.clipboard)) disabled.insert(ID_BLOCK_PASTE);
        context_menu({{QStringLiteral("扩展"), ID_BLOCK_EXTEND},
                      {QStringLiteral("交换"), ID_BLOCK_SWAP},
                      {QStringLiteral("复制"), ID_BLOCK_COPY},
                      {QStringLiteral("粘贴"), ID_BLOCK_PASTE}},
                     global, disabled);
    }
}

// ---------------------------------------------------------------- menu 320

void MapGraphDlg::OnBlockExtend() {
    map_editor_model_t& m = *model_;
    // New records for the selected blocks are taken from the store's free list; the view is
    // redrawn whatever the result, before the message.
    const auto result = nes::extend_blocks(*m.rom, m.layout, m.layouts->free, m.history, m.selection);
    redraw();
    if (result == nes::map_edit_result::no_free_record) ui().message(this, QString::fromUtf8(no_free_record));
}

void MapGraphDlg::OnBlockSwap() {
    map_editor_model_t& m = *model_;
    // The menu enables swap only with exactly two blocks selected.
    nes::swap_blocks(m.layout, m.history, m.selection);
    redraw();
}

void MapGraphDlg::OnBlockCopy() {
    map_editor_model_t& m = *model_;
    if (!m.inside_layout(m.last_right_click)) return;
    // Copying changes only the clipboard, so it adds nothing to the history.
    nes::copy_block(m.layout, m.get_block_index(m.last_right_click), m.clipboard);
}

void MapGraphDlg::OnBlockPaste() {
    map_editor_model_t& m = *model_;
    if (!m.inside_layout(m.last_right_click)) return;
    // Only a done result redraws; a shared block shows its message instead.
    const auto result = nes::paste_block(m.layout, m.history, m.get_block_index(m.last_right_click), m.clipboard);
    if (result == nes::map_edit_result::shared) ui().message(this, QString::fromUtf8(shared_block));
    else if (result == nes::map_edit_result::done) redraw();
}

void MapGraphDlg::object_command(int id) {
    map_editor_model_t& m = *model_;
    // Outside the layout this coordinate reads 0 0 0 0.
    const nes::map_coord_t at = m.get_coord(m.last_right_click);
    switch (id) {
    case ID_OBJECT_SET:
        // Set edits the NPC at the place if there is one, and otherwise the jump.
        if (!m.objects->edit_npc_at(this, m.current_map, at)) m.objects->edit_jump_at(this, at);
        break;
    case ID_OBJECT_DELETE:
        // With an NPC and a jump on one place, the NPC goes first.
        if (auto npc = m.objects->npc_at(at)) m.objects->delete_npc(npc->map, npc->number);
        else if (m.objects->jump_at(at)) m.objects->delete_jump(at);
        break;
    case ID_ADD_NPC: m.objects->add_npc(this, m.current_map, at); break;
    // Jump 1 goes to table 0 and jump 2 to table 1, each with an empty last argument.
    case ID_ADD_JUMP_1: m.objects->add_jump(this, 0, at, {}); break;
    case ID_ADD_JUMP_2: m.objects->add_jump(this, 1, at, {}); break;
    default: break;
    }
    redraw();
}

void MapGraphDlg::OnSize() {
    map_editor_model_t& m = *model_;
    const QSize client = view_->client()->size();
    // The visible extent follows every resize, before the map is loaded too, so the first load
    // uses it.
    const auto extent = nes::visible_extent(client.width(), client.height());
    m.visible_columns = extent.columns;
    m.visible_rows = extent.rows;
    if (!m.loaded) return;
    if (m.pick_mode) {
        // The pick window keeps its view; only the ranges follow the size.
        m.scroll_x = nes::clamp_scroll(m.scroll_x, m.max_scroll_x());
        m.scroll_y = nes::clamp_scroll(m.scroll_y, m.max_scroll_y());
    } else {
        // In free editing every resize returns the view to the top-left corner, with the size read
        // again from the layout.
        m.width = m.layout.size() ? m.layout.width : 0;
        m.height = m.layout.size() ? m.layout.height : 0;
        m.scroll_x = 0;
        m.scroll_y = 0;
    }
    view_->sync_bars();
    redraw();
}

void MapGraphDlg::redraw() { view_->redraw(); }
