#pragma once
#include "world/map_object_layer_base.h"

// A layer with nothing on it: no NPC or jump stands anywhere, its commands
// change nothing and its save writes nothing. The map editor runs on it until
// the NPC and jump tables have a layer of their own.
class empty_map_object_layer_t : public map_object_layer_base_t {
public:
    std::optional<map_npc_ref_t> npc_at(const nes::map_coord_t&) const override { return std::nullopt; }
    bool jump_at(const nes::map_coord_t&) const override { return false; }
    map_jump_end_t jump_kind_at(const nes::map_coord_t&) const override { return {}; }
    void paint_npcs(QPainter&, int, int, const nes::map_coord_t&) override {}
    void paint_jump(QPainter&, int, int, const nes::map_coord_t&) override {}
    bool edit_npc_at(QWidget*, std::uint8_t, const nes::map_coord_t&) override { return false; }
    void add_npc(QWidget*, std::uint8_t, const nes::map_coord_t&) override {}
    void move_npc(std::uint8_t, int, const nes::map_coord_t&) override {}
    void delete_npc(std::uint8_t, int) override {}
    bool edit_jump_at(QWidget*, const nes::map_coord_t&) override { return false; }
    bool add_jump(QWidget*, int, const nes::map_coord_t&, const nes::map_coord_t&) override { return false; }
    void delete_jump(const nes::map_coord_t&) override {}
    QString check_save() const override { return {}; }
    void save() override {}
};
