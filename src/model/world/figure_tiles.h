#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "world/tile_image.h"

namespace nes {

class rom_t;

// A figure's six tile slots: slots 0-2 the upper row, 3-5 the lower row,
// left to right. A slot holds a tile number of the figure's bank.
using figure_slots_t = std::array<std::uint8_t, 6>;
// A slot holding this shows nothing.
inline constexpr std::uint8_t empty_figure_slot = 0xFF;
inline constexpr figure_slots_t empty_figure_slots{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// The six tile images of a figure, in slot order.
using figure_images_t = std::array<tile_image_t, 6>;

// The tiles the death figures are laid out from: two banks of 256 tiles. A
// document member; the image sees changes only through `save`.
class figure_tiles_t {
public:
    static constexpr std::size_t area_begin = 0x16010;
    static constexpr std::size_t bank_count = 2;
    static constexpr std::size_t bank_tiles = 256;
    static constexpr std::size_t area_end = area_begin + bank_count * bank_tiles * tile_bytes;

    // Decodes both banks. Throws nes::image_error, before reading anything,
    // when the image ends inside them.
    explicit figure_tiles_t(rom_t& image);
    explicit figure_tiles_t(rom_t* image) : figure_tiles_t(*image) {}

    // The image of each slot's tile; an empty image for an empty slot (and
    // for every slot of a bank that does not exist).
    figure_images_t get_tiles(std::uint8_t bank, const figure_slots_t& slots) const;
    // Stores each image into its slot's tile. Empty slots, images that do not
    // hold 64 values and banks that do not exist are passed over.
    void set_tiles(std::uint8_t bank, const figure_slots_t& slots, const figure_images_t& images);
    // Stores one tile; false, changing nothing, for a bank that does not
    // exist or an image that does not hold 64 values.
    bool set_tile(std::uint8_t bank, std::uint8_t index, const tile_image_t& image);

    const tile_image_t& tile(std::uint8_t bank, std::uint8_t index) const;
    static constexpr std::size_t tile_offset(std::size_t bank, std::uint8_t index) {
        return area_begin + (bank * bank_tiles + index) * tile_bytes;
    }

    // Writes every tile back where it was read; unchanged tiles leave their
    // bytes as they were.
    void save();

    rom_t* rom = nullptr;

private:
    std::array<std::array<tile_image_t, bank_tiles>, bank_count> banks_;
};

} // namespace nes
