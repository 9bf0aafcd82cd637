#include "text/talk_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "core/ansi_text.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/line_ends.h"
#include "res/strings.h"
#include "story/describe_instructions.h"
#include "story/event_table.h"
#include "text/gbk_width.h"
#include "text/glyph_font.h"
#include "text/talk_forms.h"
#include "text/talk_parser.h"
#include "text/talk_text.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"

namespace {

constexpr std::array<const char*, 23> legend{
    "0A：空格",
    "0E： “：”",
    "FA：自动移到下一行",
    "FB：自动移到下一行",
    "FC：等待按键，在切换到下一行",
    "FD：等待按键，在切换到下一行",
    "FD EE：切换说话的武将代码 显示在右侧",
    "FD EF：切换说话的武将代码 显示在左侧",
    "D1 XX：得到XX道具",
    "F1 XX：出现XX道具",
    "D2 XX：武将XX",
    "F2 XX：武将XX",
    "D3：道具名",
    "F3：道具名",
    "D4：当前大将名",
    "F4：当前大将名",
    "D5：当前武将名",
    "F5：当前武将名",
    "D6：当前大将名",
    "F6：当前大将名",
    "F8 XX XX：跳转指令",
    "F9 XX XX：跳转指令",
    "0F：“...\"",
};

// The event list's entries were formed in a buffer of 128 bytes.
constexpr std::size_t event_entry_width = 127;

} // namespace

CTalkDlg::CTalkDlg(nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                   nes::talk_texts_t& talks, int group, int index, QWidget* parent)
    : dialog(template_number, QStringLiteral("对话信息"), parent),
      rom_(image),
      codec_(codec),
      talk_font_(talk_font),
      talks_(talks),
      key_(static_cast<std::uint16_t>((group & 0xFF) << 8 | (index & 0xFF))) {
    auto* top = new QHBoxLayout(this);
    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel(QStringLiteral("原文："), this), 0, 0, Qt::AlignTop);
    auto* original = add(IDC_ORIGINAL, new QPlainTextEdit(this));
    original->setReadOnly(true);
    texts->addWidget(original, 0, 1, 1, 2);
    texts->addWidget(new QLabel(QStringLiteral("当前："), this), 1, 0, Qt::AlignTop);
    texts->addWidget(add(IDC_CURRENT, new QPlainTextEdit(this)), 1, 1, 1, 2);
    texts->addWidget(add_static(IDC_REMAIN, QStringLiteral("剩余:")), 2, 1);
    texts->addWidget(new QLabel(QStringLiteral("触发事件："), this), 3, 0);
    // Descriptions of long events are elided in the box, which stops at a
    // usual entry's width, and read whole in the open list.
    texts->addWidget(add_combo(IDC_EVENT), 3, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(add_button(IDC_DETACH, QStringLiteral("扩展")));
    QPushButton* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    buttons->addWidget(ok);
    texts->addLayout(buttons, 4, 0, 1, 3);
    texts->setRowStretch(0, 1);
    texts->setRowStretch(1, 1);
    texts->setColumnStretch(1, 1);
    top->addLayout(texts, 1);

    auto* legend_box = new QVBoxLayout;
    for (const char* text : legend) legend_box->addWidget(new QLabel(QString::fromUtf8(text), this));
    legend_box->addStretch(1);
    top->addLayout(legend_box);

    on_picked(IDC_EVENT, [this] { OnCbnSelchangeEvent(); });
    on_clicked(IDC_DETACH, [this] { OnBnClickedDetach(); });
}

