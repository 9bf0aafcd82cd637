#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "core/config_store.h"
#include "text/pc_glyph_source.h"
#include "support/image_builder.h"

namespace {

using pixels_t = std::vector<std::uint8_t>;

constexpr std::size_t b0a1_offset = 45120;  // the first character of row 0xB0

// 32 bytes that unpack to a recognisable glyph.
std::vector<std::uint8_t> glyph_bytes(std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(32);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// An HZK16 file ending right after the character B0 A1, which holds `bytes`.
std::string hzk_file_text(const std::vector<std::uint8_t>& bytes) {
    std::string text(b0a1_offset, '\0');
    text.append(bytes.begin(), bytes.end());
    return text;
}

bool blank(const pixels_t& p) { return std::all_of(p.begin(), p.end(), [](auto v) { return v == 0; }); }

// A temporary working folder with "config/", and a glyph source made there.
class GlyphSource : public ::testing::Test {
protected:
    void SetUp() override { nes::reset_pc_glyph_source(); }
    void TearDown() override { nes::reset_pc_glyph_source(); }

    void write(const std::string& name, const std::string& text) { zt::write_text_file(dir / "config" / name, text); }

    zt::temp_dir dir;
    zt::scoped_cwd cwd{dir.path()};
};

TEST(Hzk16, OffsetsCoverOnlyGb2312Codes) {
    struct { std::uint8_t b1, b2; long offset; } cases[] = {
        {0xA1, 0xA1, 0},
        {0xB0, 0xA1, 45120},
        {0xB0, 0xA2, 45152},
        {0xFE, 0xFE, (93 * 94 + 93) * 32},
        {0xB0, 0x40, -1},  // GBK trail byte below 0xA1
        {0xB0, 0xFF, -1},
        {0x81, 0x40, -1},  // GBK lead byte below 0xA1
        {0xFF, 0xA1, -1},
        {0x61, 0x00, -1},  // ASCII
    };
    for (auto c : cases) EXPECT_EQ(nes::hzk_offset(c.b1, c.b2), c.offset) << std::hex << +c.b1 << " " << +c.b2;
}

TEST(Hzk16, UnpacksTwoBytesPerRowLeftmostBitFirst) {
    std::vector<std::uint8_t> bytes(32, 0);
    bytes[0] = 0x80;   // (0, 0)
    bytes[1] = 0x01;   // (15, 0)
    bytes[6] = 0x40;   // (1, 3)
    bytes[31] = 0x01;  // (15, 15)
    pixels_t p = nes::hzk_to_pixels(bytes);
    ASSERT_EQ(p.size(), 256u);
    pixels_t expected(256, 0);
    for (int i : {0, 15, 3 * 16 + 1, 255}) expected[i] = 1;
    EXPECT_EQ(p, expected);
}

TEST(Hzk16, ReadsAtTheOffsetAndStaysUsableAfterTheEnd) {
    auto bytes = glyph_bytes(3);
    std::istringstream file(hzk_file_text(bytes));

    auto past_end = nes::read_hzk_glyph(file, 0xB0, 0xA2);
    EXPECT_FALSE(past_end.drawn);
    EXPECT_TRUE(blank(past_end.pixels));
    ASSERT_EQ(past_end.pixels.size(), 256u);

    auto g = nes::read_hzk_glyph(file, 0xB0, 0xA1);
    EXPECT_TRUE(g.drawn);
    EXPECT_EQ(g.pixels, nes::hzk_to_pixels(bytes));

    auto first = nes::read_hzk_glyph(file, 0xA1, 0xA1);  // all zero bytes: drawn, and blank
    EXPECT_TRUE(first.drawn);
    EXPECT_TRUE(blank(first.pixels));
}

// A file cut inside a character: the bytes that are there draw, the rest count
// as zero, and the file keeps serving later characters.
TEST(Hzk16, ACharacterCutByTheEndDrawsTheBytesThatAreThere) {
    auto bytes = glyph_bytes(9);
    std::string text = hzk_file_text(bytes);
    text.resize(text.size() - 20);  // 12 of the 32 bytes remain: rows 0-5
    std::istringstream file(text);

    auto cut = nes::read_hzk_glyph(file, 0xB0, 0xA1);
    EXPECT_TRUE(cut.drawn);
    std::vector<std::uint8_t> kept(bytes.begin(), bytes.begin() + 12);
    kept.resize(32, 0);
    EXPECT_EQ(cut.pixels, nes::hzk_to_pixels(kept));
    EXPECT_FALSE(blank(cut.pixels));

    EXPECT_FALSE(nes::read_hzk_glyph(file, 0xB0, 0xA2).drawn);  // wholly past the end
    EXPECT_TRUE(nes::read_hzk_glyph(file, 0xA1, 0xA1).drawn);
}

TEST_F(GlyphSource, RendersFromTheDefaultHzk16File) {
    auto bytes = glyph_bytes(5);
    write("hzk16", hzk_file_text(bytes));
    auto& source = nes::pc_glyph_source();
    ASSERT_TRUE(source.hzk_file_open());

    struct { const char* name; std::string text; bool drawn; } cases[] = {
        {"B0 A1 as UTF-8", "\xE5\x95\x8A", true},
        {"B0 A1 as GBK bytes", "\xB0\xA1", true},
        {"ASCII", "a", false},
        {"past the end (B0 A3)", "\xE5\x9F\x83", false},
        {"GBK B0 40, trail byte below A1", "\xE7\x99\x85", false},
        {"GBK 81 40", "\xE4\xB8\x82", false},
        {"outside GBK", "\xF0\x9F\x98\x80", false},
        {"B0 A1 again after the others", "\xE5\x95\x8A", true},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        nes::pc_glyph_t g = source.render(c.text);
        EXPECT_EQ(g.drawn, c.drawn) << c.name;
        ASSERT_EQ(g.pixels.size(), 256u) << c.name;
        if (c.drawn) EXPECT_EQ(g.pixels, nes::hzk_to_pixels(bytes)) << c.name;
        else EXPECT_TRUE(blank(g.pixels)) << c.name;
    }
}

TEST_F(GlyphSource, EachStyleReadsItsOwnFile) {
    write("hzk16", hzk_file_text(glyph_bytes(1)));
    write("hzk16k", hzk_file_text(glyph_bytes(2)));
    std::filesystem::create_directory(dir / "config/hzk16h");
    auto& source = nes::pc_glyph_source();
    const std::string a = "\xE5\x95\x8A";

    source.hzk_style = 3;  // "hzk16k"
    EXPECT_EQ(source.render(a).pixels, nes::hzk_to_pixels(glyph_bytes(2)));
    source.hzk_style = 42;  // any style outside 0-8 is the default file
    EXPECT_EQ(source.render(a).pixels, nes::hzk_to_pixels(glyph_bytes(1)));
    EXPECT_TRUE(source.hzk_file_open());

    for (int style : {0, 2}) {  // "hzk16s" is missing, "hzk16h" is a folder
        source.hzk_style = style;
        EXPECT_FALSE(source.hzk_file_open()) << style;
        EXPECT_FALSE(source.render(a).drawn) << style;
    }
}

TEST_F(GlyphSource, StoredSettingsApplyAtCreationAndBadValuesFallBack) {
    struct {
        const char* file;
        const char* hzk_file;  // the one HZK16 file present, if any
        bool use_hzk;
        int style;
        int size;
        std::string face;
    } cases[] = {
        // Without a stored choice, the HZK16 file of the style decides.
        {nullptr, nullptr, false, 9, 16, ""},
        {nullptr, "hzk16", true, 9, 16, ""},
        {"hzk_font:42\nfont_size:0\n", "hzk16", true, 9, 16, ""},
        {"hzk_font:3\n", "hzk16", false, 3, 16, ""},
        {"hzk_font:3\n", "hzk16k", true, 3, 16, ""},
        {"is_hzk:x\nhzk_font:-1\nfont_size:300\n", nullptr, false, 9, 16, ""},
        // A stored choice holds whatever files there are.
        {"is_hzk:0\nhzk_font:3\nfont_size:12\nwindows_font:Some Face\n", "hzk16k", false, 3, 12, "Some Face"},
        {"is_hzk:1\nhzk_font:0\nfont_size:10\n", nullptr, true, 0, 10, ""},
        {"is_hzk:2\nhzk_font:9x\nfont_size:17\n", "hzk16", false, 9, 16, ""},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir / "config");
        std::filesystem::create_directory(dir / "config");
        if (c.file) write("config.dat", c.file);
        if (c.hzk_file) write(c.hzk_file, hzk_file_text(glyph_bytes(1)));
        nes::reset_pc_glyph_source();
        auto& source = nes::pc_glyph_source();
        std::string name = std::string(c.file ? c.file : "no settings") + " / " + (c.hzk_file ? c.hzk_file : "no file");
        EXPECT_EQ(source.use_hzk, c.use_hzk) << name;
        EXPECT_EQ(source.hzk_style, c.style) << name;
        EXPECT_EQ(source.font_size, c.size) << name;
        EXPECT_EQ(source.face_name, c.face) << name;
    }
    std::filesystem::remove_all(dir / "config");
    write("config.dat", "");

    // Applying again after a change takes the stored values back.
    auto& source = nes::pc_glyph_source();
    source.hzk_style = 4;
    source.apply_stored_settings();
    EXPECT_EQ(source.hzk_style, 9);
}

TEST_F(GlyphSource, ReplacedSourceServesTheProcess) {
    struct counting_t : nes::pc_glyph_source_t {
        int calls = 0;
        nes::pc_glyph_t render(std::string_view) override { ++calls; return {pixels_t(256, 1), true}; }
    };
    auto fake = std::make_unique<counting_t>();
    auto* raw = fake.get();
    nes::replace_pc_glyph_source(std::move(fake));
    EXPECT_TRUE(nes::pc_glyph_source().render("x").drawn);
    EXPECT_EQ(raw->calls, 1);
}

TEST(GlyphBitmap, HonoursPitchAndCropsTo16) {
    // Two rows of 20 pixels, pitch 4: row 0 has pixel 0 and pixel 17, row 1 pixel 9.
    const std::uint8_t bytes[8] = {0x80, 0x00, 0x40, 0x00, 0x00, 0x40, 0x00, 0x00};
    pixels_t down = nes::glyph_bitmap_to_pixels(bytes, 2, 20, 4);
    pixels_t expected(256, 0);
    expected[0] = 1;
    expected[16 + 9] = 1;
    EXPECT_EQ(down, expected);

    // Stored bottom row first, the same bytes flip.
    pixels_t up = nes::glyph_bitmap_to_pixels(bytes, 2, 20, -4);
    pixels_t flipped(256, 0);
    flipped[9] = 1;
    flipped[16] = 1;
    EXPECT_EQ(up, flipped);
}

// Needs a font covering Simplified Chinese (scripts/setup installs one).
TEST(SystemFont, ListsSortedChineseFamilies) {
    auto families = nes::list_gb2312_font_families();
    ASSERT_FALSE(families.empty());
    EXPECT_TRUE(std::adjacent_find(families.begin(), families.end()) == families.end());
    auto lower = [](std::string s) {
        for (char& ch : s) if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        return s;
    };
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                               [&](const auto& a, const auto& b) { return lower(a) < lower(b); }));
}

