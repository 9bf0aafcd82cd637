/*
 * Holds the graphic composer's working copies and writes them back. The constructor loads the
 * colours, then calls reload for element bank A. reload reads everything from the root before it
 * changes any member. When the chip bank changes, it keeps the composer's tiles of the bank it
 * leaves in left_banks_. The set_ methods change only the copies, and render_parts draws those
 * copies with the composer's own tiles. apply writes the chips, parts, elements and colours
 * through the root into the image, then drops the root's cached pictures.
 */
#include "world/meta_construct.h"

#include "core/master_palette.h"
#include "core/rom.h"
#include "core/tile_codec.h"
#include "world/map_graphics.h"
#include "world/map_tilesets.h"

namespace nes {

meta_construct_t::meta_construct_t(map_graphics_t& root, palette_store_t& palettes, std::uint8_t chip_bank_,
                                   std::uint8_t group_, std::uint8_t palette_set)
    : opening_chip_bank(chip_bank_), opening_group(group_), opening_palette_set(palette_set), root_(&root),
      palettes_(&palettes) {
    // The colours come from palette group 0 of the chosen set. reload reads chip bank, group and
    // element bank 0.
    load_colors(palette_set);
    reload(chip_bank_, group_, 0);
}

void meta_construct_t::load_colors(std::uint8_t set) { indices = palettes_->get_palette_group(set, 0); }

void meta_construct_t::reload(std::uint8_t chip_bank_, std::uint8_t group_, std::uint8_t element_bank_) {
    // Read everything before keeping anything, so a bank that does not exist
    // leaves the composer as it was.
    auto bank = root_->chip_bank(chip_bank_);
    auto read_parts = root_->make_parts(chip_bank_, group_);
    auto read_elements = root_->make_elements(group_, element_bank_);

    // Nothing but this composer's "应用" changes the root's banks while it is
    // open, so a bank left keeps its chips here, imports included.
    if (!chip_tiles.empty()) left_banks_[chip_bank] = std::move(chip_tiles);
    chip_bank = chip_bank_;
    group = group_;
    element_bank = element_bank_;
    chip_tiles.clear();
    // Coming back to a bank restores its stashed tiles and removes them from the stash, so only
    // one copy of that bank's tiles exists.
    if (auto kept = left_banks_.find(chip_bank_); kept != left_banks_.end()) {
        chip_tiles = std::move(kept->second);
        left_banks_.erase(kept);
    } else {
        bank->for_each([this](std::uint8_t code, const chip_tile_ptr& tile) {
            // Each tile is copied, so edits here never change the tiles the root shares with its
            // parts.
            chip_tiles[code] = std::make_shared<const chip_tile_t>(*tile);
        });
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        parts[i] = read_parts->get(static_cast<std::uint8_t>(i));
        // Stored parts keep only chip codes. render_parts resolves the tiles from chip_tiles when
        // it draws.
        parts[i].tiles = {};
    }
    for (std::size_t i = 0; i < elements.size(); ++i) elements[i] = read_elements->get(static_cast<std::uint8_t>(i));
}

std::array<colorref, 16> meta_construct_t::colors() const {
    std::array<colorref, 16> out{};
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = index_color(indices[k]);
    return out;
}

std::array<colorref, 4> meta_construct_t::palette_a() const {
    const auto all = colors();
    return {all[0], all[1], all[2], all[3]};
}

chip_tile_ptr meta_construct_t::tile_of(std::uint8_t code) const {
    auto it = chip_tiles.find(code);
    return it == chip_tiles.end() ? map_chip_t::empty_tile() : it->second;
}

const chip_tile_t& meta_construct_t::chip(std::size_t index) const {
    // The index wraps modulo 128. For example, index 130 reads code 0x82.
    return *tile_of(static_cast<std::uint8_t>(first_code + index % chip_count));
}

void meta_construct_t::set_chip(std::size_t index, const std::vector<std::uint8_t>& pixels) {
    if (pixels.size() != tile_pixels || index >= chip_count) return;
    auto it = chip_tiles.find(static_cast<std::uint8_t>(first_code + index));
    // Only codes already held can change. A code the bank never had stays absent.
    if (it == chip_tiles.end()) return;
    chip_tile_t tile(pixels);
    // Values are cut to two bits, so 7 is stored as 3, the range draw_part uses.
    for (auto& value : tile) value &= 3;
    it->second = std::make_shared<const chip_tile_t>(std::move(tile));
}

// The value is kept to 0-3. A part number of uint8_t always falls inside the 256 records.
void meta_construct_t::set_part_type(std::uint8_t part, std::uint8_t type) { parts[part].type = type & 3; }

void meta_construct_t::set_part_chip(std::uint8_t part, std::size_t corner, std::uint8_t code) {
    // Corners other than 0-3 are ignored.
    if (corner < 4) parts[part].chips[corner] = code;
}

void meta_construct_t::set_part_palette(std::uint8_t part, std::uint8_t palette) {
    // The attribute becomes just the palette, with its other bits cleared.
    parts[part].attribute = palette & 3;
}

std::vector<picture_ptr> meta_construct_t::render_parts() const {
    const auto all = colors();
    std::vector<picture_ptr> pictures;
    pictures.reserve(parts.size());
    for (const auto& record : parts) {
        // Working on a copy fills in tiles without touching the stored record.
        map_parts_t::info_t part = record;
        for (std::size_t k = 0; k < 4; ++k) part.tiles[k] = tile_of(part.chips[k]);
        pictures.push_back(render_part(part, all));
    }
    return pictures;
}

void meta_construct_t::apply() {
    // All three reads come first, so a bank or group that does not exist throws before anything is
    // written.
    auto bank = root_->chip_bank(chip_bank);
    auto saved_parts = root_->make_parts(chip_bank, group);
    auto saved_elements = root_->make_elements(group, element_bank);

    // The root bank receives copies, so later composer edits stay out of it until the next apply.
    for (const auto& [code, tile] : chip_tiles) bank->set(code, std::make_shared<const chip_tile_t>(*tile));
    rom_t& image = *root_->rom;
    bank->for_each([&](std::uint8_t code, const chip_tile_ptr& tile) {
        // Code 0x80 is the first tile of the bank. For example, code 0x83 is written 3 x
        // tile_bytes past the bank's offset.
        const std::size_t at = bank->offset() + tile_bytes * static_cast<std::size_t>(code - first_code);
        write_tile(image, at, *tile);
    });

    for (std::size_t i = 0; i < parts.size(); ++i) {
        auto& part = saved_parts->get(static_cast<std::uint8_t>(i));
        // Only type, attribute and chips are taken. Other fields of the saved record stay as read
        // from the image.
        part.type = parts[i].type;
        part.attribute = parts[i].attribute;
        part.chips = parts[i].chips;
        // Tiles are taken from the root bank, which already holds the chips applied above.
        for (std::size_t k = 0; k < 4; ++k) part.tiles[k] = bank->get(part.chips[k]);
    }
    saved_parts->save();
    // What was written is what the composer reads as unedited from now on.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].raw = saved_parts->get(static_cast<std::uint8_t>(i)).raw;

    for (std::size_t i = 0; i < elements.size(); ++i) saved_elements->get(static_cast<std::uint8_t>(i)) = elements[i];
    saved_elements->save();

    // The colours go to the palette set of the opening, whatever set load_colors read last.
    palettes_->set_palette_set(opening_palette_set, {indices});
    root_->drop_cached(chip_bank, group);
}

std::uint32_t meta_construct_t::rebuild_request() const {
    // For example, bank 3, group 1 and set 2 give 0x03010200.
    return ((static_cast<std::uint32_t>(opening_chip_bank) << 8 | opening_group) << 8 | opening_palette_set) << 8;
}

} // namespace nes
