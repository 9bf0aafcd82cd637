#pragma once
#include <QImage>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "world/jump_table.h"
#include "world/map_object_layer_base.h"
#include "world/npc_editor_models.h"
#include "world/treasure_map.h"

namespace nes {
class hero_table_t;
class npc_table_t;
class sprite_frames_t;
class sprite_model_table_t;
class sprite_tiles_t;
} // namespace nes

// An NPC standing at a coordinate: the map whose list holds it, its number
// there, and what it is drawn as.
struct npc_entry_t {
    std::uint8_t map = 0;
    int number = 0;
    std::uint8_t role = 0;
    bool is_general = false;
    // One entry per NPC and map at a coordinate, lowest map first, then number.
    friend bool operator<(const npc_entry_t& a, const npc_entry_t& b) {
        return std::tie(a.map, a.number) < std::tie(b.map, b.number);
    }
};

// One end of a jump at a coordinate: its table, the map it leads to (start
// markers only), the jump, and which end it is.
struct jump_entry_t {
    enum kind_t { start = 0, destination = 1 };
    int table = 0;
    std::uint8_t map = 0;
    nes::jump_table_t::jump_ptr jump;
    kind_t kind = start;
};

// The map editor's NPCs and jumps, from private tables read when the editor
// opens. Coordinates carry no map: maps that share a layout share their
// coordinates, so their NPCs and jump ends show together. The tables change
// in memory only; the editor's apply writes them.
class map_object_layer_t : public map_object_layer_base_t {
public:
    // Reads the generals, NPCs, jumps and walking sprites (nes::image_error
    // when the image is too short for them).
    explicit map_object_layer_t(const treasure_map_t& map);
    ~map_object_layer_t() override;

    std::optional<map_npc_ref_t> npc_at(const nes::map_coord_t& c) const override;
    bool jump_at(const nes::map_coord_t& c) const override;
    map_jump_end_t jump_kind_at(const nes::map_coord_t& c) const override;

    void paint_npcs(QPainter& p, int x, int y, const nes::map_coord_t& c) override;
    void paint_jump(QPainter& p, int x, int y, const nes::map_coord_t& c) override;

    bool edit_npc_at(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) override;
    void add_npc(QWidget* owner, std::uint8_t map, const nes::map_coord_t& c) override;
    // Leaves the NPC where it is when the move would make its record end
    // its list (a villager of talk group 7 at cell y 15).
    void move_npc(std::uint8_t map, int number, const nes::map_coord_t& c) override;
    void delete_npc(std::uint8_t map, int number) override;
    bool edit_jump_at(QWidget* owner, const nes::map_coord_t& c) override;
    bool add_jump(QWidget* owner, int table, const nes::map_coord_t& start,
                  const nes::map_coord_t& destination) override;
    void delete_jump(const nes::map_coord_t& c) override;

    QString check_save() const override;
    QString save() override;

    nes::npc_table_t& npcs() { return *npcs_; }
    nes::jump_table_t& jumps() { return *jumps_; }
    // The entries at a coordinate, in drawing order (empty for none).
    std::vector<npc_entry_t> npcs_at(const nes::map_coord_t& c) const;

    // Role 0x5F walks as model 0x5E.
    static std::uint8_t villager_model(std::uint8_t role) { return role == 0x5F ? 0x5E : role; }

private:
    npc_editor_models_t npc_models() const;
    // Every map whose list holds the NPC (maps may keep one list).
    std::vector<std::uint8_t> maps_of(std::uint8_t map, int number) const;
    void register_npc(std::uint8_t map, int number);
    void unregister_npc(std::uint8_t map, int number);
    void register_jump(int table, const nes::jump_table_t::jump_ptr& jump);
    void unregister_jump(const nes::jump_table_t::jump_ptr& jump);
    const QImage& villager_sprite(std::uint8_t role, int frame);
    const QImage& general_sprite(std::uint8_t general);

    treasure_map_t map_;
    std::unique_ptr<nes::hero_table_t> generals_;
    std::unique_ptr<nes::npc_table_t> npcs_;
    std::unique_ptr<nes::jump_table_t> jumps_;
    std::unique_ptr<nes::sprite_tiles_t> sprite_tiles_;
    std::unique_ptr<nes::sprite_frames_t> sprite_frames_;
    std::unique_ptr<nes::sprite_model_table_t> sprite_models_;
    std::map<nes::map_coord_t, std::set<npc_entry_t>> npc_positions_;
    std::map<nes::map_coord_t, jump_entry_t> jump_positions_;
    // Built on first use and kept while the layer lives.
    std::map<int, QImage> villager_sprites_;  // role x 256 + frame
    std::map<int, QImage> general_sprites_;   // general number
    QImage enter_marker_;
    QImage exit_marker_;
};
