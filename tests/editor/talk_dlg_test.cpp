#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle_window.h"
#include "core/rom.h"
#include "font_fakes.h"
#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "scripted_services.h"
#include "story/event_table.h"
#include "story/instruction.h"
#include "support/char_tables.h"
#include "support/talk_bank.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/talk_dlg.h"
#include "text/talk_text.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"

namespace {

using framework::IDOK;
using nes::game_text_t;

// Texts of group 1 (region pair 0), as the bank's save would lay them out.
zt::talk_bank_plan plan() {
    zt::talk_bank_plan p;
    p.texts[0x0102] = {0xB0, 0x10, 0x11, 0xFA, 0xB0, 0x12, 0x13, 0xFF};  // 张飞FA辽关
    p.texts[0x0103] = {0xB0, 0x10, 0x11, 0xF9, 0x5B, 0xB3};              // 张飞F95BB3: one level up
    p.texts[0x0104] = {0x3F, 0x9A, 0xB0, 0x10, 0xFF};                    // 3F9A张: no F9 command
    p.texts[0x0105] = {0xB0, 0x10, 0xFD, 0xEE, 0xF9, 0xB0, 0x11, 0xFF};  // 张FDEEF9飞: F9 is the speaker
    p.texts[0x0106] = {0xB0, 0x10, 0xF9, 0x12, 0x34};                    // an event the image lacks
    p.texts[0x0107] = {0xB0, 0x10, 0xB3, 0x40, 0xFF};                    // a code no table names
    p.shared[0x0108] = 0x0102;
    return p;
}

// The events every image lists: the fixed ones, in key order.
const std::vector<int> fixed_keys{0x0316, 0x1458, 0x5BB3, 0x938E};

struct TalkDlgTest : ::testing::Test {
    zt::temp_dir dir;
    zt::scoped_fake_glyph_source glyphs{dir.path()};
    std::unique_ptr<nes::rom_t> image;
    nes::glyph_font_t font;
    nes::text_codec_t codec;
    std::unique_ptr<nes::talk_texts_t> talks;

    void open(bool vexal = false, const zt::talk_bank_plan& p = plan()) {
        zt::image_builder b = zt::font_image(vexal);
        zt::plant_talk_bank(b, p);
        image = b.rom_ptr(vexal);
        font.load_talk(*image);
        codec = zt::make_codec(zt::default_char_tables(), vexal);
        talks = std::make_unique<nes::talk_texts_t>(*image);
    }
    void SetUp() override { open(); }

    std::unique_ptr<CTalkDlg> dialog(std::uint16_t key) {
        auto d = std::make_unique<CTalkDlg>(*image, codec, font, *talks, key >> 8, key & 0xFF);
        d->init_for_test();
        return d;
    }
    static QPlainTextEdit* box(CTalkDlg& d, int id) { return d.item<QPlainTextEdit>(id); }
    static QString current(CTalkDlg& d) { return box(d, CTalkDlg::IDC_CURRENT)->toPlainText(); }
    static void type(CTalkDlg& d, const char* text) { box(d, CTalkDlg::IDC_CURRENT)->setPlainText(QString::fromUtf8(text)); }
    static framework::code_combo* events(CTalkDlg& d) { return d.item<framework::code_combo>(CTalkDlg::IDC_EVENT); }
    // The text the image holds for a key, read by a bank of its own.
    game_text_t stored(std::uint16_t key) const { return nes::talk_texts_t(*image).text(key); }
};

TEST_F(TalkDlgTest, OpensWithBothFormsTheEventsAndTheLegend) {
    zt::scripted_services ui;
    auto d = dialog(0x0102);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("对话信息"));
    EXPECT_EQ(box(*d, CTalkDlg::IDC_ORIGINAL)->toPlainText(), QStringLiteral("张飞\n 辽关"));
    EXPECT_TRUE(box(*d, CTalkDlg::IDC_ORIGINAL)->isReadOnly());
    EXPECT_EQ(current(*d), QStringLiteral("张飞FA\n辽关"));
    EXPECT_EQ(d->item<QLabel>(CTalkDlg::IDC_REMAIN)->text(), QStringLiteral("不限制字数"));
    EXPECT_EQ(d->item<QPushButton>(IDOK)->text(), QStringLiteral("应用"));
    EXPECT_TRUE(d->item<QPushButton>(IDOK)->isDefault());

