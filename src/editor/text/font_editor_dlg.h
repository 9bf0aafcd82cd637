#pragma once
#include <memory>

#include "framework/dialog.h"
#include "text/font_editor.h"
#include "text/font_side.h"

namespace framework {
class code_combo;
class paint_area;
}
namespace nes {
class glyph_font_t;
class rom_t;
class text_codec_t;
}

// The font editor of either font: a bank's glyphs white on black in a grid
// of 16 columns, a search box that finds or adds a character, the redrawing
// of a whole bank, and the one-glyph dialog on a double-click. OK writes the
// font into the image with the edition's layout. The side says which font.
class FontEditorDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD_TALK = 282,
        IDD_FIGHT = 284,
        IDC_TEXT = 1003,
        IDC_BANK = 1008,
        IDC_ADD_NEW = 1014,
        IDC_REDRAW = 1053,
        IDC_GRID = 1092,
    };
    static constexpr int cell = 24;
    static constexpr int columns = 16;

    FontEditorDlg(const font_side& side, nes::rom_t& image, nes::glyph_font_t& font, nes::text_codec_t& codec,
                  QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    const font_editor& editor() const { return editor_; }

private:
    void OnCbnSelchangeBank();
    void OnEnChangeText();
    void OnBnClickedRedraw();
    void on_grid_mouse(QPoint pos, bool double_click);
    void edit_glyph(int glyph);
    void paint_grid(QPainter& p) const;
    // The glyph of the cell under a point of the grid, or -1 outside the grid.
    int glyph_at(QPoint pos) const;

    nes::rom_t& rom_;
    nes::glyph_font_t& font_;
    font_editor editor_;
    framework::code_combo* banks_ = nullptr;
    framework::paint_area* grid_ = nullptr;
};
