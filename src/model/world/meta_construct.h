#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/palette_store.h"
#include "core/picture.h"
#include "world/map_block.h"
#include "world/map_chip.h"
#include "world/map_parts.h"

namespace nes {

class map_graphics_t;

// What the graphic composer edits: the chips of one chip bank, the parts of
// one tile-set group, one element bank of that group and the 16 colours of a
// palette. Everything is a copy until `apply`; in particular the chips are
// tiles of the composer's own, so a chip changed and never applied reaches
// neither the map editor's root nor the image.
class meta_construct_t {
public:
    static constexpr std::size_t chip_count = 128;
    static constexpr std::uint8_t first_code = 0x80;

    // The map's chip bank, group and palette set stay those of the opening.
    // Reads the chosen bank, group and element bank A, and the colours of the
    // palette set.
    meta_construct_t(map_graphics_t& root, palette_store_t& palettes, std::uint8_t chip_bank, std::uint8_t group,
                     std::uint8_t palette_set);

    // The colour indices of the first group of a palette set.
    void load_colors(std::uint8_t set);
    // Reads the parts and elements afresh, so their edits not applied are
    // gone. The chips of a bank shown before come back as the composer left
    // them: an imported chip waits for the "应用" of its own bank and is lost
    // only with the composer.
    void reload(std::uint8_t chip_bank, std::uint8_t group, std::uint8_t element_bank);

    // The colours of the 16 indices (palette p at 4p..4p + 3), and palette A.
    std::array<colorref, 16> colors() const;
    std::array<colorref, 4> palette_a() const;

    // Chip 0-127 (tile code 0x80 + index); an empty tile for one not held.
    const chip_tile_t& chip(std::size_t index) const;
    // Replaces a chip's 64 pixel values; anything but 64 values is ignored.
    void set_chip(std::size_t index, const std::vector<std::uint8_t>& pixels);

    // Type and chips leave the attribute as it is; a palette choice makes the
    // attribute that palette, its bits 2-3 cleared.
    void set_part_type(std::uint8_t part, std::uint8_t type);
    void set_part_chip(std::uint8_t part, std::size_t corner, std::uint8_t code);
    void set_part_palette(std::uint8_t part, std::uint8_t palette);

    // The 256 parts drawn 16x16 with the composer's chips and colours.
    std::vector<picture_ptr> render_parts() const;

    // Writes the chosen chip bank (all 128 tiles, also into the root), the
    // group's parts (untouched attribute bytes as read), the element bank and
    // the colours into the palette set of the opening; then the root forgets
    // its pictures of that chip bank and group.
    void apply();

    // What the map editor is asked to redraw: the opening chip bank, group
    // and palette set, as ((bank << 8 | group) << 8 | set) << 8.
    std::uint32_t rebuild_request() const;

    const std::uint8_t opening_chip_bank;
    const std::uint8_t opening_group;
    const std::uint8_t opening_palette_set;

    std::uint8_t chip_bank = 0;
    std::uint8_t group = 0;
    std::uint8_t element_bank = 0;
    palette_group_t indices{};
    // Code -> the composer's own tile.
    std::map<std::uint8_t, chip_tile_ptr> chip_tiles;
    std::array<map_parts_t::info_t, 256> parts{};
    std::array<map_block_t::element_t, 256> elements{};

private:
    chip_tile_ptr tile_of(std::uint8_t code) const;

    map_graphics_t* root_;
    palette_store_t* palettes_;
    // The composer's own chips of every bank it has left, by bank.
    std::map<std::uint8_t, std::map<std::uint8_t, chip_tile_ptr>> left_banks_;
};

} // namespace nes
