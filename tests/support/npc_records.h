#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t npc_pointer_low = 0x68E10;
inline constexpr std::size_t npc_pointer_high = 0x68ED0;
inline constexpr std::size_t npc_list_base = 0x60010;
inline constexpr std::size_t npc_spare = 0x6A617;

using npc_record = std::vector<std::uint8_t>;  // 7 or 9 bytes

// A 7-byte record: a villager (byte 0 bit 7) or a general, with its fields.
npc_record npc_bytes(bool villager, std::uint8_t group, std::uint8_t block_x, std::uint8_t cell_x,
                     std::uint8_t block_y, std::uint8_t cell_y, std::uint8_t movement, std::uint8_t talk1,
                     std::uint8_t talk2, std::uint8_t role);

// What to plant: the lists of maps 0-191 back to back in map order, each
// closed by 0xFF, the last one ending just before `lists_end`. A map of
// `share_with` stores no list and takes the pointer of the map it names.
// The spare area behind the lists holds `spare_fill` with FF FF at
// `spare_pair` (none past 86, nor where the lists lie).
struct npc_plan {
    std::map<int, std::vector<npc_record>> lists;
    std::map<int, int> share_with;
    std::size_t lists_end = npc_spare;
    std::size_t spare_pair = 20;
    std::uint8_t spare_fill = 0;
};

struct planted_npcs {
    std::array<std::uint16_t, 192> pointers{};
    std::size_t first = 0;  // file offset of the first list
};

planted_npcs plant_npc_lists(image_builder& image, const npc_plan& plan);

} // namespace zt
