/*
 * Converts glyphs to 16 by 16 pictures and back. It also draws a character from the PC glyph
 * source, shrinking HZK16 glyphs to the chosen font size by smooth scaling.
 */
#include "text/font_glyph_drawing.h"

#include <QImage>

#include "core/picture_quantize.h"
#include "framework/colors.h"
#include "text/pc_glyph_source.h"

namespace {

constexpr nes::colorref white = nes::rgb(255, 255, 255);
constexpr int glyph_side = 16;

} // namespace

nes::picture_t glyph_picture(const nes::glyph_t& glyph) {
    nes::picture_t picture(glyph_side, glyph_side, 0);
    // At most glyph_pixels pixels are copied; set ones become white and the rest stay 0.
    for (std::size_t i = 0; i < glyph.size() && i < nes::glyph_pixels; ++i)
        if (glyph[i]) picture.set(static_cast<int>(i % glyph_side), static_cast<int>(i / glyph_side), white);
    return picture;
}

nes::glyph_t reduce_glyph(const nes::glyph_t& glyph, int size) {
    const QImage scaled = framework::to_qimage(glyph_picture(glyph))
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return nes::bitmap_to_glyph(framework::to_picture(scaled), nes::glyph_pixels);
}

nes::pc_glyph_t draw_sized_glyph(const std::string& character) {
    nes::pc_glyph_source_t& source = nes::pc_glyph_source();
    // The ANSI code page is UTF-8 here, so the character goes to the source as it is.
    nes::pc_glyph_t glyph = source.render(character);
    // For example, with HZK16 and font_size 12 the rendered glyph is scaled to 12 by 12 and
    // converted back. Glyphs from the system font are returned as rendered.
    if (glyph.drawn && source.use_hzk && source.font_size != nes::pc_glyph_source_t::default_font_size)
        glyph.pixels = reduce_glyph(glyph.pixels, source.font_size);
    return glyph;
}
