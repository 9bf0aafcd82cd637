#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/picture.h"

namespace nes {

// The console's 64 colours as 0x00BBGGRR values, plus entry 64: black, which
// stands for every index of 64 or more. The ten blacks are kept as distinct
// near-blacks so each one maps back to its own index.
inline constexpr std::size_t master_palette_size = 65;
inline constexpr std::uint8_t black_index = 0x40;
extern const std::array<colorref, master_palette_size> master_palette;

// The colour an index shows; any index of 64 or more gives black.
colorref index_color(unsigned index);

// The index whose colour this is; for the grey held by two entries the
// higher one (0x2D). Any other colour, black included, gives 0.
std::uint8_t color_to_index(colorref color);

// 16 indices (four palettes of four) to their colours. Fewer than 16 indices
// leave the rest black.
std::array<colorref, 16> palette_to_colors(std::span<const std::uint8_t> indices);
std::array<colorref, 16> palette_to_colors(const std::array<std::uint8_t, 16>& indices);

// The shared 64-colour palette every colour picker offers: the master palette
// without its black sentinel, as a logical palette (version 0x300, one
// red/green/blue/flags entry per colour, flags 0).
struct palette_entry_t {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};

struct nes_cpalette_t {
    static constexpr std::size_t size = 64;
    std::uint16_t version = 0x300;
    std::array<palette_entry_t, size> entries{};
};

// Builds the palette from the master palette.
nes_cpalette_t init_nes_cpalette();
// The one shared palette, built on first use and kept for the program's life.
const nes_cpalette_t& get_nes_cpalette();

} // namespace nes

// The program calls these by their plain names.
using nes::get_nes_cpalette;
using nes::init_nes_cpalette;
