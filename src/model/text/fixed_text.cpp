/*
 * Converts between a fixed-width name field and game text. Both directions track a current page
 * that starts at 0 and changes only at a page byte.
 */
#include "text/fixed_text.h"

#include <algorithm>

#include "text/page_ranges.h"

namespace nes {

game_text_t decode_fixed_text(std::span<const std::uint8_t> field, std::size_t width) {
    const std::size_t n = std::min(width, field.size());
    game_text_t text;
    std::uint8_t page = 0;
    std::size_t pos = 0;
    while (pos < n) {
        const std::uint8_t c = field[pos];
        if (c >= page_range::fixed_field_first) {
            // A page byte with no room for its code ends the name.
            if (pos + 1 >= n) break;
            page = c;
            text.push_back({page, field[pos + 1]});
            pos += 2;
        } else {
            text.push_back({page, c});
            pos += 1;
        }
    }
    return text;
}

void encode_fixed_text(std::span<std::uint8_t> field, const game_text_t& text, std::size_t width) {
    const std::size_t n = std::min(width, field.size());
    std::size_t pos = 0;
    std::uint8_t page = 0;
    for (const auto& e : text) {
        // Page 0 has no page byte: such an element is written bare (after a
        // paged one it reads back paged, which no editor produces).
        const bool page_byte =
            e.page != 0 && (e.page != page || e.code >= page_range::fixed_field_first);
        const std::size_t need = page_byte ? 2 : 1;
        // Writing stops rather than skips, so no later element lands after a gap. For example,
        // width 5 with four bytes used stops before a two-byte element, and byte 4 becomes 0x0A.
        if (pos + need > n) break;
        if (page_byte) field[pos++] = e.page;
        field[pos++] = e.code;
        // The page is updated for bare page-0 elements too, so the next paged element writes its
        // page byte again.
        page = e.page;
    }
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(pos), field.begin() + static_cast<std::ptrdiff_t>(n), 0x0A);
}

} // namespace nes
