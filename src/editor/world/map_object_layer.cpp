/*
 * Keeps the map editor's NPCs and jump ends indexed by coordinate, over NPC, jump, general and
 * sprite tables that the layer reads for itself when it is built. Each command changes a table in
 * memory and then rebuilds only the entries it touched, through the register and unregister
 * helpers. Painting and hit tests read only the two position maps, never the tables. Sprites are
 * drawn on first use and cached for the layer's lifetime. Saving runs the NPC table and then each
 * jump table, with `check_save` before `save`, and stops at the first refusal.
 */
#include "world/map_object_layer.h"

#include <QPainter>
#include <algorithm>

#include "core/name_tables.h"
#include "framework/services.h"
#include "records/hero_table.h"
#include "res/strings.h"
#include "world/jump_dlg.h"
#include "world/jump_info_dlg.h"
#include "world/npc_info_dlg.h"
#include "world/npc_sprite.h"
#include "world/npc_table.h"
#include "world/sprite_frames.h"
#include "world/sprite_model_table.h"
#include "world/sprite_tiles.h"

// The members are built in declaration order, and that order matters here: `sprite_frames_` takes
// `*sprite_tiles_` and `sprite_models_` takes `*sprite_frames_`. Reordering those three
// declarations in the header would hand a constructor an unbuilt table.
map_object_layer_t::map_object_layer_t(const treasure_map_t& map)
    : map_(map),
      generals_(std::make_unique<nes::hero_table_t>(map.rom)),
      npcs_(nes::make_npc_table(map.rom)),
      jumps_(nes::make_jump_table(map.rom)),
      sprite_tiles_(std::make_unique<nes::sprite_tiles_t>(map.rom)),
      sprite_frames_(std::make_unique<nes::sprite_frames_t>(map.rom, *sprite_tiles_)),
      sprite_models_(std::make_unique<nes::sprite_model_table_t>(map.rom, *sprite_frames_)),
      enter_marker_(QStringLiteral(":/enter_marker.png")),
      exit_marker_(QStringLiteral(":/exit_marker.png")) {
    // The set orders entries by map and then number, so a repeated (map, number) pair collapses
    // into a single entry.
    npcs_->for_each([this](std::uint8_t m, int number, nes::npc_t& npc) {
        npc_positions_[npc.coord].insert({m, number, npc.role, npc.is_general});
    });
    // Jumps under a map without a name get no markers.
    nes::for_each_map_name([this](std::uint8_t m, std::string_view) {
        // At a given coordinate a later jump's end replaces an earlier one. The layer therefore
        // keeps one marker per cell, and the last table and map visited decide which marker that
        // is.
        for (int t = 0; t < nes::jump_table_t::table_count; ++t)
            jumps_->for_each(t, m, [this, t](const nes::jump_table_t::jump_ptr& j) { register_jump(t, j); });
    });
}

// Defined here rather than in the header because `unique_ptr` needs the forward-declared table
// types to be complete where they are destroyed.
map_object_layer_t::~map_object_layer_t() = default;

// Every pointer points into `map_` or into this layer's own tables. The bundle stays valid only
// while the layer lives.
npc_editor_models_t map_object_layer_t::npc_models() const {
    npc_editor_models_t m;
    m.rom = &map_.rom;
    m.codec = &map_.codec;
    m.talks = map_.talks;
    m.talk_font = &map_.talk_font;
    m.palettes = &map_.palettes;
    m.layouts = &map_.layouts;
    m.frames = sprite_frames_.get();
    m.models = sprite_models_.get();
    m.generals = generals_.get();
    return m;
}

// ---------------------------------------------------------------- index

std::vector<std::uint8_t> map_object_layer_t::maps_of(std::uint8_t map, int number) const {
    // Finds the maps that share the NPC's list by pointer identity. If maps 3 and 4 keep one list,
    // then `get(3, n) == get(4, n)` and the result is {3, 4}. The result is empty when the NPC
    // does not exist.
    std::vector<std::uint8_t> maps;
    const nes::npc_t* npc = npcs_->get(map, number);
    if (!npc) return maps;
    for (std::size_t m = 0; m < nes::npc_table_t::map_count; ++m)
        if (npcs_->get(static_cast<std::uint8_t>(m), number) == npc) maps.push_back(static_cast<std::uint8_t>(m));
    return maps;
}

