#pragma once
#include <QString>
#include <cstdint>
#include <string>

#include "framework/dialog.h"
#include "text/char_code.h"

namespace nes {
class glyph_font_t;
class rom_t;
class talk_texts_t;
class text_codec_t;
} // namespace nes

// Edits one dialogue text of the talk bank: its display form for reading,
// its edit form for changing, the event it triggers, and storage of its own
// ("扩展"). "应用" checks the typed text first (commands, codes, length,
// room in the bank) and refuses with a message while the dialog stays open;
// only a text that passes is parsed for real, stored for every key sharing
// its storage and written with the whole bank.
class CTalkDlg : public framework::dialog {
public:
    static constexpr int template_number = 142;
    enum : int {
        IDC_ORIGINAL = 1003,
        IDC_CURRENT = 1004,
        IDC_EVENT = 1008,
        IDC_REMAIN = 1036,
        IDC_DETACH = 1053,
    };

    CTalkDlg(nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font, nes::talk_texts_t& talks,
             int group, int index, QWidget* parent = nullptr);

    std::uint16_t key() const { return key_; }

    // Fills the forms and the event list. An image too short for its event
    // regions or for the talk font throws nes::image_error before anything
    // is shown.
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnCbnSelchangeEvent();
    void OnBnClickedDetach();
    // 1004 as the forms and the parser read it: CR LF line ends.
    std::string edit_text() const;
    void set_edit_text(const std::string& crlf);
    // The message that refuses a parsed text, or nullptr when it may be stored.
    const char* refusal(const nes::game_text_t& text) const;

    nes::rom_t& rom_;
    nes::text_codec_t& codec_;
    nes::glyph_font_t& talk_font_;
    nes::talk_texts_t& talks_;
    std::uint16_t key_;
    QString opened_;  // 1004 as the dialog filled it
};
