#pragma once
#include "core/rom.h"
#include "text/font_editor_dlg.h"

// The talk-font editor: the 160 glyphs of one talk page.
class FontTalkDlg : public FontEditorDlg {
public:
    FontTalkDlg(nes::rom_t& image, nes::glyph_font_t& font, nes::text_codec_t& codec, QWidget* parent = nullptr)
        : FontEditorDlg(font_side::talk(image.is_vexal()), image, font, codec, parent) {}
};