// Adds one entry for each map sharing the list, all at the NPC's current coordinate. Call this
// after the coordinate has its new value.
void map_object_layer_t::register_npc(std::uint8_t map, int number) {
    const nes::npc_t* npc = npcs_->get(map, number);
    if (!npc) return;
    for (std::uint8_t m : maps_of(map, number)) npc_positions_[npc->coord].insert({m, number, npc->role, npc->is_general});
}

// Wherever its entries are: a place the NPC was picked away from must not
// keep it.
void map_object_layer_t::unregister_npc(std::uint8_t map, int number) {
    // Scans every coordinate, not only the NPC's current one, because a dialog may already have
    // moved it. Its old cell would otherwise keep a stale entry.
    const std::vector<std::uint8_t> maps = maps_of(map, number);
    for (auto at = npc_positions_.begin(); at != npc_positions_.end();) {
        std::erase_if(at->second, [&](const npc_entry_t& e) {
            return e.number == number && std::find(maps.begin(), maps.end(), e.map) != maps.end();
        });
        // Drops a coordinate once its set is empty. `npc_at` depends on this to read `begin()`
        // without a check.
        at = at->second.empty() ? npc_positions_.erase(at) : std::next(at);
    }
}

// The start entry carries the destination map and the destination entry carries 0. If both ends
// share a cell, the destination entry is written second and wins.
void map_object_layer_t::register_jump(int table, const nes::jump_table_t::jump_ptr& jump) {
    jump_positions_[jump->start] = {table, jump->dest_map, jump, jump_entry_t::start};
    jump_positions_[jump->destination] = {table, 0, jump, jump_entry_t::destination};
}

// Only this jump's own markers: another jump's marker on one of its ends stays.
void map_object_layer_t::unregister_jump(const nes::jump_table_t::jump_ptr& jump) {
    // Matches by shared-pointer identity, so an equal but separate jump is left alone.
    std::erase_if(jump_positions_, [&](const auto& at) { return at.second.jump == jump; });
}

// ---------------------------------------------------------------- queries

std::optional<map_npc_ref_t> map_object_layer_t::npc_at(const nes::map_coord_t& c) const {
    const auto at = npc_positions_.find(c);
    if (at == npc_positions_.end()) return std::nullopt;
    // The lowest (map, number) at the cell is the one reported.
    const npc_entry_t& first = *at->second.begin();
    return map_npc_ref_t{first.map, first.number};
}

std::vector<npc_entry_t> map_object_layer_t::npcs_at(const nes::map_coord_t& c) const {
    const auto at = npc_positions_.find(c);
    if (at == npc_positions_.end()) return {};
    return {at->second.begin(), at->second.end()};
}

bool map_object_layer_t::jump_at(const nes::map_coord_t& c) const { return jump_positions_.contains(c); }

// A default-constructed result has kind `none`.
map_jump_end_t map_object_layer_t::jump_kind_at(const nes::map_coord_t& c) const {
    const auto at = jump_positions_.find(c);
    if (at == jump_positions_.end()) return {};
    if (at->second.kind == jump_entry_t::start) return {map_jump_end_t::start, at->second.map};
    return {map_jump_end_t::destination, 0};
}

// ---------------------------------------------------------------- painting

const QImage& map_object_layer_t::villager_sprite(std::uint8_t role, int frame) {
    // Frames run from 0 to 5, so role * 256 + frame never collides. For example, role 0x12 with
    // frame 3 gives 18 * 256 + 3 = 4611.
    const int key = role * 256 + frame;
    if (const auto found = villager_sprites_.find(key); found != villager_sprites_.end()) return found->second;
    QImage picture;
    const std::uint8_t model = villager_model(role);
    // A role past the model table has nothing to draw.
    if (model < nes::sprite_model_table_t::model_count && frame >= 0 && frame < 6) {
        const nes::sprite_model_t m = sprite_models_->get_model(model);
        picture = npc_sprite_image(npc_models(), m.frames[static_cast<std::size_t>(frame)], m.palette_key);
    }
    // An empty picture is cached too, so a role that cannot be drawn is not tried again. The
    // returned reference stays valid because inserting into a `std::map` never moves existing
    // elements.
    return villager_sprites_.emplace(key, picture).first->second;
}

