/*
 * Tests the name-extension dialog, which edits fixed-width name fields in the terrain table (mode
 * 0: 16 fields of 4 bytes) or the weapon table (mode 1: 8 fields of 3 bytes). It encodes the typed
 * text with the talk codec, and for a character the font lacks it draws a new glyph into the next
 * free slot of talk bank 0. The fixture builds a seeded image and loads its talk font. It also
 * swaps in a glyph source that paints stripes and records every character it is asked for, and
 * TearDown restores the previous source. Tests compare the whole image, the codec's code table and
 * the font banks to show which of them each action changes, and one test checks paint_glyphs pixel
 * by pixel.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "core/image_error.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/paint_glyphs.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "text/extend_dlg.h"
#include "text/glyph_font.h"
#include "text/pc_glyph_source.h"
#include "text/talk_text_glyphs.h"
#include "text/text_codec.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDOK;
using nes::glyph_t;

// Offsets of the terrain name table (4 bytes per field), the weapon name table (3 bytes per field)
// and glyph 0 of talk bank 0 (32 bytes per glyph).
constexpr std::size_t terrain_at = 0x7BCD0;
constexpr std::size_t weapon_at = 0x787F7;
constexpr std::size_t talk_bank0 = 0x82210;

// A shape that differs for each glyph number and shows on screen: a frame
// with a stroke of its own (horizontal, vertical or diagonal).
glyph_t shape(int k) {
    // 16x16 pixels, one byte each, stored row by row.
    glyph_t g(256, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The frame is the square outline on rows and columns 1 and 14; the range checks keep
            // points such as x == 1, y == 0 out of it.
            const bool frame = (x == 1 || x == 14 || y == 1 || y == 14) && x >= 1 && x <= 14 && y >= 1 && y <= 14;
            bool stroke = false;
            switch (k % 4) {
            // k % 4 picks the kind of stroke, and only the horizontal and vertical kinds move with
            // k: k = 0 strokes row 4, k = 4 row 8, k = 1 column 5, k = 5 column 9.
            case 0: stroke = y == 4 + k % 7; break;
            case 1: stroke = x == 4 + k % 7; break;
            case 2: stroke = x == y; break;
            default: stroke = x + y == 15; break;
            }
            // Strokes are clipped to inside the frame, so rows and columns 0 and 15 are never ink;
            // the preview test relies on pixel (0, 0) being blank.
            g[static_cast<std::size_t>(y * 16 + x)] = frame || (stroke && x > 1 && x < 14 && y > 1 && y < 14);
        }
    return g;
}

// Draws a solid block for every character and remembers what it was asked.
class block_glyph_source : public nes::pc_glyph_source_t {
public:
    explicit block_glyph_source(const std::filesystem::path& base) : pc_glyph_source_t(base) {}
    nes::pc_glyph_t render(std::string_view ansi) override {
        calls.emplace_back(ansi);
        nes::pc_glyph_t g;
        // Row i / 16 is ink when odd, giving horizontal stripes; drawn = true reports a successful
        // render.
        for (std::size_t i = 0; i < 256; ++i) g.pixels[i] = (i / 16) % 2;  // stripes
        g.drawn = true;
        return g;
    }
    // Claims every character is drawable, so Apply never refuses for want of a glyph while this
    // source is in place.
    bool can_draw(std::string_view) override { return true; }
    // Every string passed to render, in call order; tests expect it to stay empty unless a new
    // character is applied.
    std::vector<std::string> calls;
};

// A Vexal image: glyphs 0-10 of talk bank 0 (张 飞 ... 云 at B0 10-1A) drawn
// as shapes, glyph 11 (the next free slot) left with stale bytes, the
// terrain names seeded B1 20 0A 0A style and the weapon names B1 30 0A.
zt::image_builder seeded() {
    zt::image_builder b = zt::vexal_image(0x00);
    // Glyphs 0-10 are drawn as shape(k), so previews can be compared with font.get_glyph.
    for (int k = 0; k <= 10; ++k) {
        const auto bytes = nes::pixels_to_glyph_bytes(shape(k));
        b.poke(talk_bank0 + 32u * static_cast<unsigned>(k), bytes);
    }
    // Slot 11 gets filler bytes, so the new-glyph test can see them overwritten.
    b.fill(talk_bank0 + 32 * 11, 32, 0xA5);
    for (std::uint8_t i = 0; i < 16; ++i) b.poke(terrain_at + 4u * i, {0xB1, static_cast<std::uint8_t>(0x20 + i), 0x0A, 0x0A});
    for (std::uint8_t i = 0; i < 8; ++i) b.poke(weapon_at + 3u * i, {0xB1, static_cast<std::uint8_t>(0x30 + i), 0x0A});
    b.poke(terrain_at, {0xB0, 0x10, 0x11, 0x12});  // 张飞辽 in terrain field 0
    return b;
}

struct ExtendDlgTest : ::testing::Test {
    zt::temp_dir dir;
    // Built fresh from seeded() for each test; SetUp's load_talk reads its glyphs into `font`.
    nes::rom_t image = seeded().rom(1);
    nes::glyph_font_t font;
    // The second argument says whether the codec may extend its tables; the refused-name test
    // passes false for the plain edition.
    nes::text_codec_t codec = zt::make_codec(zt::default_char_tables(), true);
    block_glyph_source* source = nullptr;
    // Keeps the source replaced in SetUp, so TearDown can put it back and other tests see no fake.
    std::unique_ptr<nes::pc_glyph_source_t> previous;

    void SetUp() override {
        font.load_talk(image);
        auto fake = std::make_unique<block_glyph_source>(dir.path());
        source = fake.get();
        // `source` points into the object that the global now owns, and stays in use until
        // TearDown swaps it out.
        previous = nes::replace_pc_glyph_source(std::move(fake));
    }
    void TearDown() override { nes::replace_pc_glyph_source(std::move(previous)); }

    std::unique_ptr<ExtendDlg> open(int mode) {
        auto d = std::make_unique<ExtendDlg>(mode, image, codec, font);
        // Runs the dialog's setup, which throws image_error when the image is too short for the
        // name table.
        d->init_for_test();
        return d;
    }
    // Selects the field by code, then emits activated so the dialog reacts as it would to a user's
    // choice.
    static void pick(ExtendDlg& d, int field) {
        auto* c = d.item<framework::code_combo>(1008);
        c->select_code(field);
        emit c->activated(c->currentIndex());
    }
    static void type(ExtendDlg& d, const char* text) { d.item<QLineEdit>(1003)->setText(QString::fromUtf8(text)); }
    // Glyph k of talk bank 0 as loaded from the image, for comparison with previews.
    glyph_t glyph(int k) const { return font.get_glyph(0, static_cast<std::uint8_t>(k)); }
};

TEST_F(ExtendDlgTest, OpensWithTitleFieldListAndTheFirstFieldShown) {
    struct {
        int mode;
        const char* title;
        int fields;
    } cases[] = {{1, "武器扩展", 8}, {0, "地形扩展", 16}};
    for (const auto& c : cases) {
        auto d = open(c.mode);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(c.title));
        auto* fields = d->item<framework::code_combo>(1008);
        ASSERT_EQ(fields->count(), c.fields) << c.title;
        // Items are labelled with their two-digit hex code and carry the code as data, e.g. 0F for
        // the last terrain field.
        EXPECT_EQ(fields->itemText(c.fields - 1), QString::asprintf("%02X", c.fields - 1));
        EXPECT_EQ(fields->itemData(c.fields - 1).toInt(), c.fields - 1);
        EXPECT_EQ(fields->code(), 0);
        EXPECT_TRUE(d->item<QLineEdit>(1003)->text().isEmpty());
        EXPECT_TRUE(d->item<QPushButton>(IDOK)->isDefault());
        EXPECT_EQ(d->item<QPushButton>(IDOK)->text(), QStringLiteral("应用"));
    }
    auto terrain = open(0);
    // Terrain field 0 holds B0 10 11 12, i.e. glyphs 0, 1 and 2 of bank 0, so the preview shows
    // three glyphs.
    EXPECT_EQ(terrain->preview(), (std::vector<glyph_t>{glyph(0), glyph(1), glyph(2)}));
    pick(*terrain, 5);  // B1 25 0A 0A: bank 1 holds nothing drawn
    // The B1 page byte carries over to the following 0A codes, so the four bytes B1 25 0A 0A give
    // three codes.
    EXPECT_EQ(terrain->preview(), nes::talk_text_glyphs({{0xB1, 0x25}, {0xB1, 0x0A}, {0xB1, 0x0A}}, font));
}

TEST_F(ExtendDlgTest, ApplyWritesOnlyTheChosenField) {
    struct {
        int mode;
        int field;
        const char* name;
        bytes_t bytes;
    } cases[] = {
        {0, 3, "张飞", {0xB0, 0x10, 0x11, 0x0A}},
        {1, 6, "a关b羽", {0xB0, 0x13, 0x14}},
        {0, 0, "", {0x0A, 0x0A, 0x0A, 0x0A}},   // an empty box clears the field
        {1, 2, "abc", {0x0A, 0x0A, 0x0A}},      // so does ASCII alone
    };
    // ASCII letters are dropped, the page byte comes once before the codes, and the field is
    // padded with 0A to its width: 张飞 in a 4-byte field gives B0 10 11 0A.
    for (const auto& c : cases) {
        // A fresh image and a reloaded font for each case, so one case's writes never reach the
        // next.
        image = seeded().rom(1);
        font.load_talk(image);
        bytes_t expected = image.data;
        // Field offset; for example, mode 1 field 6 is 0x787F7 + 3 * 6 = 0x78809.
        const std::size_t at = c.mode == 1 ? weapon_at + 3u * c.field : terrain_at + 4u * c.field;
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(at));

        zt::scripted_services ui;
        auto d = open(c.mode);
        pick(*d, c.field);
        type(*d, c.name);
        d->click(IDOK);
        EXPECT_TRUE(d->ended()) << c.name;
        EXPECT_EQ(d->modal_result(), IDOK);
        EXPECT_EQ(image.data, expected) << c.name;
    }
    // None of these names needed a new glyph, so the source was never asked to draw.
    EXPECT_TRUE(source->calls.empty());
}

// A refused name writes nothing and leaves the dialog open for another name:
// on a plain edition, which cannot extend its tables, and where the glyph
// source (HZK16 files chosen, none there) cannot draw the new character,
// which would otherwise get a blank glyph.
TEST_F(ExtendDlgTest, RefusedNameWritesNothingAndStaysOpen) {
    struct {
        const char* what;
        bool plain;
        const char* message;
    } cases[] = {
        {"plain edition", true, "名字1存在不在字库汉字，且不能自动扩展，请先修改对话字库: 新"},
        {"no glyph", false, "新汉字“新”无法生成字模，请先在 字库->默认字体 中选择可用的字库或字体"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The codec is remade for each case; the plain case forbids extending its tables and the
        // other allows it.
        codec = zt::make_codec(zt::default_char_tables(), !c.plain);
        if (!c.plain) {
            auto real = std::make_unique<nes::pc_glyph_source_t>(dir.path());
            real->use_hzk = true;
            nes::replace_pc_glyph_source(std::move(real));
        }
        // Image, code table and font banks are recorded, to show that a refusal changes none of
        // them.
        const bytes_t before = image.data;
        const auto codes_before = codec.talk_codes;
        const auto banks_before = font.banks;

        zt::scripted_services ui;
        auto d = open(1);
        pick(*d, 4);
        type(*d, "张新");
        EXPECT_TRUE(ui.messages().empty()) << "typing shows no message";
        ui.expect_message(QString::fromUtf8(c.message));
        d->click(IDOK);

        // Exactly one message, the refusal, raised by Apply and not by typing.
        EXPECT_EQ(ui.messages().size(), 1u);
        EXPECT_FALSE(d->ended());
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(image.data, before);
        EXPECT_EQ(codec.talk_codes, codes_before);
        EXPECT_EQ(font.banks, banks_before);
    }
}

TEST_F(ExtendDlgTest, TypingPreviewsWithoutGivingCodes) {
    zt::scripted_services ui;
    auto d = open(0);
    const auto shown = d->preview();

    type(*d, "abc");
    EXPECT_EQ(d->preview(), shown) << "ASCII alone keeps the preview";

    type(*d, "关x羽");
    // The x is skipped; 关 and 羽 map to glyphs 3 and 4.
    EXPECT_EQ(d->preview(), (std::vector<glyph_t>{glyph(3), glyph(4)}));

    // A character that would be new: its place stays blank, and nothing is
    // given or drawn while typing.
    const auto codes_before = codec.talk_codes;
    const auto banks_before = font.banks;
    type(*d, "云新");
    EXPECT_EQ(d->preview(), (std::vector<glyph_t>{glyph(10), glyph_t{}}));
    EXPECT_EQ(codec.talk_codes, codes_before);
    EXPECT_EQ(font.banks, banks_before);
    EXPECT_TRUE(source->calls.empty());
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(ExtendDlgTest, ApplyingANewCharacterStoresItsGlyphInTheImage) {
    const nes::char_code_t free = codec.next_free_talk_code();  // (page, glyph index)
    // The first free code lies on page B0, so its glyph goes into bank 0 at 32 bytes per glyph
    // index.
    ASSERT_EQ(free.page, 0xB0);
    const std::size_t slot = talk_bank0 + 32u * free.code;
    bytes_t expected = image.data;
    // Codes on page B0 are the glyph index plus 0x10; with glyph 11 free, the field becomes B0 10
    // 1B.
    const bytes_t field = {0xB0, 0x10, static_cast<std::uint8_t>(free.code + 0x10)};
    std::copy(field.begin(), field.end(), expected.begin() + weapon_at + 3);

    zt::scripted_services ui;
    auto d = open(1);
    pick(*d, 1);
    type(*d, "张新");
    d->click(IDOK);
    ASSERT_TRUE(d->ended());

    // One render call for the one new character, and none for 张, which the font already has.
    EXPECT_EQ(source->calls.size(), 1u);
    EXPECT_EQ(codec.encode_talk_char("新"), (nes::char_code_t{0xB0, static_cast<std::uint8_t>(free.code + 0x10)}));
    // Calling render here adds a second entry to `calls`; that is why it comes after the count
    // check.
    const auto glyph_bytes = nes::pixels_to_glyph_bytes(glyph_t(source->render("新")));
    std::copy(glyph_bytes.begin(), glyph_bytes.end(), expected.begin() + static_cast<std::ptrdiff_t>(slot));
    EXPECT_EQ(image.data, expected) << "the field and the new glyph, nothing else";
}

TEST_F(ExtendDlgTest, AnImageTooShortForTheNamesIsRefusedAtOpen) {
    nes::rom_t short_image = zt::image_builder(terrain_at + 8).rom(1);
    ExtendDlg terrain(0, short_image, codec, font);
    // The terrain table needs 16 * 4 bytes past terrain_at, but the image ends 8 bytes past it, so
    // setup throws.
    EXPECT_THROW(terrain.init_for_test(), nes::image_error);
    // The throw leaves the image bytes unchanged.
    EXPECT_EQ(short_image.data, zt::image_builder(terrain_at + 8).bytes());
}

TEST(PaintGlyphs, InksExactlyThePixelsOfEachGlyphInItsPlace) {
    glyph_t corners(256, 0);
    corners[0] = 1;          // (0, 0)
    corners[15] = 1;         // (15, 0)
    corners[255] = 1;        // (15, 15)
    glyph_t dot(256, 0);
    dot[2 * 16 + 3] = 7;     // any value but 0 is ink
    const std::vector<glyph_t> row = {corners, {}, dot};
    // Per the expected points below, glyphs are drawn from the rect's top-left plus (5, 2), each
    // 16 pixels right of the last.
    const QRect rect(10, 4, 70, 20);

    QImage surface(100, 30, QImage::Format_RGB32);
    // On a black background, only ink may turn white; every other pixel must stay black.
    surface.fill(Qt::black);
    {
        // The painter is scoped so that it finishes before the image is read.
        QPainter p(&surface);
        nes::paint_glyphs(p, row, rect);
    }
    const std::set<std::pair<int, int>> expected = {
        {15, 6}, {30, 6}, {30, 21},  // glyph 0 at (10 + 5, 4 + 2)
        {15 + 32 + 3, 6 + 2},        // glyph 2, glyph 1 paints nothing
    };
    std::set<std::pair<int, int>> white;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb c = surface.pixel(x, y);
            if (c == qRgb(255, 255, 255)) white.insert({x, y});
            else EXPECT_EQ(c, qRgb(0, 0, 0)) << x << "," << y;
        }
    EXPECT_EQ(white, expected);
}

TEST_F(ExtendDlgTest, PreviewAreaShowsTheNameInGlyphs) {
    zt::scripted_services ui;
    auto d = open(0);
    type(*d, "张飞辽关羽");
    // Lays out the dialog so the preview area has its size before it is grabbed.
    d->adjustSize();

    QWidget* area = d->item(1092);
    const QImage preview = area->grab().toImage();
    ASSERT_FALSE(preview.isNull());
    // Glyph 0's frame runs along its row 1 from x 1 to 14; glyph 1 starts 16 further.
    for (int glyph = 0; glyph < 5; ++glyph)
        for (int x = 1; x <= 14; ++x)
            EXPECT_EQ(preview.pixel(5 + 16 * glyph + x, 2 + 1), qRgb(255, 255, 255)) << glyph << "," << x;
    // Pixel (5, 2) is glyph 0's own pixel (0, 0), which lies outside its frame, so it stays black.
    EXPECT_EQ(preview.pixel(5, 2), qRgb(0, 0, 0));
    // The area's origin lies in the margin before the first glyph.
    EXPECT_EQ(preview.pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
