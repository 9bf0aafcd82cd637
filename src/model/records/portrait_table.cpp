/*
 * Keeps portrait strips, 96-byte groups of six two-plane tiles, in per-bank maps keyed by strip
 * number. render decodes six named strips into a 48×48 grid of values 0-3, and set_image encodes a
 * grid back into the maps. save writes every loaded strip at its offset, and the image's edition
 * picks the layout once.
 */
#include "records/portrait_table.h"

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

std::size_t portrait_table_t::layout_t::end() const {
    // With plain_layout, the last strip 371 sits in bank 2 at slot 35, so end is 0x10 + 2 × 0x4000
    // + 36 × 96 = 0x8D90; strips must be non-zero.
    const std::size_t last = strips - 1;
    return first_bank + (last / bank_strips) * bank_span + (last % bank_strips + 1) * strip_bytes;
}

portrait_table_t::portrait_table_t(rom_t& image)
    : rom(&image), layout_(image.is_vexal() ? vexal_layout : plain_layout) {
    rom->require(layout_.first_bank, layout_.end() - layout_.first_bank, "portraits");
    load();
}

void portrait_table_t::load() {
    // Replaces every bank's map, so strips set but not saved are dropped.
    strip_banks.assign(layout_.banks, {});
    for (std::size_t n = 0; n < layout_.strips; ++n) {
        const std::size_t bank = n / bank_strips;
        const std::size_t strip = n % bank_strips;
        read_into(*rom, strip_offset(bank, strip), strip_banks[bank][static_cast<std::uint8_t>(strip)]);
    }
}

bool portrait_table_t::holds(std::uint8_t bank, std::uint8_t strip) const {
    return bank < strip_banks.size() && strip_banks[bank].contains(strip);
}

std::vector<std::uint8_t> portrait_table_t::render(const portrait_strips_t& strips,
                                                   const portrait_strips_t& banks) const {
    std::vector<std::uint8_t> pixels(portrait_pixels, 0);
    for (int i = 0; i < 6; ++i) {
        if (!holds(banks[i], strips[i])) continue;
        const auto& bytes = strip_banks[banks[i]].at(strips[i]);
        for (int r = 0; r < 8; ++r) {
            for (int x = 0; x < side; ++x) {
                // Tiles run right to left: x 0-7 read tile 5 (bytes 80-95) and x 40-47 read tile
                // 0; the high plane sits 8 bytes after the low one.
                const std::size_t tile = static_cast<std::size_t>(5 - x / 8) * 16;
                const int bit = x % 8;
                const int low = (bytes[tile + r] >> bit) & 1;
                const int high = (bytes[tile + 8 + r] >> bit) & 1;
                pixels[static_cast<std::size_t>((8 * i + r) * side + x)] = static_cast<std::uint8_t>(high * 2 + low);
            }
        }
    }
    return pixels;
}

bool portrait_table_t::set_image(const portrait_strips_t& strips, const portrait_strips_t& banks,
                                 const std::vector<std::uint8_t>& pixels) {
    // All six strips are checked before any is stored, so a refusal leaves the maps untouched.
    if (pixels.size() != portrait_pixels) return false;
    for (int i = 0; i < 6; ++i)
        if (!holds(banks[i], strips[i])) return false;
    for (int i = 0; i < 6; ++i) {
        std::array<std::uint8_t, strip_bytes> bytes{};
        for (int r = 0; r < 8; ++r) {
            for (int x = 0; x < side; ++x) {
                // Values above 3 keep only their low two bits; the bytes start zeroed and are
                // OR-ed, so each strip is rebuilt wholly from the pixels.
                const int value = pixels[static_cast<std::size_t>((8 * i + r) * side + x)] & 3;
                const std::size_t tile = static_cast<std::size_t>(5 - x / 8) * 16;
                const int bit = x % 8;
                bytes[tile + r] |= static_cast<std::uint8_t>((value & 1) << bit);
                bytes[tile + 8 + r] |= static_cast<std::uint8_t>((value >> 1) << bit);
            }
        }
        strip_banks[banks[i]][strips[i]] = bytes;
    }
    return true;
}

void portrait_table_t::save() {
    for (std::size_t bank = 0; bank < strip_banks.size(); ++bank)
        for (const auto& [strip, bytes] : strip_banks[bank]) rom->write(strip_offset(bank, strip), bytes);
}

} // namespace nes
