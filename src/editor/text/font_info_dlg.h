#pragma once
#include <string>

#include "framework/dialog.h"
#include "text/font_side.h"
#include "text/glyph_font.h"

namespace framework {
class paint_area;
}

// One glyph of a font editor: replaced by a typed character drawn by the PC
// glyph source or by an imported picture, or exported as a picture. The
// caller takes the result after OK.
class FontInfoDlg : public framework::dialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 286,
        IDC_TEXT = 1003,
        IDC_IMPORT = 1053,
        IDC_EXPORT = 1054,
        IDC_PREVIEW = 1093,
    };

    FontInfoDlg(const font_side& side, nes::glyph_t glyph, QWidget* parent = nullptr);

    bool OnInitDialog() override;

    const nes::glyph_t& glyph() const { return glyph_; }
    // The character that drew the shown glyph; empty when none did.
    const std::string& character() const { return character_; }
    bool imported() const { return imported_; }

private:
    void OnEnChangeText();
    void OnBnClickedImport();
    void OnBnClickedExport();
    void paint_preview(QPainter& p) const;

    font_side side_;
    nes::glyph_t original_;
    nes::glyph_t glyph_;
    std::string character_;
    bool imported_ = false;
    framework::paint_area* preview_ = nullptr;
};
