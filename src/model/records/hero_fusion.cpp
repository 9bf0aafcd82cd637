/*
 * Reads and writes the extended edition's fusion tables straight in the image, holding no copy:
 * every query reads the bytes again and every setter writes at once. The constructor only checks
 * that the three regions fit. On a plain image queries return empty and setters do nothing or
 * return false.
 */
#include "records/hero_fusion.h"

#include <algorithm>
#include <set>

#include "core/rom.h"

namespace nes {

namespace {
constexpr std::size_t general_count = 256;
}

hero_fusion_t::hero_fusion_t(rom_t& image) : rom(&image), vexal_(image.is_vexal()) {
    if (!vexal_) return;
    rom->require(list_a_at, list_bytes, "fusion list A");
    rom->require(list_b_at, list_bytes, "fusion list B");
    rom->require(levels_at, general_count, "fusion levels");
}

std::vector<std::uint8_t> hero_fusion_t::list_at(std::size_t at) const {
    std::vector<std::uint8_t> members;
    if (!vexal_) return members;
    for (std::uint8_t g : rom->span(at, list_bytes))
        if (g != end_byte) members.push_back(g);
    return members;
}

std::vector<hero_fusion_t::pair_t> hero_fusion_t::levels() const {
    std::vector<pair_t> out;
    if (!vexal_) return out;
    for (std::size_t g = 0; g < general_count; ++g)
        out.emplace_back(static_cast<std::uint8_t>(g), rom->byte(levels_at + g));
    return out;
}

void hero_fusion_t::set_level(std::uint8_t general, std::uint8_t level) {
    if (vexal_) rom->set_byte(levels_at + general, level);
}

bool hero_fusion_t::set_list(std::size_t at, bool add, std::uint8_t general) {
    if (!vexal_ || general == end_byte) return false;
    auto bytes = rom->read(at, list_bytes);
    if (add) {
        // A member found anywhere counts, even one behind a 0xFF byte, so a general is never
        // stored twice; otherwise the first 0xFF byte takes it.
        if (std::ranges::find(bytes, general) != bytes.end()) return true;
        const auto free = std::ranges::find(bytes, end_byte);
        if (free == bytes.end()) return false;
        rom->set_byte(at + static_cast<std::size_t>(free - bytes.begin()), general);
        return true;
    }
    bool found = false;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        if (bytes[k] == general) {
            rom->set_byte(at + k, end_byte);
            found = true;
        }
    return found;
}

std::map<std::uint8_t, std::vector<hero_fusion_t::pair_t>> hero_fusion_t::pairs() const {
    std::map<std::uint8_t, std::vector<pair_t>> out;
    if (!vexal_) return out;
    const auto a_list = list_a();
    const auto b_list = list_b();
    const std::set<std::uint8_t> not_first(a_list.begin(), a_list.end());
    for (std::size_t a = 0; a < general_count; ++a) {
        if (not_first.contains(static_cast<std::uint8_t>(a))) continue;
        for (std::size_t b = 0; b < general_count; ++b) {
            // Bits 1, 3, 5 and 7 come from the first material and bits 0, 2, 4 and 6 from the
            // second: a = 0x0F, b = 0xF0 gives 0x0A | 0x50 = 0x5A.
            const std::size_t c = (a & 0xAA) | (b & 0x55);
            // A pair that reproduces one of its own materials is no fusion: a = 0xFF, b = 0x55
            // gives c = 0xAA | 0x55 = 0xFF, equal to a, so it is skipped.
            if (c == a || c == b) continue;
            out[static_cast<std::uint8_t>(c)].emplace_back(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
        }
    }
    for (std::uint8_t g : b_list) out.erase(g);
    return out;
}

} // namespace nes