// The rows and columns holding ink, as one past the last.
std::pair<int, int> ink_extent(const pixels_t& p) {
    int rows = 0, cols = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (p[y * 16 + x]) { rows = std::max(rows, y + 1); cols = std::max(cols, x + 1); }
    return {rows, cols};
}

TEST_F(GlyphSource, SystemFontGlyphFitsItsSizeAtTheTopLeft) {
    auto families = nes::list_gb2312_font_families();
    ASSERT_FALSE(families.empty());
    write("config.dat", "is_hzk:0\nfont_size:12\nwindows_font:" + families.front() + "\n");
    auto& source = nes::pc_glyph_source();
    ASSERT_FALSE(source.use_hzk);

    nes::pc_glyph_t small = source.render("\xE9\xBE\x99");  // U+9F99, a full-height character
    ASSERT_TRUE(small.drawn);
    EXPECT_FALSE(blank(small.pixels));
    auto [rows, cols] = ink_extent(small.pixels);
    EXPECT_LE(rows, 12);
    EXPECT_LE(cols, 12);
    EXPECT_GE(rows, 8);  // scaled to the size, not to a tiny em

    source.font_size = 16;
    auto [rows16, cols16] = ink_extent(source.render("\xE9\xBE\x99").pixels);
    EXPECT_GT(rows16, rows);
    EXPECT_GT(cols16, cols);

    // A one-stroke character keeps its stroke, at the top of the glyph.
    auto one = source.render("\xE4\xB8\x80").pixels;  // U+4E00
    EXPECT_FALSE(blank(one));
    EXPECT_EQ(ink_extent(one).first, 1);

    // Drawn from the code point: a character outside GBK draws too when the
    // font has it, and one the font lacks is reported, not drawn blank.
    EXPECT_TRUE(nes::render_windows_glyph(U'\u00E9', families.front(), 12).drawn);
    EXPECT_FALSE(nes::render_windows_glyph(U'\U0010FFFD', families.front(), 12).drawn);
}

} // namespace
