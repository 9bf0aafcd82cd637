#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/image_builder.h"

namespace zt {

inline constexpr std::size_t cg_shared_tiles = 0x37210;
inline constexpr std::uint8_t cg_closing_byte = 0xFF;

// The file offset of a tile of a CG picture's tile set: the shared set of
// pictures 0 and 1 from code 0x00, the chip banks 12, 18, 20 from code 0x80.
std::size_t cg_tile_offset(std::size_t picture, std::uint8_t code);

// Records followed by records without codes ("20 00 00", "20 00 40 00") that
// fill the list to exactly `room` bytes, the way a full list ends at its end
// offset. The room left after the records must not be 1, 2 or 5.
std::vector<std::uint8_t> cg_list(std::vector<std::uint8_t> records, std::size_t room);

// Puts a list into picture n's range and the closing byte at its end.
void plant_cg_list(image_builder& b, std::size_t picture, const std::vector<std::uint8_t>& records);

// A plain image with tiles of their own in every CG tile set and these lists:
//   0: row 2040 from column 2: 10-17 20
//   1: row 2060: 14-17 20; "24 8A" (row 2080 from column 10): 30-33
//   2: row 2040: 80-8F; row 2060 from column 4: 90 three times; row 2080: 91 92
//   3: row 2040: 80-87
//   4: row 2100 from column 5: 7F C0 C1
image_builder cg_image();

} // namespace zt
