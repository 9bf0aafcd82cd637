/*
 * Keeps decoded copies of the two 256-tile figure banks: the constructor decodes every tile once,
 * the getters and setters work on those copies by bank and slot, and save encodes all 512 back to
 * the offsets they came from.
 */
#include "world/figure_tiles.h"

#include "core/rom.h"

namespace nes {

figure_tiles_t::figure_tiles_t(rom_t& image) : rom(&image) {
    // The whole area is required before any tile is decoded, so a short image fails before
    // anything is read.
    image.require(area_begin, area_end - area_begin, "figure tiles");
    for (std::size_t b = 0; b < bank_count; ++b)
        for (std::size_t t = 0; t < bank_tiles; ++t)
            banks_[b][t] =
                to_tile_image(decode_tile(image.span(tile_offset(b, static_cast<std::uint8_t>(t)), tile_bytes)));
}

const tile_image_t& figure_tiles_t::tile(std::uint8_t bank, std::uint8_t index) const {
    static const tile_image_t empty;
    // An 8-bit index can only be 0-255, which every bank holds, so only the bank needs checking.
    return bank < bank_count ? banks_[bank][index] : empty;
}

figure_images_t figure_tiles_t::get_tiles(std::uint8_t bank, const figure_slots_t& slots) const {
    figure_images_t images;
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k] != empty_figure_slot) images[k] = tile(bank, slots[k]);
    return images;
}

void figure_tiles_t::set_tiles(std::uint8_t bank, const figure_slots_t& slots, const figure_images_t& images) {
    for (std::size_t k = 0; k < slots.size(); ++k)
        if (slots[k] != empty_figure_slot) set_tile(bank, slots[k], images[k]);
}

bool figure_tiles_t::set_tile(std::uint8_t bank, std::uint8_t index, const tile_image_t& image) {
    // The refusal comes before the assignment, so a refused tile leaves the stored one as it was.
    if (bank >= bank_count || !holds_pixels(image)) return false;
    banks_[bank][index] = image;
    return true;
}

void figure_tiles_t::save() {
    for (std::size_t b = 0; b < bank_count; ++b)
        for (std::size_t t = 0; t < bank_tiles; ++t) {
            const auto index = static_cast<std::uint8_t>(t);
            write_tile(*rom, tile_offset(b, index), banks_[b][t]);
        }
}

} // namespace nes
