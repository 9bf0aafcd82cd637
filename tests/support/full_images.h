#pragma once
#include "support/char_tables.h"
#include "support/image_builder.h"

namespace zt {

// Images and tables as full as a finished game has them, for the timing
// programs: every table holds entries, not the few a test plants.

// Every talk page of the edition (B0-BC on a plain one, B0-BF on a Vexal one)
// with all 160 codes, and both battle tables with codes 00-FE, each code a
// character of its own.
char_tables full_char_tables(bool vexal);

// Fills every region pair of the dialogue bank to a few bytes short of its
// end: each text opens with a speaker change and mixes characters of pages
// B0-BC with spaces, line breaks, ellipses and general names; every 16th
// text shares the storage of the one before it.
void plant_full_talk_bank(image_builder& image);

// `drawable_map_image` of the edition's size with every layout filled: layout
// 8 as there, the others pointing at some 2400 records of banks 01-0F,
// 16-17 and 1A-1D, most of them used by two or three blocks. Every map has
// three NPCs, and both jump tables hold a few hundred jumps.
image_builder full_map_image(bool vexal);

// A plain image, or a Vexal edition, whose name tables are full: every
// general, item and stratagem is named, each name as long as its region
// lets all of them be (three characters for a general, four for an item or
// a stratagem). The critical-hit routine is in place, so opening the image
// changes nothing. For timing the editor on images as big as they come.
image_builder full_image(bool vexal);

} // namespace zt
