/*
 * Assigns a map its tile-set group. A per-map override table is consulted first, then a reverse
 * index from layout id to group, built once from the group table. The checked lookup turns a miss
 * into an error that names the map and the layout.
 */
#include "world/tileset_groups.h"

#include <cstdio>
#include <string>

#include "world/map_graphics_error.h"

namespace nes {

// Group 9 lists no layouts, so only overrides lead to it. A layout listed in two groups would map
// to the higher group in the reverse index.
const std::map<std::uint8_t, std::set<std::uint16_t>> tileset_groups{
    {0, {0, 27, 28}},
    {1, {2, 3}},
    {2, {5, 8, 9}},
    {3, {10, 12, 23}},
    {4, {4, 19, 20}},
    {5, {6, 22}},
    {6, {7, 11, 13, 14, 15, 16}},
    {7, {1}},
    {8, {21}},
    {9, {}},
    {10, {17, 18}},
};

// Keyed by map id and checked before the layout, so these maps take their group whatever layout
// they use.
const std::map<std::uint8_t, std::uint8_t> tileset_group_overrides{
    {0x1B, 9}, {0x21, 2}, {0x22, 3}, {0x28, 9}, {0x30, 9}, {0x31, 9}, {0x32, 9}, {0x35, 3}, {0x3F, 3},
    {0x4F, 9}, {0x51, 8}, {0x52, 8}, {0x53, 8}, {0x57, 6}, {0x5D, 4}, {0x60, 4}, {0x61, 4},
};

// Groups follow each other every 0xD00 bytes; two of them skip ahead to the
// next free bank start, and group 10 has a place of its own.
const std::array<std::size_t, tileset_group_count> tileset_group_bases{
    0x3C010, 0x3CD10, 0x3DA10, 0x3E710, 0x40010, 0x40D10, 0x41A10, 0x42710, 0x44010, 0x44D10, 0x48010,
};

namespace {

const std::map<std::uint16_t, std::uint8_t>& group_of_layout() {
    // The static is built on the first call and reused after that. C++ initializes it once even
    // when calls come from several threads.
    static const std::map<std::uint16_t, std::uint8_t> reverse = [] {
        std::map<std::uint16_t, std::uint8_t> m;
        for (const auto& [group, layouts] : tileset_groups)
            for (auto layout : layouts) m[layout] = group;
        return m;
    }();
    return reverse;
}

} // namespace

std::optional<std::uint8_t> find_tileset_group(std::uint16_t layout_id, std::uint8_t map_id) {
    if (auto it = tileset_group_overrides.find(map_id); it != tileset_group_overrides.end()) return it->second;
    const auto& reverse = group_of_layout();
    if (auto it = reverse.find(layout_id); it != reverse.end()) return it->second;
    return std::nullopt;
}

std::uint8_t get_tileset_group(std::uint16_t layout_id, std::uint8_t map_id) {
    if (auto group = find_tileset_group(layout_id, map_id)) return *group;
    // The widest map id (two hex digits) and layout id (five decimal digits) fit comfortably in
    // this buffer. `snprintf` would truncate rather than overflow.
    char buf[96];
    std::snprintf(buf, sizeof buf, "map 0x%02X: layout id %u belongs to no tile-set group", map_id, layout_id);
    throw map_graphics_error(buf);
}

} // namespace nes
