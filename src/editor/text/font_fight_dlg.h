#pragma once
#include "core/rom.h"
#include "text/font_editor_dlg.h"

// The battle-name font editor: the 255 glyphs of one battle-name table.
class FontFightDlg : public FontEditorDlg {
public:
    FontFightDlg(nes::rom_t& image, nes::glyph_font_t& font, nes::text_codec_t& codec, QWidget* parent = nullptr)
        : FontEditorDlg(font_side::battle(image.is_vexal()), image, font, codec, parent) {}
};
