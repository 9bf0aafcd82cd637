#pragma once
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>

#include "world/tile_image.h"

namespace nes {

class rom_t;

// One run of battle-model tiles: the bank and page the game loads it as, and
// how many tiles it holds.
struct hero_model_region_t {
    std::uint8_t bank;
    std::uint8_t page;
    std::uint16_t tiles;
};

// The battle-model tile area, read run after run from 0x18010.
inline constexpr std::array<hero_model_region_t, 8> hero_model_regions{{
    {0x0C, 0x80, 256},
    {0x0C, 0x90, 256},
    {0x0C, 0xA0, 176},
    {0x0C, 0xAB, 112},
    {0x0C, 0xB2, 96},
    {0x0C, 0xB8, 128},
    {0x0E, 0x80, 256},
    {0x0E, 0x90, 256},
}};

// A tile of the area: its region and its index within the region.
struct hero_model_key_t {
    std::uint8_t bank = 0;
    std::uint8_t page = 0;
    std::uint16_t index = 0;
    friend auto operator<=>(const hero_model_key_t&, const hero_model_key_t&) = default;
};

// The battle-model tiles, a document member built on first need. The image
// sees changes only through `save`, and only for the tiles that changed.
class hero_model_cache_t {
public:
    static constexpr std::size_t area_begin = 0x18010;
    static constexpr std::size_t area_end = 0x1E010;
    // The plain edition's battle-name font keeps its first 64 glyphs here too.
    static constexpr std::size_t battle_font_begin = 0x1D810;
    static constexpr std::size_t battle_font_end = 0x1E010;

    // Reads every tile. Throws nes::image_error, before reading, when the
    // image ends inside the area.
    explicit hero_model_cache_t(rom_t& image);
    explicit hero_model_cache_t(rom_t* image) : hero_model_cache_t(*image) {}

    // The tile's 64 values; an empty image (shared) for a key outside the regions.
    const tile_image_t& get(std::uint8_t bank, std::uint8_t page, std::uint16_t index) const;
    // Replaces an existing tile; a missing key, or an image without 64
    // values, is ignored (false).
    bool set(std::uint8_t bank, std::uint8_t page, std::uint16_t index, const tile_image_t& pixels);

    // Writes the tiles whose values differ from those last read or written,
    // so a tile nobody changed keeps whatever the image holds now, a glyph
    // edited since the cache was built included. True when a tile of the
    // battle-font range was written: the caller then reloads that font from
    // the image, so the font's next save keeps the new tiles.
    bool save();

    // The file offset of a tile, when the key exists.
    std::size_t offset_of(const hero_model_key_t& key) const;
    std::size_t tile_count() const { return tiles_.size(); }

    rom_t* rom = nullptr;

private:
    struct held_tile_t {
        std::size_t offset = 0;
        tile_image_t pixels;
        tile_image_t stored;  // what the image held when last read or written
    };
    std::map<hero_model_key_t, held_tile_t> tiles_;
};

} // namespace nes
