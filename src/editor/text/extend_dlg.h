#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/name_preview.h"
#include "text/glyph_font.h"

namespace nes {
class fixed_name_table_t;
class rom_t;
class text_codec_t;
} // namespace nes

// Edits one extension name of an extended edition at a time, with a preview
// in the talk font: mode 1 the 8 weapon names, mode 0 the 16 terrain names.
class ExtendDlg : public framework::dialog {
public:
    static constexpr int template_number = 317;
    enum : int { IDC_FIELD = 1008, IDC_NAME = 1003, IDC_PREVIEW = 1092 };

    ExtendDlg(int mode, nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
              QWidget* parent = nullptr);
    ~ExtendDlg() override;

    int mode() const { return mode_; }
    bool weapons() const { return mode_ == 1; }
    // The glyphs the preview shows.
    const std::vector<nes::glyph_t>& preview() const { return preview_.glyphs(); }

protected:
    // Title, field list and the preview of field 0. An image too short for
    // the names throws nes::image_error out of here, before anything is shown.
    bool OnInitDialog() override;
    // Writes the typed name into the chosen field, and only there.
    void OnOK() override;

private:
    std::unique_ptr<nes::fixed_name_table_t> read_table() const;
    void OnCbnSelchangeField();
    std::string typed_name() const;

    int mode_;
    nes::rom_t& rom_;
    nes::text_codec_t& codec_;
    nes::glyph_font_t& talk_font_;
    framework::name_preview preview_;
};
