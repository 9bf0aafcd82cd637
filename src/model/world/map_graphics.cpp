/*
 * Builds the root for drawing maps. The constructor reads every map's kind byte once. Map ids then
 * resolve through kinds to chip banks, and through palettes to rendered element pictures. These
 * are cached under the bank, the group and all sixteen colours. Cached pictures are never compared
 * with the tile sets, so after chips, parts or elements change, drop_cached or
 * rebuild_element_images has to run.
 */
#include "world/map_graphics.h"

#include <cstdio>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "core/rom.h"
#include "world/map_graphics_error.h"
#include "world/map_graphics_params.h"
#include "world/tileset_groups.h"

namespace nes {

namespace {

// These maps draw with a fixed bank whatever their kind byte says.
constexpr std::pair<std::uint8_t, std::uint8_t> kind_overrides[] = {{1, 0x80}, {42, 0x84}, {62, 0x84}};

// Formats up to two numbers into a 128-byte buffer, cutting longer messages, then throws. Because
// it never returns, callers need no return after it.
[[noreturn]] void fail(const char* format, unsigned a, unsigned b = 0) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b);
    throw map_graphics_error(buf);
}

} // namespace

map_graphics_t::map_graphics_t(rom_t& image) : rom(&image), tilesets(image) {
    auto bytes = image.span(kind_offset, map_count);
    // Only map ids 0 to map_count-1 get an entry, so kind and find_chip_bank treat any other id as
    // missing.
    for (std::size_t m = 0; m < map_count; ++m) kinds[static_cast<std::uint8_t>(m)] = bytes[m];
    // This runs after the read, so these ids take the fixed bytes: 0x80 gives chip bank 0, and
    // 0x84 gives bank 4.
    for (auto [map_id, kind] : kind_overrides) kinds[map_id] = kind;
}

map_graphics_t::map_graphics_t(rom_t& image, map_palette_source_t palettes, color_lookup_t colors)
    : map_graphics_t(image) {
    palette_source = std::move(palettes);
    color_lookup = std::move(colors);
}

std::uint8_t map_graphics_t::kind(std::uint8_t map_id) const {
    auto it = kinds.find(map_id);
    if (it == kinds.end()) fail("map 0x%02X does not exist", map_id);
    return it->second;
}

std::optional<std::uint8_t> map_graphics_t::find_chip_bank(std::uint8_t map_id) const {
    auto it = kinds.find(map_id);
    if (it == kinds.end()) return std::nullopt;
    // Kind 0x84 gives bank 4, and kind 0x91 gives bank 0x11.
    std::uint8_t bank = kind_chip_bank(it->second);
    if (bank >= map_tilesets_t::chip_bank_count) return std::nullopt;
    return bank;
}

std::uint8_t map_graphics_t::get_chip_bank(std::uint8_t map_id) const {
    // Looked up first, so a missing map throws its own message rather than the bank message.
    std::uint8_t k = kind(map_id);
    if (auto bank = find_chip_bank(map_id)) return *bank;
    fail("map 0x%02X: kind byte 0x%02X names no chip bank", map_id, k);
}

map_palette_t map_graphics_t::palette_of(std::uint8_t map_id) const {
    std::vector<std::uint8_t> indices;
    // Without a source the index list stays empty.
    if (palette_source) indices = palette_source(map_id);
    return make_map_palette(map_id, indices, color_lookup);
}

const element_images_t& map_graphics_t::get_element_images(std::uint8_t map_id, std::uint8_t chip_bank,
                                                           std::uint16_t layout_id, const map_palette_t& palette) {
    element_cache_key_t key{chip_bank, get_tileset_group(layout_id, map_id), palette.colors};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Render before inserting, so a failure leaves no half-made entry.
    auto images = tilesets.render_elements(key.chip_bank, key.group, palette);
    return cache.emplace(key, std::move(images)).first->second;
}

const element_images_t& map_graphics_t::get_element_images(std::uint8_t map_id) {
    // Checked here because the call's arguments index map_graphics_params by map id, in no fixed
    // order.
    if (map_id >= map_count) fail("map 0x%02X does not exist", map_id);
    return get_element_images(map_id, get_chip_bank(map_id), map_graphics_params[map_id].layout_id, palette_of(map_id));
}

const element_images_t& map_graphics_t::rebuild_element_images(std::uint8_t chip_bank, std::uint8_t group,
                                                               const map_palette_t& palette) {
    auto images = tilesets.render_elements(chip_bank, group, palette);
    // The entry is inserted only after rendering succeeds, so a throw leaves the old entry in
    // place.
    auto& entry = cache[element_cache_key_t{chip_bank, group, palette.colors}];
    entry = std::move(images);
    return entry;
}

void map_graphics_t::drop_cached(std::uint8_t chip_bank, std::uint8_t group) {
    // A match on either field drops the entry, so other groups drawn with this bank also render
    // again.
    std::erase_if(cache, [&](const auto& entry) {
        return entry.first.chip_bank == chip_bank || entry.first.group == group;
    });
}

std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image) { return std::make_unique<map_graphics_t>(image); }

std::unique_ptr<map_graphics_t> make_map_graphics(rom_t* image) { return make_map_graphics(*image); }

std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image, map_palette_source_t palettes, color_lookup_t colors) {
    return std::make_unique<map_graphics_t>(image, std::move(palettes), std::move(colors));
}

std::unique_ptr<map_graphics_t> make_map_graphics(rom_t& image, const palette_store_t& palettes) {
    return make_map_graphics(
        image,
        [&palettes](std::uint8_t map_id) {
            // The lambda holds the store by reference and copies the group out on every palette
            // lookup.
            const palette_group_t group = palettes.get_palette_group(map_id);
            return std::vector<std::uint8_t>(group.begin(), group.end());
        },
        [](std::uint8_t index) { return index_color(index); });
}

} // namespace nes
