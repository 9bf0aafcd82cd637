/*
 * Moves glyphs between the image and an in-memory font. `load` unpacks every glyph a layout lists
 * into `banks`, keyed by bank and glyph index, and records the image and layout. `get_glyph` and
 * `set_glyph` reach only glyphs already loaded. The static `save` packs glyphs back at the offsets
 * of whichever layout it is given. Both `load` and `save` run their range checks before changing
 * the font or the image.
 */
#include "text/glyph_font.h"

#include "core/rom.h"

namespace nes {

namespace {
constexpr std::size_t glyph_bytes = glyph_bank_layout_t::glyph_bytes;
constexpr std::size_t half = glyph_bytes / 2;  // one column half: 16 rows
} // namespace

glyph_t glyph_to_pixels(std::span<const std::uint8_t> bytes) {
    glyph_t glyph(glyph_pixels, 0);
    // Bytes past the span's end read as 0, so a short span gives blank rows.
    auto at = [&](std::size_t i) -> std::uint8_t { return i < bytes.size() ? bytes[i] : 0; };
    for (std::size_t y = 0; y < 16; ++y) {
        for (int b = 7; b >= 0; --b) {
            // Row y takes pixels 0-7 from byte y and pixels 8-15 from byte 16 + y. Bit 7 (b = 7)
            // lands at x 0 and x 8.
            glyph[y * 16 + (7 - b)] = (at(y) >> b) & 1;
            glyph[y * 16 + (15 - b)] = (at(half + y) >> b) & 1;
        }
    }
    return glyph;
}

std::array<std::uint8_t, glyph_bank_layout_t::glyph_bytes> pixels_to_glyph_bytes(const glyph_t& glyph) {
    std::array<std::uint8_t, glyph_bytes> bytes{};
    // Pixels past the glyph's size count as blank, so a short glyph packs to zero bytes there.
    auto inked = [&](std::size_t i) { return i < glyph.size() && glyph[i] != 0; };
    for (std::size_t y = 0; y < 16; ++y) {
        for (int b = 7; b >= 0; --b) {
            if (inked(y * 16 + (7 - b))) bytes[y] |= static_cast<std::uint8_t>(1 << b);
            if (inked(y * 16 + (15 - b))) bytes[half + y] |= static_cast<std::uint8_t>(1 << b);
        }
    }
    return bytes;
}

// The edition's Vexal test picks the layout.
void glyph_font_t::load_talk(const rom_t& image) { load(image, talk_layout(image.is_vexal())); }

void glyph_font_t::load_battle(const rom_t& image) { load(image, battle_layout(image.is_vexal())); }

void glyph_font_t::load(const rom_t& image, const glyph_bank_layout_t& layout_in) {
    for (std::size_t k = 0; k < layout_in.bank_count; ++k)
        image.require(layout_in.banks[k].offset, layout_in.banks[k].count * glyph_bytes, "font");

    // The glyphs are read into a local map and moved in only at the end, so a throw partway leaves
    // the old font intact.
    std::map<std::uint8_t, bank_t> read;
    for (std::size_t k = 0; k < layout_in.bank_count; ++k) {
        const auto& where = layout_in.banks[k];
        auto& bank = read[static_cast<std::uint8_t>(k)];
        for (std::size_t i = 0; i < where.count; ++i)
            bank[static_cast<std::uint8_t>(i)] = glyph_to_pixels(image.span(where.offset + i * glyph_bytes, glyph_bytes));
    }
    // `banks`, `rom` and `layout` change together, only after every read has succeeded.
    banks = std::move(read);
    rom = &image;
    layout = layout_in;
}

glyph_t glyph_font_t::get_glyph(std::uint8_t bank, std::uint8_t index) const {
    auto b = banks.find(bank);
    // A missing bank or index gives the empty glyph, which draws nothing.
    if (b == banks.end()) return {};
    auto g = b->second.find(index);
    return g == b->second.end() ? glyph_t{} : g->second;
}

glyph_t glyph_font_t::get_battle_glyph(std::uint8_t table, std::uint8_t code) const {
    if (table == 0) return {};  // page 0 is no battle-name table
    // Table 1 maps to bank 0, so table 2, code 5 is glyph 5 of bank 1.
    return get_glyph(static_cast<std::uint8_t>(table - 1), code);
}

bool glyph_font_t::set_glyph(std::uint8_t bank, std::uint8_t index, const glyph_t& glyph) {
    // A shorter glyph would leave the packer reading past it at save.
    if (glyph.size() != glyph_pixels) return false;
    // Only glyphs placed by `load` can be replaced; the font never gains a new bank or index.
    auto b = banks.find(bank);
    if (b == banks.end()) return false;
    auto g = b->second.find(index);
    if (g == b->second.end()) return false;
    g->second = glyph;
    return true;
}

void glyph_font_t::save(rom_t& image, const glyph_font_t& font, const glyph_bank_layout_t& layout) {
    struct target_t {
        std::size_t offset;
        const glyph_t* glyph;
    };
    std::vector<target_t> targets;
    for (const auto& [bank, glyphs] : font.banks) {
        // `find` gives null for a bank at or past the layout's `bank_count`, so banks the layout
        // lacks are skipped.
        const auto* where = layout.find(bank);
        if (!where) continue;
        for (const auto& [index, glyph] : glyphs) {
            // A glyph of the wrong size did not come from the image or from
            // set_glyph; leave its bytes as they are rather than guess.
            if (index >= where->count || glyph.size() != glyph_pixels) continue;
            // For example, a bank at 0x1D810 puts glyph 2 at 0x1D810 + 2 * 32 = 0x1D850.
            targets.push_back({where->offset + index * glyph_bytes, &glyph});
        }
    }
    // Every target is checked before the first write, so a short image throws with nothing
    // written.
    for (const auto& t : targets) image.require(t.offset, glyph_bytes, "font");
    for (const auto& t : targets) image.write(t.offset, pixels_to_glyph_bytes(*t.glyph));
}

} // namespace nes
