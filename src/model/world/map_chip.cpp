/*
 * Decodes a run of tile codes from the image into shared pixel vectors held by code. Lookups of
 * absent codes and tiles set to null all resolve to one shared empty tile, so get never returns
 * null.
 */
#include "world/map_chip.h"

#include <stdexcept>

#include "core/rom.h"
#include "core/tile_codec.h"

namespace nes {

map_chip_t::map_chip_t(const rom_t& image, std::size_t offset, std::uint8_t first, std::uint8_t last)
    : rom_(&image), offset_(offset) {
    if (first > last) return;
    // The range is inclusive: first 0x10 and last 0x1F give 16 tiles, or 256 bytes.
    std::size_t count = static_cast<std::size_t>(last - first) + 1;
    auto bytes = image.span(offset, count * 16);
    for (std::size_t k = 0; k < count; ++k) {
        const tile_pixels_t pixels = decode_tile(bytes.subspan(k * tile_bytes, tile_bytes));
        tiles_[static_cast<std::uint8_t>(first + k)] = std::make_shared<const chip_tile_t>(pixels.begin(), pixels.end());
    }
}

map_chip_t::map_chip_t(const rom_t* image, std::size_t offset, std::uint8_t first, std::uint8_t last)
    : map_chip_t(*image, offset, first, last) {}

chip_tile_ptr map_chip_t::empty_tile() {
    // Made once, and every miss returns this same object.
    static const chip_tile_ptr empty = std::make_shared<const chip_tile_t>();
    return empty;
}

chip_tile_ptr map_chip_t::get(std::uint8_t code) const {
    auto it = tiles_.find(code);
    return it == tiles_.end() ? empty_tile() : it->second;
}

void map_chip_t::set(std::uint8_t code, chip_tile_ptr tile) {
    auto it = tiles_.find(code);
    if (it == tiles_.end()) throw std::out_of_range("invalid map<K, T> key");
    // A null tile becomes the empty tile, which keeps get from returning null.
    it->second = tile ? std::move(tile) : empty_tile();
}

void map_chip_t::for_each(const std::function<void(std::uint8_t, const chip_tile_ptr&)>& visit) const {
    for (const auto& [code, tile] : tiles_) visit(code, tile);
}

} // namespace nes
