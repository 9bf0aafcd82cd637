#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "text/font_side.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"

// The rules of the font editors, apart from their window: which bank is shown
// and which glyph selected, searching or adding a character, drawing a bank
// anew, and taking the result of the one-glyph dialog. Every change goes into
// the font and the codec at once.
class font_editor {
public:
    enum class search_result {
        ignored,   // not exactly one character the side's tables can hold
        found,     // it has a code: its bank and glyph are shown
        located,   // new: the next free place is shown, nothing drawn
        added,     // new: drawn into the next free place and mapped
        not_drawn, // new: the glyph source could not draw it; nothing changed
        no_room,   // new, and no code is left to give it
    };
    // What the one-glyph dialog ended with: an imported glyph, or the glyph of
    // the character that drew it (empty when nothing was drawn).
    struct glyph_edit {
        nes::glyph_t glyph;
        std::string character;
        bool imported = false;
    };

    font_editor(font_side side, nes::glyph_font_t& font, nes::text_codec_t& codec)
        : side_(side), font_(font), codec_(codec) {}

    const font_side& side() const { return side_; }
    int bank() const { return bank_; }
    int selected() const { return selected_; }
    void show_bank(int bank) { bank_ = bank; }

    // Whether the shown bank holds glyph `glyph`: only such cells can be
    // selected and edited.
    bool holds(int glyph) const;
    nes::glyph_t glyph(int glyph) const;
    // Selects a glyph the shown bank holds; false (and nothing selected anew) otherwise.
    bool select(int glyph);

    search_result search(const std::string& text, bool add_new);

    // Draws every character of the shown bank's table anew, in code order;
    // `step` runs after each glyph. A character the source cannot draw keeps
    // its glyph. Returns the number of glyphs redrawn.
    int redraw_bank(const std::function<void()>& step = {});

    // Takes the one-glyph dialog's OK for glyph `glyph` of the shown bank.
    // False when it changes nothing.
    bool apply_edit(int glyph, const glyph_edit& edit);

private:
    font_side side_;
    nes::glyph_font_t& font_;
    nes::text_codec_t& codec_;
    int bank_ = 0;
    int selected_ = 0;
};
