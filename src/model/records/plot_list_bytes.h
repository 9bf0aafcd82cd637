#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nes {

// The bytes of a short list of the image rebuilt from its members: they fill
// the first places and every other place gets 0x00; an empty list gets
// `empty_first` in its first place (0xFF for the lists the game stops at it).
inline std::vector<std::uint8_t> plot_list_bytes(const std::vector<std::uint8_t>& members, std::size_t places,
                                                 std::uint8_t empty_first = 0x00) {
    std::vector<std::uint8_t> bytes(places, 0x00);
    for (std::size_t i = 0; i < members.size() && i < places; ++i) bytes[i] = members[i];
    if (members.empty() && places > 0) bytes[0] = empty_first;
    return bytes;
}

} // namespace nes
