/*
 * Decodes every battle-model tile once, walking the regions in order from area_begin, so a tile's
 * offset follows from the tiles before it. Each tile keeps two copies: set changes only the edited
 * one, and save writes a tile while the two differ, then makes them equal.
 */
#include "records/hero_model_cache.h"

#include "core/rom.h"

namespace nes {

namespace {
// get returns a reference, so a missing key needs an object that outlives the call.
const tile_image_t no_tile;
} // namespace

hero_model_cache_t::hero_model_cache_t(rom_t& image) : rom(&image) {
    rom->require(area_begin, area_end - area_begin, "battle models");
    std::size_t offset = area_begin;
    for (const auto& region : hero_model_regions) {
        for (std::uint16_t i = 0; i < region.tiles; ++i, offset += tile_bytes) {
            tile_image_t pixels = to_tile_image(decode_tile(rom->span(offset, tile_bytes)));
            tiles_[{region.bank, region.page, i}] = {offset, pixels, pixels};
        }
    }
}

const tile_image_t& hero_model_cache_t::get(std::uint8_t bank, std::uint8_t page, std::uint16_t index) const {
    auto it = tiles_.find({bank, page, index});
    return it == tiles_.end() ? no_tile : it->second.pixels;
}

bool hero_model_cache_t::set(std::uint8_t bank, std::uint8_t page, std::uint16_t index, const tile_image_t& pixels) {
    auto it = tiles_.find({bank, page, index});
    if (it == tiles_.end() || !holds_pixels(pixels)) return false;
    it->second.pixels = pixels;
    return true;
}

bool hero_model_cache_t::save() {
    bool wrote_font = false;
    for (auto& [key, tile] : tiles_) {
        if (tile.pixels == tile.stored) continue;
        // A failed write leaves stored unchanged, so the tile is tried again on the next save.
        if (!write_tile(*rom, tile.offset, tile.pixels)) continue;
        tile.stored = tile.pixels;
        if (tile.offset >= battle_font_begin && tile.offset < battle_font_end) wrote_font = true;
    }
    return wrote_font;
}

std::size_t hero_model_cache_t::offset_of(const hero_model_key_t& key) const {
    auto it = tiles_.find(key);
    return it == tiles_.end() ? 0 : it->second.offset;
}

} // namespace nes
