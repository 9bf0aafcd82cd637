#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "core/picture.h"

namespace nes {

// What the element renderer draws with: four palettes of four colours
// (palette p at entries 4p to 4p + 3) and the number of the palette set they
// came from.
struct map_palette_t {
    std::uint8_t set = 0;
    std::array<colorref, 16> colors{};

    friend bool operator==(const map_palette_t&, const map_palette_t&) = default;
};

// Turns an NES colour index into its colour (the master palette).
using color_lookup_t = std::function<colorref(std::uint8_t)>;

// The index that stands for black wherever a set has no colour.
inline constexpr std::uint8_t map_palette_black = 0x40;

// The colours of the first 16 indices. Indices missing from a short set, and
// any index of 0x40 or more, draw black whatever the lookup says.
map_palette_t make_map_palette(std::uint8_t set, std::span<const std::uint8_t> indices,
                               const color_lookup_t& lookup);
// The same through a colour table (index -> colour); indices past the table
// draw black too.
map_palette_t make_map_palette(std::uint8_t set, std::span<const std::uint8_t> indices,
                               std::span<const colorref> table);

} // namespace nes
