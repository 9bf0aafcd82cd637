#pragma once
#include <cstdint>
#include <vector>

#include "framework/dialog.h"
#include "framework/name_preview.h"
#include "framework/record_name.h"
#include "text/char_code.h"
#include "text/glyph_font.h"

namespace nes {
class goods_t;
class rom_t;
class text_codec_t;
} // namespace nes

// Edits one item of the document's item table in place: name, kind, power,
// price and target side, with the name and the weapon kind's in-game name
// drawn in the talk font. The caller saves the table after OK.
class CPropsInfoDlg : public framework::dialog {
public:
    static constexpr int IDD = 135;
    enum : int {
        IDC_NAME = 1003,
        IDC_POWER = 1004,
        IDC_PRICE = 1005,
        IDC_KIND = 1008,
        IDC_TARGET = 1009,
        IDC_NAME_PREVIEW = 1128,
        IDC_KIND_PREVIEW = 1129,
    };
    // Whether the item records still save with this item renamed, and if
    // not, why.
    using fit_check_t = framework::record_name::room_check;

    CPropsInfoDlg(nes::rom_t& image, nes::goods_t& goods, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                  fit_check_t fits, QWidget* parent = nullptr);
    ~CPropsInfoDlg() override;

    // The glyphs each preview shows.
    const std::vector<nes::glyph_t>& name_glyphs() const { return name_preview_.glyphs(); }
    const std::vector<nes::glyph_t>& kind_glyphs() const { return kind_preview_.glyphs(); }

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    // Checks every field, the name and the room for it before it stores
    // anything into the item.
    void OnOK() override;

private:
    void OnEnChangeName();
    void OnCbnSelchangeKind();
    void show_kind_name(int kind);

    nes::rom_t& rom_;
    nes::goods_t& goods_;
    nes::glyph_font_t& talk_font_;
    framework::record_name name_;
    framework::name_preview name_preview_;
    framework::name_preview kind_preview_;
    // The fields between the controls and the item.
    std::uint8_t type_ = 0;
    std::uint8_t power_ = 0;
    std::uint16_t price_ = 0;
    std::uint8_t target_ = 0;
};