bool CTalkDlg::OnInitDialog() {
    dialog::OnInitDialog();
    // Checked now, so that no apply can fail on them after it began.
    rom_.require(0, talk_font_.layout.end(), "talk font");
    const nes::event_table_t table(rom_);

    const nes::game_text_t& text = talks_.text(key_);
    item<QPlainTextEdit>(IDC_ORIGINAL)->setPlainText(framework::lf_text(nes::to_display_text(text, codec_)));
    set_edit_text(nes::to_edit_text(text, codec_));
    opened_ = item<QPlainTextEdit>(IDC_CURRENT)->toPlainText();
    item<QLabel>(IDC_REMAIN)->setText(QStringLiteral("不限制字数"));

    auto* events = item<framework::code_combo>(IDC_EVENT);
    events->remove_all();
    for (const auto& [key, instructions] : table.events) {
        const std::string entry = nes::utf8_to_ansi(QString::asprintf("%02X ", key).toStdString() +
                                                    describe_instructions(instructions));
        events->add_item(QString::fromStdString(nes::cut_to_gbk_width(entry, event_entry_width)), key);
    }
    // The event the text triggers, when the list has it; else none.
    const auto trigger = nes::find_talk_trigger(edit_text(), codec_, talk_font_);
    if (trigger && trigger->key) events->select_code(*trigger->key);
    // The read-only original comes first in the window; the keyboard belongs
    // to the text the user edits.
    item(IDC_CURRENT)->setFocus(Qt::OtherFocusReason);
    return true;
}

std::string CTalkDlg::edit_text() const {
    return framework::crlf_text(item<QPlainTextEdit>(IDC_CURRENT)->toPlainText());
}

void CTalkDlg::set_edit_text(const std::string& crlf) { item<QPlainTextEdit>(IDC_CURRENT)->setPlainText(framework::lf_text(crlf)); }

void CTalkDlg::OnCbnSelchangeEvent() {
    const int key = item<framework::code_combo>(IDC_EVENT)->code();
    if (key < 0) return;
    std::string text = edit_text();
    // Everything from the F9 command on gives way to the chosen one; a text
    // without one gets a line code and the command at its end.
    if (const auto trigger = nes::find_talk_trigger(text, codec_, talk_font_))
        text = text.substr(0, trigger->at) + QString::asprintf("F9%04X", key).toStdString();
    else
        text += QString::asprintf("FBF9%02X%02X", key >> 8, key & 0xFF).toStdString();
    set_edit_text(text);
}

void CTalkDlg::OnBnClickedDetach() {
    // The text keeps its content in its new storage, so a cancel loses nothing.
    talks_.detach(key_ >> 8, key_ & 0xFF);
    framework::ui().message(this, QStringLiteral("扩展成功"));
}

const char* CTalkDlg::refusal(const nes::game_text_t& text) const {
    // A text that reads as the one stored goes back as its stored bytes, which
    // the reader took: only the bank's room can refuse it. Encoded again it
    // might be longer, a page byte coming back after every control code.
    if (!talks_.stores_as_read(key_, text)) {
        const auto bytes = nes::encode_talk_text(text);
        if (!bytes) return res::talk_missing_operand;
        if (nes::has_invalid_talk_code(text, rom_.is_vexal())) return res::talk_invalid_code;
        if (bytes->size() > nes::talk_text_max_size) return res::talk_too_long;
    }
    if (talks_.layout_failure(key_, text)) return res::talk_bank_full;
    return nullptr;
}

void CTalkDlg::OnOK() {
    // An untouched text is stored as it was read: codes without a character
    // in the tables would otherwise be lost.
    if (item<QPlainTextEdit>(IDC_CURRENT)->toPlainText() == opened_) {
        EndDialog(IDOK);
        return;
    }
    const std::string typed = edit_text();
    // The dry run asks the glyph source, so it gives what the parse will.
    if (const char* message = refusal(nes::preview_talk_text(typed, codec_, talk_font_, true).text)) {
        framework::ui().message(this, QString::fromUtf8(message));
        return;
    }
    const nes::talk_parse_result_t parsed = nes::parse_talk_text(typed, codec_, talk_font_);
    // Codes and glyphs given by now stay given; the text is still refused
    // should a glyph have failed to draw after the dry run.
    if (const char* message = refusal(parsed.text)) {
        framework::ui().message(this, QString::fromUtf8(message));
        return;
    }
    const nes::game_text_t old = talks_.text(key_);
    talks_.replace(key_, parsed.text);
    if (talks_.save()) {
        talks_.replace(key_, old);
        framework::ui().message(this, QString::fromUtf8(res::talk_bank_full));
        return;
    }
    // The new codes reach the character tables at the next save of the
    // image; their glyphs must be in the image by then too.
    if (parsed.drew_glyphs) nes::glyph_font_t::save(rom_, talk_font_, talk_font_.layout);
    EndDialog(IDOK);
}