    std::vector<int> keys;
    for (int i = 0; i < events(*d)->count(); ++i) keys.push_back(events(*d)->itemData(i).toInt());
    EXPECT_EQ(keys, fixed_keys);
    EXPECT_TRUE(events(*d)->itemText(0).startsWith(QStringLiteral("316 "))) << events(*d)->itemText(0).toStdString();
    EXPECT_EQ(events(*d)->code(), -1) << "a text without F9 selects nothing";

    QStringList legend;
    for (auto* label : d->findChildren<QLabel*>())
        if (d->id_of(label) == 0) legend << label->text();
    EXPECT_EQ(legend.size(), 23 + 3);  // and 原文, 当前, 触发事件
    EXPECT_TRUE(legend.contains(QStringLiteral("0E： “：”")));
    EXPECT_TRUE(legend.contains(QStringLiteral("0F：“...\"")));
}

TEST_F(TalkDlgTest, TheEventBoxStopsAtAUsualEntrysWidth) {
    // An event of several instructions reads far longer than a usual name.
    nes::instruction_list_t appear;
    for (int i = 0; i < 4; ++i) appear.push_back(nes::make_instruction<nes::hero_appear_instruction_t>());
    const auto [size, at] = *nes::event_table_t(*image).regions.begin();
    std::vector<std::uint8_t> region = nes::event_table_t::event_bytes(appear);
    region.resize(size, 0x00);
    image->write(at, region);
    zt::scripted_services ui;
    auto d = dialog(0x0102);
    framework::code_combo* box = events(*d);
    QString longest;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).size() > longest.size()) longest = box->itemText(i);
    ASSERT_GT(longest.size(), framework::code_combo::usual_characters + 3) << longest.toStdString();
    // A box holding one entry longer than usual shows the usual width.
    framework::code_combo usual;
    usual.setFont(box->font());
    usual.add_item(longest, 0);
    EXPECT_LE(box->sizeHint().width(), usual.sizeHint().width());
    EXPECT_LE(box->minimumSizeHint().width(), usual.sizeHint().width());
    EXPECT_LT(usual.sizeHint().width(), box->fontMetrics().horizontalAdvance(longest));
}

