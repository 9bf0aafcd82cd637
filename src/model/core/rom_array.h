#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/rom.h"

namespace nes {

// Fills a table of fixed length with the image's bytes at `at`. Throws
// nes::image_error, leaving `out` as it was, when they run past the end.
template <std::size_t N>
void read_into(const rom_t& image, std::size_t at, std::array<std::uint8_t, N>& out) {
    const auto bytes = image.span(at, N);
    std::copy(bytes.begin(), bytes.end(), out.begin());
}

} // namespace nes
