/*
 * Converts RGB pictures into small per-pixel codes. quantize_picture maps each pixel of an area to
 * the index of the closest of four colours, and bitmap_to_glyph thresholds a picture into a glyph
 * laid out 16 pixels to a row. Each has a form that fills a caller's vector and a returning form
 * that wraps it.
 */
#include "core/picture_quantize.h"

namespace nes {

namespace {

// The whole masked value is compared, so bright yellow 0x00FFFF (blue 0) gives 0 while a faint
// blue 0x650000 gives 1.
constexpr colorref glyph_threshold = 0x646464;

// The sum of the squared differences of red, green and blue. Distances of
// the packed values would weigh blue 65536 times red, so that black came out
// nearer an orange than a near-black.
int distance(colorref a, colorref b) {
    // Each difference lies in -255..255, so the sum is at most 3 * 65025 = 195075 and fits in an
    // int.
    const int r = red_of(a) - red_of(b), g = green_of(a) - green_of(b), bl = blue_of(a) - blue_of(b);
    return r * r + g * g + bl * bl;
}

// The comparison is strict, so on a tie the lower index stays.
std::uint8_t nearest(colorref pixel, const std::array<colorref, 4>& colors) {
    std::uint8_t best = 0;
    int best_distance = distance(pixel, colors[0]);
    for (std::size_t k = 1; k < colors.size(); ++k) {
        const int d = distance(pixel, colors[k]);
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<std::uint8_t>(k);
        }
    }
    return best;
}

} // namespace

void quantize_picture(const picture_t& picture, const std::array<colorref, 4>& colors,
                      std::vector<std::uint8_t>& out, int width, int height) {
    // Negative sizes become zero before the size_t product, so a negative width cannot wrap into a
    // huge allocation.
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    // assign zero-fills and drops what out held, which is how pixels outside the picture end up 0.
    out.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (picture.contains(x, y))
                out[static_cast<std::size_t>(y) * width + x] = nearest(picture.at(x, y), colors);
}

std::vector<std::uint8_t> quantize_picture(const picture_t& picture, const std::array<colorref, 4>& colors,
                                           int width, int height) {
    std::vector<std::uint8_t> out;
    quantize_picture(picture, colors, out, width, height);
    return out;
}

void bitmap_to_glyph(const picture_t& picture, std::vector<std::uint8_t>& glyph) {
    for (std::size_t i = 0; i < glyph.size(); ++i) {
        // For example, i = 35 gives (3, 2).
        const int x = static_cast<int>(i % 16), y = static_cast<int>(i / 16);
        glyph[i] = picture.contains(x, y) && (picture.at(x, y) & 0xFFFFFF) >= glyph_threshold ? 1 : 0;
    }
}

// count decides the glyph's size; 256 gives a 16 x 16 glyph.
std::vector<std::uint8_t> bitmap_to_glyph(const picture_t& picture, std::size_t count) {
    std::vector<std::uint8_t> glyph(count, 0);
    bitmap_to_glyph(picture, glyph);
    return glyph;
}

} // namespace nes