const QImage& map_object_layer_t::general_sprite(std::uint8_t general) {
    // Generals are drawn with their first frame only. An empty image is cached when no sprite is
    // found.
    if (const auto found = general_sprites_.find(general); found != general_sprites_.end()) return found->second;
    QImage picture;
    const npc_editor_models_t m = npc_models();
    if (const auto sprite = find_npc_sprite(m, true, general))
        picture = npc_sprite_image(m, sprite->frames[0], sprite->palette_key);
    return general_sprites_.emplace(general, picture).first->second;
}

void map_object_layer_t::paint_npcs(QPainter& p, int x, int y, const nes::map_coord_t& c) {
    const auto at = npc_positions_.find(c);
    if (at == npc_positions_.end()) return;
    // Every entry at the cell is drawn at the same pixel in set order, so later maps and numbers
    // cover earlier ones.
    for (const npc_entry_t& e : at->second) {
        if (e.is_general) {
            p.drawImage(x, y, general_sprite(e.role));
            continue;
        }
        const nes::npc_t* npc = npcs_->get(e.map, e.number);
        // A shop NPC uses frame shop_kind - 1, so shop_kind 3 gives frame 2. Any other NPC, or a
        // missing one, uses frame 0.
        const int frame = npc && npc->shop_kind != 0 ? npc->shop_kind - 1 : 0;
        p.drawImage(x, y, villager_sprite(e.role, frame));
    }
}

void map_object_layer_t::paint_jump(QPainter& p, int x, int y, const nes::map_coord_t& c) {
    const auto at = jump_positions_.find(c);
    if (at == jump_positions_.end()) return;
    p.drawImage(x, y, at->second.kind == jump_entry_t::start ? enter_marker_ : exit_marker_);
}

// ---------------------------------------------------------------- commands

bool map_object_layer_t::edit_npc_at(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) {
    // Only the first NPC at the cell is opened. `map` is passed to the editor only and does not
    // choose the NPC.
    const std::optional<map_npc_ref_t> first = npc_at(c);
    if (!first) return false;
    nes::npc_t* npc = npcs_->get(first->map, first->number);
    if (!npc) return false;
    NPCInfoDlg dlg(npc_models(), *npc, map, owner);
    dlg.DoModal();
    // A pick lands in the NPC even when the editor is cancelled: follow it.
    unregister_npc(first->map, first->number);
    register_npc(first->map, first->number);
    return true;
}

void map_object_layer_t::add_npc(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) {
    // Checked before the editor opens, so the user types nothing that then has to be thrown away.
    if (npcs_->free_slots() <= 0) {
        framework::ui().message(owner, QString::fromUtf8(res::npc_no_free_slot));
        return;
    }
    nes::npc_t npc;
    // The NPC starts at the clicked cell. Registration uses whatever coordinate the editor leaves
    // in it.
    npc.coord = c;
    NPCInfoDlg dlg(npc_models(), npc, map, owner);
    if (dlg.DoModal() != framework::IDOK) return;
    // The table can still refuse the insert after the editor closes, so the result is checked
    // again here.
    const std::optional<int> number = npcs_->insert(map, npc);
    if (!number) {
        framework::ui().message(owner, QString::fromUtf8(res::npc_no_free_slot));
        return;
    }
    register_npc(map, *number);
}

void map_object_layer_t::move_npc(std::uint8_t map, int number, const nes::map_coord_t& c) {
    nes::npc_t* npc = npcs_->get(map, number);
    if (!npc || npc->coord == c) return;
    // The move is tested on a copy, so a refused move leaves the table and the index exactly as
    // they were.
    nes::npc_t moved = *npc;
    moved.coord = c;
    if (moved.ends_list()) return;
    unregister_npc(map, number);
    npc->coord = c;
    register_npc(map, number);
}

void map_object_layer_t::delete_npc(std::uint8_t map, int number) {
    if (!npcs_->get(map, number)) return;
    // Must run before `erase`, because `maps_of` finds the NPC's maps by looking it up through the
    // table.
    unregister_npc(map, number);
    npcs_->erase(map, number);
}

