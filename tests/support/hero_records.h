#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t hero_record_base = 0x64010;
inline constexpr std::size_t hero_pointer_low = 0x6DE10;
inline constexpr std::size_t hero_pointer_high = 0x6DF10;
inline constexpr std::size_t hero_attack_base = 0x52281;
inline constexpr std::size_t hero_death_base = 0x531B6;

using hero_fixed_bytes = std::array<std::uint8_t, 25>;

// Fixed bytes that differ from general to general and go back unchanged in
// both layouts (byte 12 bit 3 and byte 21 bit 3 clear).
hero_fixed_bytes sample_hero_fixed(int g);

// One record: the fixed bytes, the name bytes, then 0xFF.
std::vector<std::uint8_t> hero_record(const hero_fixed_bytes& fixed, std::span<const std::uint8_t> name);

// What to plant: the records of generals 0-255 packed in number order from
// `first_pointer`. A general without an entry in `names` has an empty name.
struct hero_table_plan {
    std::uint16_t first_pointer = 0xA100;
    std::function<hero_fixed_bytes(int)> fixed = sample_hero_fixed;
    std::map<int, std::vector<std::uint8_t>> names;
    // Also fill the attack and death bytes with g + 0x10 and g ^ 0x5A.
    bool side_bytes = true;
};

struct planted_hero_table {
    std::vector<std::uint16_t> pointers;  // per general
    std::uint16_t end_pointer = 0;        // just behind general 255's record
};

// Plants the pointer tables and the records into `image`.
planted_hero_table plant_hero_table(image_builder& image, const hero_table_plan& plan = {});

// A few names in the record byte form (without the closing 0xFF), with page
// bytes B1 and B2, for tables that should look like a real one.
std::map<int, std::vector<std::uint8_t>> sample_hero_names();

// Plants the critical-hit routine with all 15 slots empty, as an image the
// editor has opened before holds it: filling the generals list then leaves
// the image unchanged.
void plant_critical_routine(image_builder& image);

} // namespace zt
