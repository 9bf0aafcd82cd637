#pragma once
#include <string>

#include "core/picture.h"
#include "text/glyph_font.h"
#include "text/pc_glyph.h"

// Glyph pictures of the font editors: a glyph as white on black, the smaller
// glyph of the chosen font size, and a character drawn by the PC glyph source.

// The glyph white on a black 16 x 16 picture.
nes::picture_t glyph_picture(const nes::glyph_t& glyph);

// The glyph scaled down to size x size in its top-left corner, smoothly, then
// cut to ink and paper again.
nes::glyph_t reduce_glyph(const nes::glyph_t& glyph, int size);

// The glyph the process-wide source draws for one character (UTF-8). A glyph
// read from an HZK16 file is reduced to the chosen font size; the system font
// already draws at that size. `drawn` stays false when the source could not
// draw the character.
nes::pc_glyph_t draw_sized_glyph(const std::string& character);
