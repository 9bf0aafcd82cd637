/*
 * Builds a map palette's 16 colours from a set's NES colour indices, through either a lookup
 * function or a colour table.
 */
#include "world/map_palette.h"

namespace nes {

map_palette_t make_map_palette(std::uint8_t set, std::span<const std::uint8_t> indices,
                               const color_lookup_t& lookup) {
    map_palette_t palette;
    palette.set = set;
    for (std::size_t k = 0; k < palette.colors.size(); ++k) {
        // A set of 8 indices leaves entries 8-15 black.
        std::uint8_t index = k < indices.size() ? indices[k] : map_palette_black;
        // An empty lookup also gives black.
        palette.colors[k] = index < map_palette_black && lookup ? lookup(index) : rgb(0, 0, 0);
    }
    return palette;
}

map_palette_t make_map_palette(std::uint8_t set, std::span<const std::uint8_t> indices,
                               std::span<const colorref> table) {
    return make_map_palette(set, indices, [table](std::uint8_t index) {
        return index < table.size() ? table[index] : rgb(0, 0, 0);
    });
}

} // namespace nes
