#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "story/instruction.h"

namespace nes {

class rom_t;

// Appends to `list` the instructions recognised in image[begin, end). A
// pattern may look up to four bytes past `end` (into the terminator and what
// follows), but never past the image: bytes the image does not have match
// nothing. Bytes that belong to no instruction are skipped.
void parse_instructions(instruction_list_t& list, std::span<const std::uint8_t> image,
                        std::size_t begin, std::size_t end);
void parse_instructions(instruction_list_t& list, const rom_t& image, std::size_t begin, std::size_t end);

} // namespace nes