bool map_object_layer_t::edit_jump_at(QWidget* owner, const nes::map_coord_t& c) {
    const auto at = jump_positions_.find(c);
    if (at == jump_positions_.end()) return false;
    // Copied out because `unregister_jump` erases the map node that `at` refers to. The copy also
    // keeps the shared jump alive through the rebuild.
    const jump_entry_t entry = at->second;
    JumpInfoDlg dlg(map_, static_cast<std::uint8_t>(entry.table), *entry.jump, owner);
    dlg.DoModal();
    // Picks land in the jump whatever the editor ends with: the markers follow.
    unregister_jump(entry.jump);
    register_jump(entry.table, entry.jump);
    return true;
}

bool map_object_layer_t::add_jump(QWidget* owner, int table, const nes::map_coord_t& start,
                                  const nes::map_coord_t& destination) {
    if (jumps_->free_slots(table) <= 0) {
        framework::ui().message(owner, QString::fromUtf8(JumpDlg::no_room));
        return false;
    }
    // Both ends come from the caller, and the editor may still change them before `register_jump`
    // reads them.
    auto jump = std::make_shared<nes::jump_t>();
    jump->start = start;
    jump->destination = destination;
    JumpInfoDlg dlg(map_, static_cast<std::uint8_t>(table), *jump, owner);
    // A cancelled editor leaves both the table and the markers untouched.
    if (dlg.DoModal() != framework::IDOK) return false;
    register_jump(table, jump);
    jumps_->add(table, jump);
    return true;
}

void map_object_layer_t::delete_jump(const nes::map_coord_t& c) {
    const auto at = jump_positions_.find(c);
    if (at == jump_positions_.end()) return;
    // Copied for the same reason as in `edit_jump_at`. Both of this jump's markers go, and then
    // the table drops the same pointer.
    const jump_entry_t entry = at->second;
    unregister_jump(entry.jump);
    jumps_->erase(entry.table, entry.jump);
}

// ---------------------------------------------------------------- saving

namespace {

// What the editor says when the NPC table refuses; empty when it saves.
QString npc_refusal(nes::npc_table_t::save_result r) {
    switch (r) {
    case nes::npc_table_t::save_result::saved: break;
    case nes::npc_table_t::save_result::does_not_fit: return QString::fromUtf8(res::npc_data_too_big);
    case nes::npc_table_t::save_result::ends_list: return QString::fromUtf8(res::npc_villager_ends_list);
    }
    return {};
}

QString jump_refusal(nes::jump_table_t::save_result r) {
    // A null text from `JumpDlg::refusal` becomes an empty string, which `first_refusal` treats as
    // success.
    const char* text = JumpDlg::refusal(r);
    return text ? QString::fromUtf8(text) : QString();
}

// The NPC table, then jump tables 0 and 1, each through `npc_step` or
// `jump_step`; the first that refuses stops the run and gives its message.
template <class NpcStep, class JumpStep>
QString first_refusal(NpcStep npc_step, JumpStep jump_step) {
    // The NPC table's message comes first. A jump table is only reached when every table before it
    // has passed.
    if (QString refusal = npc_refusal(npc_step()); !refusal.isEmpty()) return refusal;
    for (int t = 0; t < nes::jump_table_t::table_count; ++t)
        if (QString refusal = jump_refusal(jump_step(t)); !refusal.isEmpty()) return refusal;
    return {};
}

} // namespace

QString map_object_layer_t::check_save() const {
    // Runs the checks without writing anything into the image.
    return first_refusal([this] { return npcs_->check_save(); }, [this](int t) { return jumps_->check_save(t); });
}

QString map_object_layer_t::save() {
    // Writes the tables in the same order as `check_save`. A refusal here stops the run, and the
    // tables already written stay written.
    return first_refusal([this] { return npcs_->save(); }, [this](int t) { return jumps_->save(t); });
}

std::unique_ptr<map_object_layer_base_t> make_map_object_layer(nes::rom_t& image, nes::text_codec_t& codec,
                                                               nes::talk_texts_t* talks, nes::glyph_font_t& talk_font,
                                                               nes::palette_store_t& palettes,
                                                               nes::map_layouts_t& layouts) {
    // Exceptions from the layer's constructor, which reads the tables, pass through to the caller.
    return std::make_unique<map_object_layer_t>(treasure_map_t{image, codec, talks, talk_font, palettes, layouts});
}
