#pragma once
#include <cstdint>

#include "framework/dialog.h"
#include "framework/name_preview.h"
#include "framework/record_name.h"
#include "text/char_code.h"

namespace nes {
class glyph_font_t;
class plot_t;
class text_codec_t;
} // namespace nes

// Edits one stratagem record in place: its name (with a preview in the talk
// font), type, level, SP values, targets and the always-succeeds flag. The
// record changes only on OK; the caller saves the table.
class PlotDlg : public framework::dialog {
public:
    static constexpr int template_number = 156;
    enum : int {
        IDC_NAME = 1003,
        IDC_OUR_SP = 1004,
        IDC_ENEMY_SP = 1005,
        IDC_TYPE = 1008,
        IDC_LEVEL = 1009,
        IDC_OUR_TARGET = 1011,
        IDC_ENEMY_TARGET = 1012,
        IDC_ALWAYS_SUCCESS = 1014,
        IDC_PREVIEW = 1128,
    };
    // Whether the table can still be saved with this record renamed, and if
    // not, why.
    using name_fit_check = framework::record_name::room_check;

    PlotDlg(nes::text_codec_t& codec, nes::glyph_font_t& talk_font, nes::plot_t& record, name_fit_check names_fit,
            QWidget* parent = nullptr);
    ~PlotDlg() override;

    // Whether OK's encoding drew new glyphs into the talk font, which then
    // wants saving into the image whatever the dialog ended with.
    bool drew_glyphs() const { return name_.drew_glyphs(); }
    const std::vector<nes::glyph_t>& preview() const { return preview_.glyphs(); }

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    // Checks the numbers, the name and the room for it before it stores
    // anything into the record.
    void OnOK() override;

private:
    void OnEnChangeName();

    nes::plot_t& record_;
    framework::record_name name_;
    framework::name_preview preview_;
    // The values the controls exchange; they reach the record on OK only.
    std::uint8_t type_ = 0, level_ = 0, our_sp_ = 0, enemy_sp_ = 0, our_target_ = 0, enemy_target_ = 0;
    bool always_success_ = false;
};
