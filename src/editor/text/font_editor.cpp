/*
 * Keeps the font editor's state, which is the shown bank and the selected glyph, and turns
 * requests into changes of the font and the codec through the font_side. The holds check bounds
 * every selecting and writing step. The search method maps a typed character to its code or to the
 * next free one. The redraw_bank and apply_edit methods map a character only after its glyph has
 * been written.
 */
#include "text/font_editor.h"

#include <utility>
#include <vector>

#include "text/font_glyph_drawing.h"

bool font_editor::holds(int glyph) const {
    // A glyph outside the side's rows of 16 cells is not held, and neither is one that the bank
    // returns with a pixel count other than glyph_pixels.
    if (glyph < 0 || glyph >= side_.rows() * 16) return false;
    return font_.get_glyph(static_cast<std::uint8_t>(bank_), static_cast<std::uint8_t>(glyph)).size() ==
           nes::glyph_pixels;
}

nes::glyph_t font_editor::glyph(int glyph) const {
    // Unlike holds, this reads any index from 0 to 255, so painting can ask for every cell; any
    // other index gives an empty glyph.
    if (glyph < 0 || glyph > 0xFF) return {};
    return font_.get_glyph(static_cast<std::uint8_t>(bank_), static_cast<std::uint8_t>(glyph));
}

bool font_editor::select(int glyph) {
    if (!holds(glyph)) return false;
    selected_ = glyph;
    return true;
}

font_editor::search_result font_editor::search(const std::string& text, bool add_new) {
    if (!side_.is_single_char(text)) return search_result::ignored;
    nes::char_code_t code = side_.encode(codec_, text);
    // Page 0 marks a character without a code. If the next free code also has page 0, there is no
    // code left to give.
    const bool is_new = code.page == 0;
    if (is_new) code = side_.next_free_code(codec_);
    if (code.page == 0) return search_result::no_room;

    const auto place = side_.place_of(code);
    if (!place) return search_result::ignored;
    // A page the bank list does not offer (BD-BF of a plain edition) leaves
    // the shown bank as it is.
    if (place->bank < side_.bank_count()) bank_ = place->bank;
    selected_ = place->glyph;

    if (!is_new) return search_result::found;
    if (!add_new) return search_result::located;
    return side_.add_glyph(text, font_, codec_, code) ? search_result::added : search_result::not_drawn;
}

int font_editor::redraw_bank(const std::function<void()>& step) {
    // Remapping below changes the table, so the entries are taken first.
    std::vector<std::pair<std::string, std::uint8_t>> entries;
    side_.for_each(codec_, bank_, [&entries](const std::string& character, std::uint8_t code) {
        if (!character.empty()) entries.emplace_back(character, code);
    });

    const nes::char_code_t first = side_.code_of(bank_, 0);
    int redrawn = 0;
    for (const auto& [character, code] : entries) {
        const nes::char_code_t full{first.page, code};
        const auto place = side_.place_of(full);
        if (!place || place->bank != bank_ || !holds(place->glyph)) continue;
        // Moving the selection lets the step's repaint frame the glyph that is being drawn.
        selected_ = place->glyph;
        const nes::pc_glyph_t drawn = draw_sized_glyph(character);
        if (drawn.drawn &&
            font_.set_glyph(static_cast<std::uint8_t>(bank_), static_cast<std::uint8_t>(place->glyph), drawn.pixels)) {
            // The code is remapped only after its glyph has been written.
            side_.map(codec_, character, full);
            ++redrawn;
        }
        if (step) step();
    }
    return redrawn;
}

bool font_editor::apply_edit(int glyph, const glyph_edit& edit) {
    if (!holds(glyph)) return false;
    if (!edit.imported && !side_.is_single_char(edit.character)) return false;
    if (!font_.set_glyph(static_cast<std::uint8_t>(bank_), static_cast<std::uint8_t>(glyph), edit.glyph)) return false;
    // An imported picture has no character of its own: the glyph's code keeps its character.
    if (!edit.imported) side_.map(codec_, edit.character, side_.code_of(bank_, glyph));
    return true;
}
