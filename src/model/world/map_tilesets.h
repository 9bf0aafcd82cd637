#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/picture.h"
#include "world/map_block.h"
#include "world/map_chip.h"
#include "world/map_palette.h"
#include "world/map_parts.h"

namespace nes {

class rom_t;

// 256 rendered 32x32 elements, index = element number.
using picture_bank_t = std::vector<picture_ptr>;
// Element bank A first, then bank B.
using element_images_t = std::pair<picture_bank_t, picture_bank_t>;

// Draws one element: its four parts at the four quarters, each part's four
// chips in the part's palette, and the white jump mark where a part has one.
picture_ptr render_element(const map_block_t::element_t& element, const map_parts_t& parts,
                           const std::array<colorref, 16>& colors);
// Draws one part alone, 16x16 on black, as an element shows it.
picture_ptr render_part(const map_parts_t::info_t& part, const std::array<colorref, 16>& colors);

// The chip banks and tile-set groups of the image.
class map_tilesets_t {
public:
    static constexpr std::size_t chip_bank_count = 21;
    static constexpr std::size_t chip_bank_base = 0x20010;
    static constexpr std::size_t chip_bank_size = 0x800;
    static constexpr std::uint8_t first_code = 0x80;
    static constexpr std::uint8_t last_code = 0xFF;
    static constexpr std::size_t element_bank_b = 0x400;
    static constexpr std::size_t part_tables = 0x800;
    static constexpr std::size_t group_size = 0xD00;

    // Reads the 21 chip banks once. Throws nes::image_error when the chip
    // banks or a group lie past the image.
    explicit map_tilesets_t(rom_t& image);
    explicit map_tilesets_t(rom_t* image);

    // The chip bank (0-20) shared by every part made from it; any other
    // number throws nes::map_graphics_error.
    std::shared_ptr<map_chip_t> chip_bank(std::uint8_t bank) const;

    // Fresh from the image: the group's parts with tiles of the chip bank,
    // and its element bank (0 = A, 1 = B). A chip bank, group or element bank
    // that does not exist throws nes::map_graphics_error.
    std::shared_ptr<map_parts_t> make_parts(std::uint8_t chip_bank, std::uint8_t group) const;
    std::shared_ptr<map_block_t> make_elements(std::uint8_t group, std::uint8_t bank) const;

    // Both element banks of a group drawn with one chip bank and palette.
    element_images_t render_elements(std::uint8_t chip_bank, std::uint8_t group, const map_palette_t& palette) const;

    rom_t* rom;
    std::map<std::uint8_t, std::shared_ptr<map_chip_t>> chips;
    // Group -> file offset of its part tables, and of its element bank A.
    std::map<std::uint8_t, std::size_t> part_offsets;
    std::map<std::uint8_t, std::size_t> element_offsets;
};

} // namespace nes
