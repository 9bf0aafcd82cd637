/*
 * Converts between the console's colour indices and RGB values through one table of 65 colours.
 * Indices of 64 or more are clamped to the black sentinel. Reverse lookup searches only the 64
 * real entries. The logical palette handed to colour pickers is built once from the same table.
 */
#include "core/master_palette.h"

#include <algorithm>

namespace nes {

const std::array<colorref, master_palette_size> master_palette = {
    0x787878, 0xB00020, 0xB80028, 0xA01060, 0x782098, 0x3010B0, 0x0030A0, 0x004078,  // 0x00
    0x005848, 0x006838, 0x006C38, 0x406030, 0x805030, 0x020000, 0x030000, 0x010000,  // 0x08
    0xB0B0B0, 0xF86040, 0xFF4040, 0xF04090, 0xC040D8, 0x6040D8, 0x0050E0, 0x0070C0,  // 0x10
    0x008888, 0x00A050, 0x10A848, 0x68A048, 0xC09040, 0x040000, 0x050000, 0x060000,  // 0x18
    0xE8E8E8, 0xFFA060, 0xFF8050, 0xFF70A0, 0xFF60F0, 0xB060FF, 0x3078FF, 0x00A0FF,  // 0x20
    0x20D0E8, 0x00E898, 0x40F070, 0x90E070, 0xE0D060, 0x787878, 0x070000, 0x080000,  // 0x28
    0xFEFFFF, 0xFFD090, 0xFFB8A0, 0xFFB0C0, 0xFFB0E0, 0xE8B8FF, 0xB8C8FF, 0xA0D8FF,  // 0x30
    0x90F0FF, 0x80F0C8, 0xA0F0A0, 0xC8FFA0, 0xF0FFA0, 0xA0A0A0, 0x090000, 0x0A0000,  // 0x38
    0x000000,                                                                          // 0x40
};

colorref index_color(unsigned index) {
    // For example, index 0x41 and index 0xFF both read entry 0x40, the black sentinel.
    return master_palette[std::min<unsigned>(index, black_index)];
}

// Entry 0x40 is never searched, so pure black finds nothing. A result of 0 cannot tell entry 0
// apart from no match.
std::uint8_t color_to_index(colorref color) {
    // Searching down finds the higher of two equal entries first.
    for (int i = 0x3F; i >= 0; --i)
        if (master_palette[static_cast<std::size_t>(i)] == color) return static_cast<std::uint8_t>(i);
    return 0;
}

std::array<colorref, 16> palette_to_colors(std::span<const std::uint8_t> indices) {
    std::array<colorref, 16> colors;
    // Starting from black covers the case where fewer than 16 indices are given. Any indices past
    // 16 are ignored.
    colors.fill(master_palette[black_index]);
    for (std::size_t i = 0; i < colors.size() && i < indices.size(); ++i) colors[i] = index_color(indices[i]);
    return colors;
}

std::array<colorref, 16> palette_to_colors(const std::array<std::uint8_t, 16>& indices) {
    return palette_to_colors(std::span<const std::uint8_t>(indices));
}

nes_cpalette_t init_nes_cpalette() {
    nes_cpalette_t palette;
    // Only the first 64 entries are copied, so the sentinel is left out. red_of, green_of and
    // blue_of split each 0x00BBGGRR value.
    for (std::size_t i = 0; i < nes_cpalette_t::size; ++i) {
        colorref c = master_palette[i];
        palette.entries[i] = {red_of(c), green_of(c), blue_of(c), 0};
    }
    return palette;
}

const nes_cpalette_t& get_nes_cpalette() {
    // A function-local static is built on the first call, and C++ makes that initialisation happen
    // once even under concurrent first calls.
    static const nes_cpalette_t shared = init_nes_cpalette();
    return shared;
}

} // namespace nes
