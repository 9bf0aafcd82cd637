#pragma once
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "world/map_palette.h"
#include "world/map_tilesets.h"

namespace nes {

class palette_store_t;

class rom_t;

// Rendered elements depend on the chip bank, the group and every colour of
// the palette; the whole palette is part of the key so that two palettes
// never share pictures.
struct element_cache_key_t {
    std::uint8_t chip_bank = 0;
    std::uint8_t group = 0;
    std::array<colorref, 16> colors{};

    friend auto operator<=>(const element_cache_key_t&, const element_cache_key_t&) = default;
};

// Map id -> the colour indices of its palette set (the first 16 count; fewer
// draw black for the rest).
using map_palette_source_t = std::function<std::vector<std::uint8_t>(std::uint8_t map_id)>;

// The chip bank a kind byte names: the byte minus 0x80 from 0x90 up, else its
// low four bits. Bytes 0x95 and above name a bank that does not exist.
constexpr std::uint8_t kind_chip_bank(std::uint8_t kind) {
    return kind >= 0x90 ? static_cast<std::uint8_t>(kind - 0x80) : static_cast<std::uint8_t>(kind & 0x0F);
}

// Everything the map editor draws maps with: the chip banks and groups, the
// kind byte of every map, and the rendered elements, cached.
class map_graphics_t {
public:
    static constexpr std::size_t kind_offset = 0x6B770;

    // Throws nes::image_error when the image is too short for the tile sets
    // or the kind bytes.
    explicit map_graphics_t(rom_t& image);
    map_graphics_t(rom_t& image, map_palette_source_t palettes, color_lookup_t colors);

    // The kind byte of a map as the model sees it (maps 1, 42 and 62 fixed);
    // a map id from 160 up throws nes::map_graphics_error.
    std::uint8_t kind(std::uint8_t map_id) const;
    // The map's chip bank, or nothing when the map or the bank does not exist.
    std::optional<std::uint8_t> find_chip_bank(std::uint8_t map_id) const;
    // The same, but a map that cannot be drawn throws nes::map_graphics_error.
    std::uint8_t get_chip_bank(std::uint8_t map_id) const;

    std::shared_ptr<map_chip_t> chip_bank(std::uint8_t bank) const { return tilesets.chip_bank(bank); }
    std::shared_ptr<map_parts_t> make_parts(std::uint8_t chip_bank, std::uint8_t group) const {
        return tilesets.make_parts(chip_bank, group);
    }
    std::shared_ptr<map_block_t> make_elements(std::uint8_t group, std::uint8_t bank) const {
        return tilesets.make_elements(group, bank);
    }

    // The map's palette through the palette source given at construction
    // (all black without one).
    map_palette_t palette_of(std::uint8_t map_id) const;

    // The cached pictures of (chip bank, the map's group, palette), rendered
    // first when absent. A layout of no group or a chip bank that does not
    // exist throws nes::map_graphics_error and caches nothing.
    const element_images_t& get_element_images(std::uint8_t map_id, std::uint8_t chip_bank, std::uint16_t layout_id,
                                               const map_palette_t& palette);
    // The same with the map's own chip bank, layout and palette.
    const element_images_t& get_element_images(std::uint8_t map_id);
    // Renders anew (after chips, parts, elements or colours changed) and
    // replaces what the cache held.
    const element_images_t& rebuild_element_images(std::uint8_t chip_bank, std::uint8_t group,
                                                    const map_palette_t& palette);

    // Forgets every rendered entry drawn with this chip bank or this group, so
    // that maps using either render afresh at their next load.
    void drop_cached(std::uint8_t chip_bank, std::uint8_t group);

    rom_t* rom;
    map_tilesets_t tilesets;
    // Read once when the root is made; never written back.
    std::map<std::uint8_t, std::uint8_t> kinds;
    std::map<element_cache_key_t, element_images_t> cache;
    map_palette_source_t palette_source;
    color_lookup_t color_lookup;
};

std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image);
std::unique_ptr<map_graphics_t> make_map_graphics(rom_t* image);
// With the palette store's sets and the master palette behind the callbacks.
std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image, map_palette_source_t palettes,
                                                  color_lookup_t colors);
// A map's palette is the first group of the palette set of its number, drawn
// in the master palette. The store must outlive the root.
std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image, const palette_store_t& palettes);

} // namespace nes
