#pragma once
#include <QRect>
#include <vector>

#include "text/glyph_font.h"

class QPainter;

namespace framework {

// The one painter of glyph rows (the name previews of the editors): glyph i
// has its top-left corner at (rect.left + 16 i + 5, rect.top + 2), and every
// inked pixel (x, y) is painted white at that corner + (x, y). Blank pixels
// are left alone, so the caller fills the background first; an empty glyph
// paints nothing but still takes its place in the row.
void paint_glyphs(QPainter& surface, const std::vector<nes::glyph_t>& glyphs, const QRect& rect);

} // namespace framework

namespace nes {
using framework::paint_glyphs;
}
