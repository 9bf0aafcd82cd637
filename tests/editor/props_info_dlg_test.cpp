/*
 * Tests the item editor, CPropsInfoDlg, reached by double-clicking a row of the main window's
 * items tab. props_info_fixture builds a plain or extended image with the sample item table, an
 * end marker just past the item records and recognisable talk glyphs, then opens it on tab 1. edit
 * queues a script for the dialog before emitting the double-click. The tests cover an unchanged
 * OK, the opening values and glyph previews, a full apply with the rewritten row, refusals that
 * must leave record and image untouched, names that outgrow the record region, a save refused
 * after the dialog closed, glyphs drawn for a new character, kind names on extended editions, and
 * keys that must not apply or close.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <functional>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/props_info_dlg.h"
#include "res/strings.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "test_input.h"
#include "text/pc_glyph_source.h"
#include "text/talk_text_glyphs.h"
#include "text/weapon_ext_names.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;

// Talk glyph slots lie 32 bytes apart from here. build fills the first eight bytes of slots 0-10,
// and a newly drawn glyph is expected at talk_bank0 + 32 * its code.
constexpr std::size_t talk_bank0 = 0x82210;
// Start of the three-byte kind names, written only when building an extended edition.
constexpr std::size_t weapon_names_at = 0x787F7;
constexpr int odd_kind_item = 12;    // kind 0x83, which has no name
constexpr int odd_target_item = 60;  // target 0x40, which has no name

// The text an integer box shows when OK finds it outside 0..max; the tests use 255 for power and
// 65535 for price.
QString range_message(int max) { return QString("请输入一个介于 0 和 %1 之间的整数。").arg(max); }

// Draws stripes for every character.
class stripe_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit stripe_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) {}
    // Ignores the text and returns a 16 by 16 glyph whose pixel rows alternate: pixel i lies in
    // row i / 16, so rows 0, 2, ... are 0 and rows 1, 3, ... are 1.
    nes::pc_glyph_t render(std::string_view) override {
        nes::pc_glyph_t g;
        for (std::size_t i = 0; i < 256; ++i) g.pixels[i] = (i / 16) % 2;
        g.drawn = true;
        return g;
    }
};

// A working folder with the tables and an image whose items are the sample
// table (张飞 is item 0, item 3 has no name, item 5 starts with a page-0
// code). Talk glyph k of bank 0 is eight bytes of k + 1; on an extended
// edition weapon kind k is named B0 (1A - k).
struct props_info_fixture : ::testing::Test {
    zt::temp_dir dir;
    zt::scripted_services ui;
    std::unique_ptr<CZorvanDlg> window;

    // Runs before each test, so every image built later finds the character tables in dir /
    // config.
    void SetUp() override { zt::write_char_tables(dir / "config"); }

    static zt::goods_table_plan sample_plan() {
        zt::goods_table_plan plan;
        plan.names = zt::sample_goods_names();
        return plan;
    }

    zt::image_builder build(bool vexal, const zt::goods_table_plan& plan) {
        zt::image_builder b = vexal ? zt::vexal_image() : zt::plain_image();
        zt::plant_hero_table(b);
        if (!vexal) zt::plant_critical_routine(b);
        zt::plant_goods_table(b, plan);
        // 0xA5 sits right after the item records so tests can check that saving never writes past
        // them.
        b.poke(zt::goods_records_end, {0xA5});
        b.poke(zt::goods_kind_base + odd_kind_item, {0x83});
        b.poke(zt::goods_target_base + odd_target_item, {0x40});
        // Slot k gets eight bytes of k + 1, so slot 0 holds ones, slot 10 holds elevens, and each
        // glyph differs.
        for (std::uint8_t k = 0; k < 11; ++k) b.fill(talk_bank0 + 32u * k, 8, static_cast<std::uint8_t>(k + 1));
        if (vexal)
            for (std::uint8_t k = 0; k < 8; ++k)
                b.poke(weapon_names_at + 3u * k, {0xB0, static_cast<std::uint8_t>(0x1A - k), 0x0A});
        return b;
    }

    // Opens the image in a main window and shows the items tab.
    void open(bool vexal = false, const zt::goods_table_plan& plan = sample_plan(),
              const std::function<void(zt::image_builder&)>& tweak = {}) {
        const auto path = dir / (vexal ? "ext.nes" : "game.nes");
        zt::image_builder b = build(vexal, plan);
        if (tweak) tweak(b);
        b.write(path);
        window = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        window->init_for_test();
        // The yes answer must be queued before open_image asks whether the image is of the
        // extended series.
        if (vexal) ui.answer_yes_no(IDYES, "是否为Vexal系列");
        ASSERT_TRUE(window->open_image(QString::fromStdString(path.string())));
        window->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(1);
        // Every test reads items through document().goods, so a load without them stops the test
        // here.
        ASSERT_NE(window->document().goods, nullptr);
    }
    static constexpr int IDYES = framework::IDYES;

    // Double-clicks the item's row with `script` acting in the dialog.
    void edit(int id, std::function<void(CPropsInfoDlg&)> script) {
        // The reference dynamic_cast throws std::bad_cast if the dialog run for this template is
        // not a CPropsInfoDlg.
        ui.on_dialog(CPropsInfoDlg::IDD, [script](framework::dialog& d) { script(dynamic_cast<CPropsInfoDlg&>(d)); });
        // Row n is item n, as the cell checks in the tests rely on.
        emit window->list(1)->row_double_clicked(id);
    }

    nes::rom_t& image() { return *window->document().rom; }
    nes::goods_t& goods(int id) { return (*window->document().goods)[static_cast<std::uint8_t>(id)]; }
    static void set(CPropsInfoDlg& d, int id, const char* text) {
        zt::type_text(d.item<QLineEdit>(id), QString::fromUtf8(text));
    }
};

TEST_F(props_info_fixture, OkWithoutAChangeLeavesTheImageAsItWas) {
    open();
    const bytes_t before = image().data;
    // A plain name, an empty one, a page-0 code, no target, a kind and a
    // target that no entry names, the last item.
    for (int id : {0, 3, 5, 57, odd_kind_item, odd_target_item, 127}) {
        SCOPED_TRACE(id);
        const nes::goods_t was = goods(id);
        edit(id, [](CPropsInfoDlg& d) { d.click(IDOK); });
        EXPECT_EQ(image().data, before);
        EXPECT_EQ(goods(id).name, was.name);
        EXPECT_EQ(goods(id).type, was.type);
        EXPECT_EQ(goods(id).target, was.target);
    }
    // One dialog per id, and no message from any of them.
    EXPECT_EQ(ui.dialogs_run().size(), 7u);
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(props_info_fixture, OpensWithTheItemsValues) {
    open();
    const nes::glyph_font_t& font = *window->document().talk_font;
    edit(odd_target_item, [&font](CPropsInfoDlg& d) {
        EXPECT_EQ(d.windowTitle(), "道具信息");
        EXPECT_EQ(d.item<QLineEdit>(1003)->text(), "刘");  // B0 15
        EXPECT_EQ(d.item<QLineEdit>(1004)->text(), QString::number(zt::sample_goods_power(odd_target_item)));
        EXPECT_EQ(d.item<QLineEdit>(1005)->text(), QString::number(zt::sample_goods_price(odd_target_item)));
        auto* kinds = d.item<framework::code_combo>(1008);
        EXPECT_EQ(kinds->count(), 12);
        EXPECT_EQ(kinds->currentText(), "其它");  // kind 0 = 60 % 12
        auto* sides = d.item<framework::code_combo>(1009);
        // Item 60's target 0x40 has no entry, so the enabled side combo selects its placeholder
        // and shows the raw code as hex text.
        EXPECT_TRUE(sides->isEnabled());
        EXPECT_TRUE(sides->placeholder_selected());
        EXPECT_EQ(sides->currentText(), "40");
        EXPECT_TRUE(d.item<QPushButton>(IDOK)->isDefault());
        EXPECT_EQ(d.item<QPushButton>(IDOK)->text(), "应用");
        // The name preview shows the record's own glyph.
        EXPECT_EQ(d.name_glyphs(), (std::vector<nes::glyph_t>{font.get_glyph(0, 5)}));
        d.EndDialog(IDCANCEL);
    });
    edit(57, [](CPropsInfoDlg& d) {
        // Item 57 has no target, so the side combo is disabled; item 58 has one and the combo
        // shows its code.
        EXPECT_FALSE(d.item(1009)->isEnabled());
        d.EndDialog(IDCANCEL);
    });
    edit(58, [](CPropsInfoDlg& d) {
        EXPECT_TRUE(d.item(1009)->isEnabled());
        EXPECT_EQ(d.item<framework::code_combo>(1009)->code(), zt::sample_goods_target(58));
        d.EndDialog(IDCANCEL);
    });
    edit(odd_kind_item, [](CPropsInfoDlg& d) {
        EXPECT_EQ(d.item<framework::code_combo>(1008)->currentText(), "83");
        EXPECT_TRUE(d.kind_glyphs().empty()) << "a plain image has no kind names";
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(props_info_fixture, ApplyStoresTheFieldsAndTheWindowSavesAndRewritesTheRow) {
    open();
    const int id = 60;
    edit(id, [](CPropsInfoDlg& d) {
        set(d, 1003, "关羽");
        // Kind 0x81 shows as 盔 in the rewritten row; power 200 fits a byte and price 60000 fits 16
        // bits.
        zt::pick(d.item<framework::code_combo>(1008), 0x81);
        set(d, 1004, "200");
        set(d, 1005, "60000");
        zt::pick(d.item<framework::code_combo>(1009), 0x80);
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    // The name grew by one byte: item 60's record changes and every later
    // record moves up by one.
    const nes::rom_t& rom = image();
    EXPECT_EQ(rom.byte(zt::goods_kind_base + id), 0x81);
    EXPECT_EQ(rom.byte(zt::goods_power_base + id), 200);
    EXPECT_EQ(rom.byte(zt::goods_target_base + id), 0x80);
    const std::uint16_t p = rom.split_word(zt::goods_pointer_low + id, zt::goods_pointer_high + id);
    // The record is the price, low byte first (60000 = 0xEA60, so 60 EA), then 关羽 as B0 13 14,
    // then the 0xFF terminator: six bytes where the old 刘 record had five.
    EXPECT_EQ(rom.read(zt::goods_record_base + p, 6), (bytes_t{0x60, 0xEA, 0xB0, 0x13, 0x14, 0xFF}));
    // Item 61's record follows directly after those six bytes, and the marker past the records
    // stays intact.
    EXPECT_EQ(rom.split_word(zt::goods_pointer_low + 61, zt::goods_pointer_high + 61), p + 6);
    EXPECT_EQ(rom.byte(zt::goods_records_end), 0xA5);
    auto* list = window->list(1);
    EXPECT_EQ(list->cell(id, 1), "关羽");
    EXPECT_EQ(list->cell(id, 2), "盔");
    EXPECT_EQ(list->cell(id, 3), "200");
    EXPECT_EQ(list->cell(id, 4), "60000");
}

TEST_F(props_info_fixture, RefusedAppliesStoreNothingAndStayOpen) {
    open();
    const bytes_t before = image().data;
    struct refusal {
        const char* what;
        std::function<void(CPropsInfoDlg&)> fill;
        QString message;
    };
    const QString no_chars = QString::fromUtf8(res::name_has_no_chars);
    // Each case gives the text that breaks one rule and the message OK must show; 张新 fails because
    // 新 is missing from the plain edition's tables, which cannot be extended.
    const refusal cases[] = {
        {"power 300", [](CPropsInfoDlg& d) { set(d, 1004, "300"); }, range_message(255)},
        {"price 70000", [](CPropsInfoDlg& d) { set(d, 1005, "70000"); }, range_message(65535)},
        {"empty power", [](CPropsInfoDlg& d) { set(d, 1004, ""); }, range_message(255)},
        {"a name of ASCII only", [](CPropsInfoDlg& d) { set(d, 1003, "abc"); }, no_chars},
        {"an emptied name", [](CPropsInfoDlg& d) { set(d, 1003, ""); }, no_chars},
        {"a character the tables lack",
         [](CPropsInfoDlg& d) { set(d, 1003, "张新"); },
         "名字1存在不在字库汉字，且不能自动扩展，请先修改对话字库: 新"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const nes::goods_t was = goods(58);
        ui.expect_message(c.message);
        edit(58, [&c](CPropsInfoDlg& d) {
            // The other fields change too, so a partial store would show.
            zt::pick(d.item<framework::code_combo>(1008), 0x81);
            zt::pick(d.item<framework::code_combo>(1009), 0x80);
            // Price is set to 9 in every case except the one testing price, so a store that went
            // through would alter it.
            if (std::string(c.what) != "price 70000") set(d, 1005, "9");
            c.fill(d);
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            EXPECT_TRUE(d.isVisible());
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(goods(58).type, was.type);
        EXPECT_EQ(goods(58).price, was.price);
        EXPECT_EQ(goods(58).target, was.target);
        EXPECT_EQ(goods(58).name, was.name);
        EXPECT_EQ(image().data, before);
    }
}

TEST_F(props_info_fixture, ANameThatNoLongerFitsIsRefusedWithAMessage) {
    // Pack the records so that four bytes stay free before the stratagem pointers.
    zt::goods_table_plan plan = sample_plan();
    zt::image_builder probe = zt::plain_image();
    const auto planted = zt::plant_goods_table(probe, plan);
    // Moves the first record forward by the gap the probe left before goods_records_end, less
    // four. If the probe ended 100 bytes early, the pointer grows by 96 and the records end four
    // bytes short.
    plan.first_pointer = static_cast<std::uint16_t>(plan.first_pointer + (zt::goods_records_end - planted.end) - 4);
    open(false, plan);
    const bytes_t before = image().data;
    const nes::goods_t was = goods(1);

    ui.expect_message("道具名称空间不足，不能保存");
    edit(1, [](CPropsInfoDlg& d) {
        set(d, 1003, "张飞辽关羽刘");  // five bytes more than 飞
        set(d, 1004, "9");
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        // Four bytes more still fit.
        set(d, 1003, "张飞辽关羽");
        d.click(IDOK);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_NE(goods(1).name, was.name);
    // The enlarged records now end exactly at the marker: the byte before it is a record
    // terminator and the marker itself survives.
    EXPECT_EQ(image().byte(zt::goods_records_end - 1), 0xFF);
    EXPECT_EQ(image().byte(zt::goods_records_end), 0xA5);
    EXPECT_NE(image().data, before);
}

TEST_F(props_info_fixture, RecordsOutsideTheirRegionAreRefusedWithTheirOwnMessage) {
    // With record 0 moved in front of the region by the tweak, even a save that frees space must
    // be refused.
    open(false, sample_plan(), zt::move_goods_record0_in_front);
    const bytes_t before = image().data;
    const nes::goods_t was = goods(5);
    // A price change alone, and one with a shorter name.
    for (const char* name : {"", "张"}) {
        SCOPED_TRACE(name);
        ui.expect_message("道具数据超出可用空间，不能保存");
        edit(5, [name](CPropsInfoDlg& d) {
            set(d, 1005, "9");
            if (*name) set(d, 1003, name);
            d.click(IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(goods(5).price, was.price);
        EXPECT_EQ(goods(5).name, was.name);
        EXPECT_EQ(image().data, before);
    }
    // One message per attempt, so each refusal is reported exactly once.
    EXPECT_EQ(ui.messages().size(), 2u);
}

TEST_F(props_info_fixture, ASaveRefusedAfterTheDialogSaysSoAndKeepsTheItemAndItsRow) {
    open();
    const nes::goods_t was = goods(60);
    const QString shown_price = window->list(1)->cell(60, 4);
    bytes_t expected;
    ui.expect_message("道具数据超出可用空间，不能保存");
    edit(60, [&](CPropsInfoDlg& d) {
        set(d, 1003, "关羽");
        set(d, 1005, "9");
        d.click(IDOK);
        ASSERT_TRUE(d.ended());
        // Between the dialog's check and the save, item 0's record comes to
        // lie in front of the region (0x68020).
        image().set_byte(zt::goods_pointer_high, 0x80);
        // Snapshot taken after the poke, so the comparison below excludes the test's own change.
        expected = image().data;
    });
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(image().data, expected) << "the refused save wrote nothing";
    EXPECT_EQ(goods(60).price, was.price);
    EXPECT_EQ(goods(60).name, was.name);
    // The row still shows the old price and name, matching the record in memory that the refused
    // save left alone.
    EXPECT_EQ(window->list(1)->cell(60, 4), shown_price);
    EXPECT_EQ(window->list(1)->cell(60, 1), "刘");
}

TEST_F(props_info_fixture, TypingPreviewsTheNameWithoutGivingCodes) {
    open();
    const nes::glyph_font_t& font = *window->document().talk_font;
    // Talk codes are copied so the end can show that typing assigned none.
    const auto codes_before = window->document().text_codec->talk_codes;
    edit(0, [&](CPropsInfoDlg& d) {
        EXPECT_EQ(d.name_glyphs(), (std::vector<nes::glyph_t>{font.get_glyph(0, 0), font.get_glyph(0, 1)}));
        set(d, 1003, "关x羽");
        EXPECT_EQ(d.name_glyphs(), (std::vector<nes::glyph_t>{font.get_glyph(0, 3), font.get_glyph(0, 4)}));
        set(d, 1003, "abc");  // no codes: the preview stays
        EXPECT_EQ(d.name_glyphs().size(), 2u);
        set(d, 1003, "新");  // the plain tables cannot take it: no message while typing
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(window->document().text_codec->talk_codes, codes_before);
    EXPECT_TRUE(image().is_unchanged());
}

TEST_F(props_info_fixture, GlyphsDrawnForARefusedNameStillReachTheImage) {
    auto source = std::make_unique<stripe_glyph_source>(dir.path());
    // Every character is now drawn as stripes; the previous source is restored after the dialog.
    auto previous = nes::replace_pc_glyph_source(std::move(source));
    zt::goods_table_plan plan = sample_plan();
    zt::image_builder probe = zt::vexal_image();
    const auto planted = zt::plant_goods_table(probe, plan);
    // Same packing as in the plain test, measured on the extended image, leaving four free bytes.
    plan.first_pointer = static_cast<std::uint16_t>(plan.first_pointer + (zt::goods_records_end - planted.end) - 4);
    open(true, plan);
    // The code the new character is expected to take, read before the edit assigns it.
    const nes::char_code_t free = window->document().text_codec->next_free_talk_code();
    ASSERT_EQ(free.page, 0xB0);
    const bytes_t before = image().data;

    ui.expect_message("道具名称空间不足，不能保存");
    edit(1, [](CPropsInfoDlg& d) {
        set(d, 1003, "张新飞辽关羽");  // five bytes more than 飞
        EXPECT_TRUE(d.name_glyphs()[1].empty()) << "a new character has no glyph while typing";
        d.click(IDOK);
        EXPECT_FALSE(d.ended());
        d.EndDialog(IDCANCEL);
    });
    nes::replace_pc_glyph_source(std::move(previous));

    // The new glyph's slot holds the stripes, and nothing else changed.
    const std::size_t slot = talk_bank0 + 32u * free.code;
    bytes_t expected = before;
    nes::glyph_t stripes(256);
    for (std::size_t i = 0; i < 256; ++i) stripes[i] = (i / 16) % 2;
    // Converts the same stripes the source draws, so the expected bytes match what the editor
    // wrote.
    const auto glyph_bytes = nes::pixels_to_glyph_bytes(stripes);
    std::copy(glyph_bytes.begin(), glyph_bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(slot));
    EXPECT_EQ(image().data, expected);
    // Item 1 keeps its one-character name 飞, B0 11.
    EXPECT_EQ(goods(1).name, (nes::game_text_t{{0xB0, 0x11}}));
}

TEST_F(props_info_fixture, KindNamesShowOnAnExtendedEditionOnly) {
    open(true);
    const nes::glyph_font_t& font = *window->document().talk_font;
    auto kind_name = [&](int k) {
        // Reads kind k's name from the extended table and turns it into talk glyphs, the same form
        // the dialog's preview is compared in.
        return nes::talk_text_glyphs(nes::weapon_ext_names_t(image()).get(static_cast<std::uint8_t>(k)), font);
    };
    ASSERT_FALSE(kind_name(3)[0].empty());
    edit(0, [&](CPropsInfoDlg& d) {
        EXPECT_EQ(d.kind_glyphs(), kind_name(0));
        // 0x88 is past the eight named kinds, so the preview empties.
        zt::pick(d.item<framework::code_combo>(1008), 0x88);
        EXPECT_TRUE(d.kind_glyphs().empty());
        zt::pick(d.item<framework::code_combo>(1008), 3);
        EXPECT_EQ(d.kind_glyphs(), kind_name(3));
        d.EndDialog(IDCANCEL);
    });
    edit(8, [&](CPropsInfoDlg& d) {  // kind 0x80: an empty box
        EXPECT_TRUE(d.kind_glyphs().empty());
        d.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(image().is_unchanged());
}

TEST_F(props_info_fixture, EnterAndEscNeitherApplyNorClose) {
    open();
    edit(0, [](CPropsInfoDlg& d) {
        set(d, 1003, "关羽");
        // Return, Enter and Escape pressed in the name box must neither apply the typed name nor
        // end the dialog.
        for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) zt::key(d.item(1003), key);
        EXPECT_FALSE(d.ended());
        d.close();  // the close box cancels
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.modal_result(), IDCANCEL);
    });
    // Item 0 keeps 张飞 as B0 10 and B0 11, since the close box cancelled.
    EXPECT_EQ(goods(0).name, (nes::game_text_t{{0xB0, 0x10}, {0xB0, 0x11}}));
    EXPECT_TRUE(image().is_unchanged());
}

} // namespace
