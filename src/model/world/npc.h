#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/map_coord.h"

namespace nes {

// The shop an NPC keeps, from its movement kind and role (0: none). The
// numbers are those of the shop-kind name table.
std::uint8_t npc_shop_kind(std::uint8_t movement, std::uint8_t role);

// One non-player character placed on a map, decoded from its record of 7
// bytes, or 9 when byte 3 bit 5 says two event bytes follow.
struct npc_t {
    static constexpr std::size_t short_bytes = 7;
    static constexpr std::size_t event_bytes = 9;
    static constexpr std::uint8_t event_flag = 0x20;  // byte 3

    bool is_general = false;    // false: a villager, `role` is a walking-sprite model
    std::uint8_t role = 0;      // general number or model number
    bool flat = false;
    bool image_copy = false;
    std::uint8_t talk_group = 0;  // 0-7
    std::uint8_t talk1 = 0;
    std::uint8_t talk2 = 0;
    map_coord_t coord;
    std::uint8_t movement = 0;   // 0x0-0xF
    std::uint8_t shop_kind = 0;  // derived from movement and role
    std::uint16_t event = 0;     // 0 = none
    // The record carried the event flag. Kept, so that a record flagged over
    // event bytes 00 00 keeps its length and goes back as it was read.
    bool has_event = false;

    // Decodes a record; `bytes` holds at least its 7 bytes, 9 when flagged.
    static npc_t decode(std::span<const std::uint8_t> bytes);
    // The record's bytes, 7 or 9 of them.
    std::vector<std::uint8_t> encode() const;
    // How many bytes the record takes.
    std::size_t length() const { return has_event || event != 0 ? event_bytes : short_bytes; }
    // The record's first byte would be 0xFF, which ends a list: a villager
    // of talk group 7 at cell y 15 cannot be stored.
    bool ends_list() const { return !is_general && (talk_group & 7) == 7 && (coord.cell_y & 0x0F) == 0x0F; }
    void refresh_shop_kind() { shop_kind = npc_shop_kind(movement, role); }
};

} // namespace nes
