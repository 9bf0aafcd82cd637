#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nes {

// The main window's search: one resume position shared by every tab, reset
// only when the search text is edited to something non-empty.
struct list_search_t {
    std::uint32_t position = 0;
    std::string text;

    // Reads `text` the way a base-16 string-to-unsigned conversion on a 32-bit
    // unsigned long does: leading blanks, an optional sign, an optional 0x,
    // then the longest run of hex digits. No digits, or a value too large for
    // 32 bits, is not a number.
    static std::optional<std::uint32_t> parse_number(const std::string& text);

    // Generals and items: a number up to 255 selects that row; anything else
    // walks the names from `position` for the next one containing `text`.
    // Returns the row to select (which may not exist), or nothing.
    std::optional<std::uint32_t> find_next_entry(const std::vector<std::string>& names);
    // Dialogue texts (group * 256 + index): walks on from `position`.
    std::optional<std::uint32_t> find_next_text(const std::vector<std::string>& texts);
    // Story battles: numbers only.
    std::optional<std::uint32_t> find_next_number();
};

} // namespace nes
