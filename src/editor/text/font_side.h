#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "text/char_code.h"
#include "text/glyph_bank_layout.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"

// What the talk-font editor and the battle-name font editor do differently:
// which banks they list, how a glyph of a bank maps to a character code and
// back, and which of the codec's tables they work on.
class font_side {
public:
    enum class kind { talk, battle };

    static font_side talk(bool vexal);
    static font_side battle(bool vexal);

    kind which() const { return kind_; }
    bool is_talk() const { return kind_ == kind::talk; }
    // Banks listed, and the grid rows (16 glyphs each) shown for one bank.
    int bank_count() const { return static_cast<int>(layout_->bank_count); }
    int rows() const { return kind_ == kind::talk ? 10 : 16; }
    // The text of a bank's entry in the bank list: "%X" of the page or of the bank.
    std::string bank_label(int bank) const;
    const nes::glyph_bank_layout_t& layout() const { return *layout_; }

    // The code that draws glyph `glyph` of bank `bank`.
    nes::char_code_t code_of(int bank, int glyph) const;
    // The bank and glyph a code draws from; nullopt for a code of no page or
    // table of this side, or one below the first glyph code.
    struct place_t {
        int bank;
        int glyph;
    };
    std::optional<place_t> place_of(nes::char_code_t code) const;

    // One character the side's tables can hold, and nothing more: never two
    // characters, never white space; on the battle side a 3-byte character.
    bool is_single_char(const std::string& text) const;

    // The codec's operations of this side. `next_free_code` gives the code
    // (not the glyph) of the next free place, or (0, 0) when none is left.
    nes::char_code_t encode(const nes::text_codec_t& codec, const std::string& character) const;
    nes::char_code_t next_free_code(const nes::text_codec_t& codec) const;
    bool map(nes::text_codec_t& codec, const std::string& character, nes::char_code_t code) const;
    void for_each(nes::text_codec_t& codec, int bank, const nes::text_codec_t::char_callback_t& callback) const;
    // Draws a new character into the glyph of `code` and maps it (the glyph
    // source's default size; nothing changes when that fails).
    bool add_glyph(const std::string& character, nes::glyph_font_t& font, nes::text_codec_t& codec,
                   nes::char_code_t code) const;

private:
    font_side(kind k, const nes::glyph_bank_layout_t& layout) : kind_(k), layout_(&layout) {}

    kind kind_;
    const nes::glyph_bank_layout_t* layout_;
};
