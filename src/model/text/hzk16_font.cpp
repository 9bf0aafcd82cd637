#include "text/hzk16_font.h"

#include <array>

namespace nes {

long hzk_offset(std::uint8_t first, std::uint8_t second) {
    // Codes outside GB2312 proper (GBK's extra rows and columns) would land on
    // another character's bytes; they have no glyph in the file.
    auto in_range = [](std::uint8_t b) { return b >= 0xA1 && b <= 0xFE; };
    if (!in_range(first) || !in_range(second)) return -1;
    return ((first - 0xA1) * 94L + (second - 0xA1)) * 32L;
}

pc_glyph_t read_hzk_glyph(std::istream& file, std::uint8_t first, std::uint8_t second) {
    long offset = hzk_offset(first, second);
    if (offset < 0) return {};
    std::array<std::uint8_t, 32> bytes{};
    file.clear();
    file.seekg(offset);
    std::streamsize got = 0;
    if (file) {
        file.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
        got = file.gcount();
    }
    // A read past the end leaves the stream failed; clear it so the file
    // keeps serving later glyphs.
    file.clear();
    file.seekg(0);
    // A character cut by the end of the file keeps the bytes that are there;
    // the rest count as zero. One wholly past the end is not in the file.
    if (got <= 0) return {};
    return {hzk_to_pixels(bytes), true};
}

pc_glyph_t read_hzk_glyph(std::istream& file, std::string_view code) {
    if (code.size() < 2) return {};
    return read_hzk_glyph(file, static_cast<std::uint8_t>(code[0]), static_cast<std::uint8_t>(code[1]));
}

std::vector<std::uint8_t> hzk_to_pixels(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> pixels(256, 0);
    for (std::size_t i = 0; i < 32 && i < bytes.size(); ++i) {
        std::size_t y = i / 2, x0 = (i % 2) * 8;
        for (int bit = 0; bit < 8; ++bit)
            pixels[y * 16 + x0 + bit] = (bytes[i] >> (7 - bit)) & 1;
    }
    return pixels;
}

} // namespace nes
