/*
 * Builds a synthetic generals table inside a test image. sample_hero_fixed derives 25 fixed bytes
 * for each general, and hero_record appends a name and the closing 0xFF. plant_hero_table packs
 * all 256 records back to back and writes each record's 16-bit position into split low and high
 * byte tables. It can also fill the attack and death bytes. plant_critical_routine is separate: it
 * writes the critical-hit routine and its marker, then pads the rest of the install area with
 * empty slots.
 */
#include "support/hero_records.h"

#include "records/critical_hero_list.h"

namespace zt {

hero_fixed_bytes sample_hero_fixed(int g) {
    hero_fixed_bytes f{};
    // Each byte is g*7 + i*13 + 1, cut to 8 bits. For example, g = 1 and i = 2 give 34 (0x22), so
    // no two generals share a byte pattern.
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<std::uint8_t>(g * 7 + i * 13 + 1);
    // The mask 0xF7 keeps every bit except bit 3.
    f[12] &= 0xF7;
    f[21] &= 0xF7;
    return f;
}

std::vector<std::uint8_t> hero_record(const hero_fixed_bytes& fixed, std::span<const std::uint8_t> name) {
    std::vector<std::uint8_t> r(fixed.begin(), fixed.end());
    r.insert(r.end(), name.begin(), name.end());
    r.push_back(0xFF);
    return r;
}

planted_hero_table plant_hero_table(image_builder& image, const hero_table_plan& plan) {
    planted_hero_table out;
    std::size_t position = plan.first_pointer;
    for (int g = 0; g < 256; ++g) {
        const auto it = plan.names.find(g);
        // A general missing from plan.names gets an empty name, so its record is its 25 fixed
        // bytes plus 0xFF, 26 bytes in all.
        const std::vector<std::uint8_t> none;
        const auto record = hero_record(plan.fixed(g), it == plan.names.end() ? none : it->second);
        // The pointer is the record's start before this record's size is added, cut to 16 bits.
        // With the default 0xA100 and empty names, general 1 starts at 0xA11A.
        out.pointers.push_back(static_cast<std::uint16_t>(position));
        image.poke(hero_record_base + position, record);
        position += record.size();
    }
    // end_pointer is where a 257th record would begin.
    out.end_pointer = static_cast<std::uint16_t>(position);
    image.split_pointers(hero_pointer_low, hero_pointer_high, out.pointers);
    // The attack byte g + 0x10 wraps for g of 0xF0 and above, so general 0xF0 gets 0x00.
    if (plan.side_bytes) {
        for (int g = 0; g < 256; ++g) {
            image.poke(hero_attack_base + g, {static_cast<std::uint8_t>(g + 0x10)});
            image.poke(hero_death_base + g, {static_cast<std::uint8_t>(g ^ 0x5A)});
        }
    }
    return out;
}

std::map<int, std::vector<std::uint8_t>> sample_hero_names() {
    return {
        {0, {0x10, 0x11}},
        {1, {0xB1, 0x20, 0x21, 0x22}},
        {2, {0x05, 0xB2, 0x30, 0xB1, 0x31}},
        {7, {0xB2, 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B}},
        {0x80, {0x40}},
        {0xFF, {0xB1, 0x7F}},
    };
}

void plant_critical_routine(image_builder& image) {
    using list = nes::critical_hero_list_t;
    image.poke(list::routine_at, list::routine);
    image.poke(list::marker_at, list::marker);
    image.fill(list::marker_at + list::marker.size(), list::install_bytes - list::marker.size(), list::empty_slot);
}

} // namespace zt
