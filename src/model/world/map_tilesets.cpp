/*
 * Reads and draws the map graphics of the image. The constructor checks that the chip-bank region
 * and every tile-set group lie inside the image, reads each chip bank once into `chips`, and
 * records the element-bank and part-table offsets of each group. make_parts and make_elements read
 * new objects from those offsets on each call, and they reject bank and group numbers that were
 * never recorded. render_elements uses one parts table to draw every element of both element
 * banks. Each element goes through render_element, which lays four parts on it through draw_part.
 */
#include "world/map_tilesets.h"

#include <cstdio>

#include "core/rom.h"
#include "world/map_graphics_error.h"
#include "world/tileset_groups.h"

namespace nes {

namespace {

// An element holds 2x2 parts and a part holds 2x2 chips, so 32 = 2 x 16 and 16 = 2 x 8.
constexpr int element_size = 32;
constexpr int part_size = 16;
constexpr int chip_size = 8;
constexpr colorref white = rgb(255, 255, 255);

// The message is cut to fit the 96-byte buffer, because snprintf truncates and does not overflow.
[[noreturn]] void fail(const char* format, unsigned value) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, value);
    throw map_graphics_error(buf);
}

void draw_part(picture_t& picture, int px, int py, const map_parts_t::info_t& part,
               const std::array<colorref, 16>& colors) {
    // The low two bits of the attribute pick one of four 4-colour palettes. For example, attribute
    // 6 gives 6 & 3 = 2, so the base is 8, and pixel value 3 is drawn with colors[11].
    std::size_t palette = static_cast<std::size_t>(part.attribute & 3) * 4;
    for (int j = 0; j < 4; ++j) {
        const auto& tile = part.tiles[static_cast<std::size_t>(j)];
        // A missing or short tile is skipped, so its 8x8 corner keeps the picture's background,
        // which the callers fill with black.
        if (!tile || tile->size() < 64) continue;
        // Corner j is placed with bit 0 as the column and j / 2 as the row, so j = 3 lands at (px
        // + 8, py + 8).
        int cx = px + (j & 1) * chip_size, cy = py + (j / 2) * chip_size;
        for (int q = 0; q < 64; ++q)
            picture.set(cx + q % 8, cy + q / 8, colors[palette + ((*tile)[static_cast<std::size_t>(q)] & 3)]);
    }
    // The mark is drawn after the chips so that it covers them. It is a 6x6 square at pixels 5-10
    // of the part.
    if (part.has_mark())
        for (int y = 5; y <= 10; ++y)
            for (int x = 5; x <= 10; ++x) picture.set(px + x, py + y, white);
}

} // namespace

picture_ptr render_element(const map_block_t::element_t& element, const map_parts_t& parts,
                           const std::array<colorref, 16>& colors) {
    auto picture = std::make_shared<picture_t>(element_size, element_size, rgb(0, 0, 0));
    // Quarter k is placed like a chip corner, scaled to 16 pixels. For example, k = 2 draws
    // element[2]'s part at (0, 16).
    for (int k = 0; k < 4; ++k)
        draw_part(*picture, (k & 1) * part_size, (k / 2) * part_size, parts.get(element[static_cast<std::size_t>(k)]),
                  colors);
    return picture;
}

picture_ptr render_part(const map_parts_t::info_t& part, const std::array<colorref, 16>& colors) {
    auto picture = std::make_shared<picture_t>(part_size, part_size, rgb(0, 0, 0));
    draw_part(*picture, 0, 0, part, colors);
    return picture;
}

map_tilesets_t::map_tilesets_t(rom_t& image) : rom(&image) {
    // All ranges are checked before any bank is read, so a short image throws before `chips` holds
    // anything.
    image.require(chip_bank_base, chip_bank_count * chip_bank_size, "map chip banks");
    for (std::size_t g = 0; g < tileset_group_count; ++g) image.require(tileset_group_bases[g], group_size, "map tile sets");
    for (std::size_t n = 0; n < chip_bank_count; ++n)
        chips[static_cast<std::uint8_t>(n)] =
            std::make_shared<map_chip_t>(image, chip_bank_base + n * chip_bank_size, first_code, last_code);
    for (std::size_t g = 0; g < tileset_group_count; ++g) {
        element_offsets[static_cast<std::uint8_t>(g)] = tileset_group_bases[g];
        part_offsets[static_cast<std::uint8_t>(g)] = tileset_group_bases[g] + part_tables;
    }
}

map_tilesets_t::map_tilesets_t(rom_t* image) : map_tilesets_t(*image) {}

std::shared_ptr<map_chip_t> map_tilesets_t::chip_bank(std::uint8_t bank) const {
    auto it = chips.find(bank);
    if (it == chips.end()) fail("chip bank %u does not exist", bank);
    return it->second;
}

std::shared_ptr<map_parts_t> map_tilesets_t::make_parts(std::uint8_t bank, std::uint8_t group) const {
    auto chip = chip_bank(bank);
    auto it = part_offsets.find(group);
    if (it == part_offsets.end()) fail("tile-set group %u does not exist", group);
    std::size_t base = it->second;
    return std::make_shared<map_parts_t>(*rom, *chip,
                                         map_parts_t::offsets_t{base, base + 0x100, base + 0x200, base + 0x300, base + 0x400});
}

std::shared_ptr<map_block_t> map_tilesets_t::make_elements(std::uint8_t group, std::uint8_t bank) const {
    auto it = element_offsets.find(group);
    if (it == element_offsets.end()) fail("tile-set group %u does not exist", group);
    // Only 0 (A) and 1 (B) exist. B lies element_bank_b bytes after A.
    if (bank > 1) fail("element bank %u does not exist", bank);
    return std::make_shared<map_block_t>(*rom, it->second + (bank ? element_bank_b : 0));
}

element_images_t map_tilesets_t::render_elements(std::uint8_t bank, std::uint8_t group,
                                                 const map_palette_t& palette) const {
    // One parts table serves both element banks, so the two banks share the same chips and
    // palette.
    auto parts = make_parts(bank, group);
    element_images_t images;
    for (int b = 0; b < 2; ++b) {
        auto& pictures = b == 0 ? images.first : images.second;
        pictures.reserve(map_block_t::element_count);
        make_elements(group, static_cast<std::uint8_t>(b))->for_each([&](const map_block_t::element_t& element) {
            pictures.push_back(render_element(element, *parts, palette.colors));
        });
    }
    return images;
}

} // namespace nes
