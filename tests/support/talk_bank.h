#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "support/image_builder.h"

namespace zt {

// What to plant in the dialogue bank, by key (group << 8 | index).
struct talk_bank_plan {
    // The bytes stored for a key, as the image holds them (closing 0xFF
    // included). A key without an entry gets a text of its own, two codes of
    // page B0: B0 (0x10 + group) (0x10 + index % 0xA0) FF.
    std::map<std::uint16_t, std::vector<std::uint8_t>> texts;
    // key -> an earlier key of the same region pair whose storage it shares.
    std::map<std::uint16_t, std::uint16_t> shared;
    // region pair -> bytes left free at the region's end: the planter pads
    // the pair with long texts on its last keys without an entry.
    std::map<int, std::size_t> room_left;
};

// The default bytes of a key without an entry.
std::vector<std::uint8_t> default_talk_bytes(std::uint16_t key);
// A text's bytes: `codes` followed by the closing 0xFF.
std::vector<std::uint8_t> talk_bytes(std::vector<std::uint8_t> codes);

// Packs every region pair as the bank's save packs it (key order from the
// region's start, shared texts stored once) and plants the pointer tables.
// Returns the file offset of every key's text.
std::vector<std::size_t> plant_talk_bank(image_builder& image, const talk_bank_plan& plan = {});

} // namespace zt
