#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/map_coord.h"

namespace nes {

// A place where the party passes to another map, decoded from its record of
// 9 bytes, or 11 in the long form (byte 0's high nibble 0x2) that carries
// two more bytes of its own.
struct jump_t {
    static constexpr std::size_t short_bytes = 9;
    static constexpr std::size_t long_bytes = 11;
    static constexpr std::uint8_t long_nibble = 0x20;

    std::uint8_t dest_map = 0;
    map_coord_t start;
    map_coord_t destination;
    std::uint16_t extra = 0;     // long form only
    std::uint8_t direction = 0;  // byte 0's high nibble as 0x00-0xF0; 0 in the long form
    // The record was read in the long form. Kept, so that it goes back in
    // 11 bytes even when its extra bytes are 00 00.
    bool long_form = false;

    // Decodes a record; `bytes` holds at least 9 bytes, 11 in the long form.
    static jump_t decode(std::span<const std::uint8_t> bytes);
    // Whether a record starting with this byte is in the long form.
    static bool is_long(std::uint8_t first) { return (first & 0xF0) == long_nibble; }
    // The record's bytes, 9 or 11 of them.
    std::vector<std::uint8_t> encode() const;
    std::size_t length() const { return long_form ? long_bytes : short_bytes; }
    // The record would read as the end of its table: its first byte would be
    // 0xFF, or its first two bytes 00 00 (direction "上" at cell y 0 and
    // block y 0, which is also what a jump whose start was never set has).
    bool ends_table() const;
};

} // namespace nes
