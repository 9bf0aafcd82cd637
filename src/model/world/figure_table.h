#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "world/figure_tiles.h"

namespace nes {

class rom_t;

// One death figure laid out: 8 bytes, the layout kind, the tile bank and the
// six slots.
struct figure_entry_t {
    std::uint8_t kind = 0;
    std::uint8_t bank = 0;
    figure_slots_t tile_slots{};
    friend bool operator==(const figure_entry_t&, const figure_entry_t&) = default;
};

// The six slots of layout `kind` from base tile `base` (tile numbers wrap at
// 8 bits):
//   0: a, a+1, -, a+2, a+3, a+4      2: -, a, a+1, a+2, a+3, a+4
//   6: -, a, -, a+1, a+2, a+3        8: -, -, a, a+1, a+2, a+3
//  10: -, -, -, a, a+1, a+2
// Any other kind puts a, a+1, a+2 in the lower row and keeps the upper row of
// `previous`, which is all empty for a new figure: tiles of the bank that no
// layout gave this figure are then neither shown nor overwritten.
figure_slots_t expand_figure_layout(std::uint8_t base, std::uint8_t kind,
                                    const figure_slots_t& previous = empty_figure_slots);

// The lowest tile a figure shows (its base when laid out again), or nothing
// when every slot is empty.
std::optional<std::uint8_t> lowest_figure_slot(const figure_slots_t& slots);

// The 112 death figures, laid out from their base tile and layout kind. The
// table only reads the figure bytes: the general editor writes a changed
// layout kind itself, at kind_offset.
class figure_table_t {
public:
    static constexpr std::size_t figure_count = 112;
    static constexpr std::size_t figure_base = 0x530D6;  // base tile, then layout kind, per figure
    static constexpr std::size_t figure_bytes = 2;
    // Figures from this number on take their tiles from bank 1.
    static constexpr std::size_t first_bank1_figure = 56;

    static constexpr std::size_t base_offset(std::size_t figure) { return figure_base + figure * figure_bytes; }
    static constexpr std::size_t kind_offset(std::size_t figure) { return base_offset(figure) + 1; }

    // Builds the 112 entries. Throws nes::image_error, before reading, when
    // the image lacks the figure bytes.
    figure_table_t(rom_t& image, const figure_tiles_t& tiles);

    // Figure n's entry; all zeros for a number of 112 or more.
    figure_entry_t get(std::size_t figure) const;
    // The six tile images of an entry, from its bank.
    figure_images_t get_tiles(const figure_entry_t& entry) const;

    rom_t* rom = nullptr;
    const figure_tiles_t* tiles = nullptr;

private:
    std::array<figure_entry_t, figure_count> entries_{};
};

} // namespace nes
