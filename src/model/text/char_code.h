#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace nes {

// One character of the game's own character set: a page and a code.
// Page 0: the code stands for itself (control codes, operands, raw bytes).
// Pages 0xB0-0xBF: a talk-font page. Pages 1 and 2: a battle-name table.
struct char_code_t {
    std::uint8_t page = 0;
    std::uint8_t code = 0;
    friend bool operator==(const char_code_t&, const char_code_t&) = default;
};

using game_text_t = std::vector<char_code_t>;

// A battle name: three characters, the third first (bytes 0-1), then the
// second (2-3) and the first (4-5); (0, 0) stands for no character.
using battle_name_t = std::array<std::uint8_t, 6>;

} // namespace nes
