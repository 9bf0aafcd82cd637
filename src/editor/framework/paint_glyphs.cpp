/*
 * Draws glyphs in a left-to-right row of 16-pixel cells, starting 5 pixels right of and 2 below
 * the rect's top-left, setting one white pixel for each non-zero glyph entry.
 */
#include "framework/paint_glyphs.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace framework {

namespace {
constexpr int glyph_side = 16;
constexpr int row_left = 5;
constexpr int row_top = 2;
} // namespace

void paint_glyphs(QPainter& surface, const std::vector<nes::glyph_t>& glyphs, const QRect& rect) {
    const QColor ink(Qt::white);
    int left = rect.left() + row_left;
    const int top = rect.top() + row_top;
    for (const auto& glyph : glyphs) {
        // Entries past glyph_pixels are ignored. A shorter or empty glyph draws only what it has
        // but still takes a full cell. Entry i lands at (i % 16, i / 16), so entry 35 is at (3,
        // 2).
        const std::size_t n = std::min(glyph.size(), nes::glyph_pixels);
        for (std::size_t i = 0; i < n; ++i) {
            if (!glyph[i]) continue;
            const int x = static_cast<int>(i % glyph_side);
            const int y = static_cast<int>(i / glyph_side);
            surface.fillRect(left + x, top + y, 1, 1, ink);
        }
        left += glyph_side;
    }
}

} // namespace framework