TEST_F(TalkDlgTest, OpensWithTheKeyboardInTheEditForm) {
    zt::scripted_services ui;
    QWidget* focus = nullptr;
    QString typed;
    ui.on_dialog(CTalkDlg::template_number, [&](framework::dialog& d) {
        // As the window system does when the dialog comes up.
        d.activateWindow();
        QApplication::processEvents();
        focus = QApplication::focusWidget();
        // What the user types goes where the keyboard is.
        QKeyEvent typing(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        if (focus) QApplication::sendEvent(focus, &typing);
        typed = box(static_cast<CTalkDlg&>(d), CTalkDlg::IDC_CURRENT)->toPlainText();
        d.EndDialog(framework::IDCANCEL);
    });
    CTalkDlg d(*image, codec, font, *talks, 1, 2);
    EXPECT_EQ(d.DoModal(), framework::IDCANCEL);
    EXPECT_EQ(focus, box(d, CTalkDlg::IDC_CURRENT));
    EXPECT_EQ(typed, QStringLiteral("a张飞FA\n辽关"));
}

TEST_F(TalkDlgTest, TheTriggeredEventIsSelectedByItsKey) {
    struct {
        std::uint16_t key;
        int selected;
    } cases[] = {{0x0103, 0x5BB3}, {0x0106, -1}, {0x0104, -1}, {0x0105, -1}};
    zt::scripted_services ui;
    for (const auto& c : cases) {
        auto d = dialog(c.key);
        EXPECT_EQ(events(*d)->code(), c.selected) << std::hex << c.key;
    }
}

TEST_F(TalkDlgTest, ChoosingAnEventWritesItsCommandAndApplyStoresIt) {
    struct {
        std::uint16_t key;
        const char* edit;  // after choosing 1458
        game_text_t text;
    } cases[] = {
        {0x0102, "张飞FA\n辽关FBF91458",
         {{0xB0, 0x10}, {0xB0, 0x11}, {0, 0xFA}, {0xB0, 0x12}, {0xB0, 0x13}, {0, 0xFB}, {0, 0xF9}, {0, 0x14}, {0, 0x58}}},
        {0x0103, "张飞F91458", {{0xB0, 0x10}, {0xB0, 0x11}, {0, 0xF9}, {0, 0x14}, {0, 0x58}}},
        {0x0104, "3F9A张FBF91458", {{0, 0x3F}, {0, 0x9A}, {0xB0, 0x10}, {0, 0xFB}, {0, 0xF9}, {0, 0x14}, {0, 0x58}}},
        {0x0105, "张FDEEF9飞FBF91458",
         {{0xB0, 0x10}, {0, 0xFD}, {0, 0xEE}, {0, 0xF9}, {0xB0, 0x11}, {0, 0xFB}, {0, 0xF9}, {0, 0x14}, {0, 0x58}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        open();
        zt::scripted_services ui;
        auto d = dialog(c.key);
        ASSERT_TRUE(zt::pick(events(*d), 0x1458));
        EXPECT_EQ(current(*d), QString::fromUtf8(c.edit));
        EXPECT_EQ(talks->text(c.key), stored(c.key)) << "the bank changes only on apply";
        d->click(IDOK);
        EXPECT_TRUE(d->ended());
        EXPECT_EQ(d->modal_result(), IDOK);
        EXPECT_EQ(talks->text(c.key), c.text);
        EXPECT_EQ(stored(c.key), c.text);
    }
}

TEST_F(TalkDlgTest, ChoosingAgainReplacesFromTheCommandOn) {
    zt::scripted_services ui;
    auto d = dialog(0x0102);
    type(*d, "张F90316飞FB");  // what follows the command goes with it
    ASSERT_TRUE(zt::pick(events(*d), 0x938E));
    EXPECT_EQ(current(*d), QStringLiteral("张F9938E"));
}

TEST_F(TalkDlgTest, UnchangedApplyWritesNothing) {
    for (const std::uint16_t key : {0x0102, 0x0107}) {
        open();
        const auto before = image->data;
        const game_text_t text = talks->text(key);
        zt::scripted_services ui;
        auto d = dialog(key);
        d->click(IDOK);
        EXPECT_TRUE(d->ended());
        EXPECT_EQ(d->modal_result(), IDOK);
        EXPECT_TRUE(image->data == before) << std::hex << key;
        EXPECT_EQ(talks->text(key), text) << "a code without a character is kept";
    }
}

TEST_F(TalkDlgTest, EditedTextIsStoredForEverySharerLineBreaksAsTyped) {
    zt::scripted_services ui;
    auto d = dialog(0x0108);
    type(*d, "关羽FA\n刘备\n");
    d->click(IDOK);
    ASSERT_TRUE(d->ended());
    const game_text_t expected{{0xB0, 0x13}, {0xB0, 0x14}, {0, 0xFA}, {0xB0, 0x15}, {0xB0, 0x16}};
    EXPECT_EQ(stored(0x0102), expected);
    EXPECT_EQ(stored(0x0108), expected);
}

// A text elsewhere that ran to the 256-byte read limit is copied as it was
// read, so it never blocks an apply.
TEST_F(TalkDlgTest, ATextAtTheReadLimitElsewhereDoesNotBlockAnApply) {
    zt::talk_bank_plan p = plan();
    p.texts[0x0110] = std::vector<std::uint8_t>(256, 0x10);
    open(false, p);
    const game_text_t long_text = talks->text(0x0110);
    zt::scripted_services ui;
    auto d = dialog(0x0102);
    type(*d, "关羽");
    d->click(IDOK);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_TRUE(d->ended());
    EXPECT_EQ(stored(0x0102), (game_text_t{{0xB0, 0x13}, {0xB0, 0x14}}));
    EXPECT_EQ(stored(0x0110), long_text);
}

// A control code between two characters of one page is stored without the
// page byte again, where the writer would put it back: this text takes 243
// bytes as stored and 363 written anew. Edited only where the parse does not
// look (a line break), it is the text that was read, so its stored bytes go
// back and nothing refuses it as too long.
TEST_F(TalkDlgTest, ATextThatReadsAsStoredIsMeasuredByItsStoredBytes) {
    zt::talk_bank_plan p = plan();
    std::vector<std::uint8_t> bytes{0xB0, 0x10};
    for (int i = 0; i < 120; ++i) bytes.insert(bytes.end(), {0xFA, 0x10});
    bytes.push_back(0xFF);
    p.texts[0x0110] = bytes;
    open(false, p);
    const game_text_t text = talks->text(0x0110);
    ASSERT_GT(nes::encode_talk_text(text)->size(), nes::talk_text_max_size);

    zt::scripted_services ui;
    auto d = dialog(0x0110);
    type(*d, (current(*d) + "\n").toUtf8().constData());
    d->click(IDOK);
    EXPECT_TRUE(ui.messages().empty());
    ASSERT_TRUE(d->ended());
    EXPECT_EQ(stored(0x0110), text);
    EXPECT_EQ(image->read(talks->offset(0x0110), bytes.size()), bytes);
}

// A refused text shows its message, keeps the dialog open and leaves the
// bank, the codec, the font and the image as they were, also when it holds a
// character that would have got a new code.
TEST_F(TalkDlgTest, RefusedTextChangesNothing) {
    const auto repeated = [](const char* unit, int times) {
        std::string s;
        for (int i = 0; i < times; ++i) s += unit;
        return s;
    };
    struct {
        std::string edit;
        const char* message;
        std::map<int, std::size_t> room_left;
    } cases[] = {
        {"新张D2", "指令缺少参数", {}},
        {"新张B5飞", "对话含有无效代码", {}},
        {"新张BD飞", "对话含有无效代码", {}},  // a page byte on an extended edition
        {"新张FE", "对话含有无效代码", {}},
        {"新张" + repeated("FA", 260), "对话超过255字节", {}},
        {"新张飞辽关羽刘备曹操赵云", "对话空间不足，无法保存", {{0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        zt::talk_bank_plan p = plan();
        p.room_left = c.room_left;
        open(true, p);
        const auto before = image->data;
        const auto tables = codec.talk_tables;
        const auto banks = font.banks;
        const game_text_t text = talks->text(0x0102);

        zt::scripted_services ui;
        ui.expect_message(QString::fromUtf8(c.message));
        auto d = dialog(0x0102);
        type(*d, c.edit.c_str());
        d->click(IDOK);
        EXPECT_EQ(ui.messages().size(), 1u);
        EXPECT_FALSE(d->ended());
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(image->data == before);
        EXPECT_EQ(codec.talk_tables, tables);
        EXPECT_EQ(font.banks, banks);
        EXPECT_EQ(talks->text(0x0102), text);
    }
}

TEST_F(TalkDlgTest, NewCharacterGetsACodeAndItsGlyphReachesTheImage) {
    open(true);
    const nes::char_code_t free = codec.next_free_talk_code();  // (page, glyph index)
    ASSERT_EQ(free.page, 0xB0);
    zt::scripted_services ui;
    auto d = dialog(0x0102);
    type(*d, "张新");
    d->click(IDOK);
    ASSERT_TRUE(d->ended());
    const nes::char_code_t code{0xB0, static_cast<std::uint8_t>(free.code + 0x10)};
    EXPECT_EQ(codec.encode_talk_char("新"), code);
    EXPECT_EQ(stored(0x0102), (game_text_t{{0xB0, 0x10}, code}));
    nes::glyph_font_t written;
    written.load_talk(*image);
    EXPECT_EQ(written.get_glyph(0, free.code), zt::fake_glyph_source::drawing("新"));
}

TEST_F(TalkDlgTest, DetachThenCancelKeepsTheText) {
    const game_text_t text = talks->text(0x0108);
    zt::scripted_services ui;
    ui.expect_message(QStringLiteral("扩展成功"));
    auto d = dialog(0x0108);
    d->click(CTalkDlg::IDC_DETACH);
    d->OnCancel();
    EXPECT_EQ(d->modal_result(), framework::IDCANCEL);
    EXPECT_EQ(talks->sharers(0x0108), (std::vector<std::uint16_t>{0x0108}));
    EXPECT_EQ(talks->text(0x0108), text);
    // The text gets storage of its own with the next save, content and all.
    const std::size_t shared_at = talks->offset(0x0102);
    ASSERT_EQ(talks->save(), std::nullopt);
    EXPECT_NE(talks->offset(0x0108), shared_at);
    EXPECT_EQ(stored(0x0108), text);
    EXPECT_EQ(stored(0x0102), text);
}

// The dialogue list opens the editor on a double-click and shows the applied
// text in the row and in the rows of the texts sharing its storage; the bank
// was written by the editor, and the window saves nothing.
struct TalkListDoubleClick : zt::battle_window {};

TEST_F(TalkListDoubleClick, RewritesTheRowAndItsSharers) {
    zt::image_builder b = image();
    zt::talk_bank_plan p;
    p.texts[0x0203] = zt::talk_bytes({0xB0, 0x13, 0x14});  // 关羽
    p.shared[0x0310] = 0x0203;
    p.shared[0x0211] = 0x0203;
    zt::plant_talk_bank(b, p);
    open(b);
    window->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(2);
    framework::report_list* list = window->list(2);
    ASSERT_EQ(list->row_count(), 2048);
    const QString untouched = list->cell(0x0204, 1);

    ui.on_dialog(CTalkDlg::template_number, [this](framework::dialog& d) {
        EXPECT_EQ(static_cast<CTalkDlg&>(d).key(), 0x0310);
        EXPECT_EQ(d.parentWidget(), window.get());
        d.item<QPlainTextEdit>(CTalkDlg::IDC_CURRENT)->setPlainText(QStringLiteral("赵云"));
        d.click(IDOK);
    });
    emit list->row_double_clicked(0x0310);
    for (int key : {0x0203, 0x0211, 0x0310}) EXPECT_EQ(list->cell(key, 1), QStringLiteral("赵云")) << std::hex << key;
    EXPECT_EQ(list->cell(0x0204, 1), untouched);
    EXPECT_EQ(nes::talk_texts_t(rom()).text(0x0211), (game_text_t{{0xB0, 0x19}, {0xB0, 0x1A}}));

    // A cancelled editor leaves the rows as they are.
    ui.on_dialog(CTalkDlg::template_number, [](framework::dialog& d) {
        d.item<QPlainTextEdit>(CTalkDlg::IDC_CURRENT)->setPlainText(QStringLiteral("张飞"));
        d.EndDialog(framework::IDCANCEL);
    });
    emit list->row_double_clicked(0x0203);
    EXPECT_EQ(list->cell(0x0203, 1), QStringLiteral("赵云"));
    EXPECT_TRUE(ui.messages().empty());
}

} // namespace
