#pragma once
#include <cstdint>
#include <string>

namespace nes {

// A byte as two upper-case hexadecimal digits, the way "%02X" writes it, for
// the places that show thousands of bytes at once: a formatting call per
// byte costs more there than everything else they do.
constexpr char hex_digit(unsigned value) { return "0123456789ABCDEF"[value & 0xF]; }

inline void append_hex(std::string& out, std::uint8_t byte) {
    out += hex_digit(byte >> 4u);
    out += hex_digit(byte);
}

} // namespace nes
