#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/char_code.h"

namespace nes {

class rom_t;

// How one kind of record closes its name. A byte from 0xB0 to `page_last` is a
// page byte followed by its code; a byte above `page_last` ends the name (0xFF
// always does). With `stop_at` set, no character may begin at that many bytes
// or more from the name's record start.
struct closed_name_rule_t {
    std::uint8_t page_last = 0xFE;
    std::size_t stop_at = 0;  // relative to `record_start`; 0: no limit
};

inline constexpr closed_name_rule_t general_name_rule{0xBF, 50};
inline constexpr closed_name_rule_t record_name_rule{0xFE, 0};

// A closed name as read, and the bytes it takes in the image.
struct closed_name_read_t {
    game_text_t name;
    // The bytes from `offset` on that decided the reading: up to and including
    // the byte that closed the name (0xFF, or one above `page_last`), or up to
    // where `stop_at` or the image's end stopped it. A name stored with more
    // page bytes than the writer puts takes more bytes than it would written
    // again; one stopped by `stop_at` takes fewer (no closing byte). Nothing
    // behind these bytes changes the name.
    std::size_t size = 0;
};

// Reads a closed name starting at `offset`; `record_start` anchors `stop_at`.
// Never reads past the image: an element cut by its end is dropped.
closed_name_read_t read_closed_name(const rom_t& image, std::size_t offset, std::size_t record_start,
                                    const closed_name_rule_t& rule);

// The bytes of a closed name: a page byte wherever the page differs from the
// previous element's (the first compares with page 0) and before every paged
// code of 0xB0 or above, the codes, then 0xFF. Every name the reader produced
// reads back the same; one stored in this form writes back byte for byte, one
// stored otherwise (a page byte repeated, closed by another byte or by the
// reader's stop) may take a different number of bytes: its size in the image
// is the reader's `size`, never this length.
std::vector<std::uint8_t> encode_closed_name(const game_text_t& name);

} // namespace nes
