#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::array<std::size_t, 2> jump_table_begin{0x6C810, 0x6D8D0};
inline constexpr std::array<std::size_t, 2> jump_table_end{0x6D890, 0x6DE0D};

using jump_record = std::vector<std::uint8_t>;  // 9 or 11 bytes

// A 9-byte record: byte 0 is `nibble` | the start's cell y; coordinates in
// block x, cell x, block y, cell y order.
jump_record jump_bytes(std::uint8_t nibble, std::array<std::uint8_t, 4> start, std::array<std::uint8_t, 4> destination,
                       std::uint8_t dest_map);
// The 11-byte long form with its two extra bytes, low byte first.
jump_record long_jump_bytes(std::array<std::uint8_t, 4> start, std::array<std::uint8_t, 4> destination,
                            std::uint8_t dest_map, std::uint16_t extra);

// Plants the records of a table from the start of its range, followed by
// `closing` (for example nine 0xFF, or 00 00). Returns the offset of each record.
std::vector<std::size_t> plant_jump_table(image_builder& image, int table, const std::vector<jump_record>& records,
                                          const std::vector<std::uint8_t>& closing);

} // namespace zt
