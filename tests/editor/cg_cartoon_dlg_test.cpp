#include <gtest/gtest.h>

#include <QImage>

#include "core/palette_store.h"
#include "core/rom.h"
#include "core/tile_codec.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "mainwnd/zorvan_dlg.h"
#include "res/strings.h"
#include "scripted_services.h"
#include "support/cg_images.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/image_builder.h"
#include "test_input.h"
#include "world/cg_cartoon_dlg.h"
#include "world/cg_pictures.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;

QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The value of pixel (x, y) in the pictures the tests import.
std::uint8_t value_at(int x, int y) { return static_cast<std::uint8_t>((x / 8 + y / 8 * 3 + x + y) % 4); }

// A picture file drawn exactly in the tile colours, so each pixel comes back
// as its own value.
QString write_import(const zt::temp_dir& dir, int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixelColor(x, y, framework::to_qcolor(CGCartoonDlg::tile_colors()[value_at(x, y)]));
    const QString path = q(dir / "cg.png");
    EXPECT_TRUE(img.save(path));
    return path;
}

bytes_t expected_tile(int tiles_wide, int k) {
    bytes_t px(64);
    const int i = k / tiles_wide, j = k % tiles_wide;
    for (int qx = 0; qx < 64; ++qx) px[static_cast<std::size_t>(qx)] = value_at(j * 8 + qx % 8, i * 8 + qx / 8);
    const auto b = nes::encode_tile(px);
    return bytes_t(b->begin(), b->end());
}

// A dialog over an image of the tests' own.
struct cg_on {
    explicit cg_on(const zt::image_builder& b) : built(b) { dlg.init_for_test(); }
    void choose(int picture) { ASSERT_TRUE(zt::pick(dlg.item<framework::code_combo>(CGCartoonDlg::IDC_CHOICE), picture)); }
    void select(QPoint from, QPoint to) {
        zt::press(dlg.item(CGCartoonDlg::IDC_PICTURE), from);
        zt::release(dlg.item(CGCartoonDlg::IDC_PICTURE), to);
    }
    bytes_t built_bytes(std::size_t at, std::size_t n) const {
        return bytes_t(built.bytes().begin() + static_cast<long>(at), built.bytes().begin() + static_cast<long>(at + n));
    }

    zt::image_builder built;
    nes::rom_t rom = built.rom();
    nes::palette_store_t palettes{rom};
    nes::cg_pictures_t cg{rom};
    CGCartoonDlg dlg{rom, palettes, cg};
};

struct cg_fixture : ::testing::Test, cg_on {
    cg_fixture() : cg_on(zt::cg_image()) {}
    QWidget* area() { return dlg.item(CGCartoonDlg::IDC_PICTURE); }
    void drag(QPoint from, QPoint to) {
        zt::press(area(), from);
        zt::move_to(area(), to, Qt::LeftButton);
        zt::release(area(), to);
    }

    zt::temp_dir dir;
};

TEST_F(cg_fixture, OpensOnPictureZeroWithItsCodes) {
    EXPECT_EQ(dlg.windowTitle(), "CG信息");
    EXPECT_EQ(dlg.chosen(), 0u);
    choose(2);
    EXPECT_EQ(dlg.codes(), cg.codes_of(2));
    EXPECT_EQ(dlg.codes().size(), 19u);
    EXPECT_EQ(dlg.item(CGCartoonDlg::IDC_PICTURE)->size(), QSize(512, 464));
}

// A drag of 64 x 30 from the lower right to the upper left: 4 x 2 tiles at
// row 1, column 2 of the screen.
TEST_F(cg_fixture, ADraggedRectangleImportsWholeTilesAndApplyWritesThem) {
    zt::scripted_services ui;
    choose(2);
    drag(QPoint(100, 60), QPoint(36, 30));
    const auto cells = dlg.selected_cells();
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->row, 1);
    EXPECT_EQ(cells->column, 2);
    EXPECT_EQ(cells->rows, 2);
    EXPECT_EQ(cells->columns, 4);
    ui.answer_open(write_import(dir, 32, 16));
    dlg.click(CGCartoonDlg::IDC_IMPORT);
    EXPECT_FALSE(dlg.selected_cells());
    EXPECT_EQ(dlg.codes(), (std::set<std::uint8_t>{0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87}));
    EXPECT_EQ(rom.data, built.bytes()) << "nothing is written before 应用";

    dlg.click(IDOK);
    EXPECT_EQ(dlg.modal_result(), IDOK);
    const std::size_t first = nes::cg_ranges[2].first;
    const bytes_t list = {0x20, 0x62, 0x04, 0x80, 0x81, 0x82, 0x83, 0x20, 0x82, 0x04, 0x84, 0x85, 0x86, 0x87,
                          zt::cg_closing_byte};
    EXPECT_EQ(rom.read(first, list.size()), list);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(rom.read(zt::cg_tile_offset(2, static_cast<std::uint8_t>(0x80 + k)), 16), expected_tile(4, k)) << k;
}

// Whole cells rounded to the nearest, any drag direction, clamped to the
// screen and to 31 columns; a release outside the area ends the drag there.
TEST_F(cg_fixture, SelectionsCountWholeScreenCells) {
    struct case_t {
        QPoint from, to;
        int row, column, rows, columns;
    } cases[] = {
        {{0, 0}, {511, 20}, 0, 0, 1, 31},
        {{511, 463}, {500, 450}, 28, 31, 1, 1},
        {{40, 40}, {63, 63}, 2, 2, 1, 1},
        {{200, 400}, {900, 900}, 25, 12, 4, 20},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << "," << c.from.y() << " " << c.to.x() << "," << c.to.y());
        drag(c.from, c.to);
        const auto cells = dlg.selected_cells();
        ASSERT_TRUE(cells);
        EXPECT_EQ(cells->row, c.row);
        EXPECT_EQ(cells->column, c.column);
        EXPECT_EQ(cells->rows, c.rows);
        EXPECT_EQ(cells->columns, c.columns);
    }
}

TEST_F(cg_fixture, ApplyWithoutImportLeavesTheImageAlone) {
    choose(3);
    drag(QPoint(10, 10), QPoint(80, 40));
    dlg.click(IDOK);
    EXPECT_EQ(rom.data, built.bytes());
}

TEST_F(cg_fixture, ImportsThatCannotHappen) {
    struct case_t {
        const char* name;
        int picture;
        QPoint from, to;
        const char* message;  // nullptr: nothing at all, no chooser either
        bool chooser;
    };
    const std::vector<case_t> cases = {
        {"a click without a drag", 2, {40, 40}, {40, 40}, nullptr, false},
        {"less than a cell wide", 2, {40, 40}, {47, 90}, nullptr, false},
        {"more tiles than picture 3 has codes", 3, {0, 0}, {48, 48}, "导入图像过大，不能写入", false},
        {"a file that does not decode", 2, {0, 0}, {32, 32}, "导入图像失败", true},
    };
    const std::filesystem::path junk = dir / "junk.png";
    zt::write_text_file(junk, "not a picture");
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        zt::scripted_services ui;
        choose(c.picture);
        if (c.message) ui.expect_message(QString::fromUtf8(c.message));
        if (c.chooser) ui.answer_open(q(junk));
        const auto records = cg.picture(static_cast<std::size_t>(c.picture)).records.size();
        drag(c.from, c.to);
        dlg.click(CGCartoonDlg::IDC_IMPORT);
        EXPECT_EQ(cg.picture(static_cast<std::size_t>(c.picture)).records.size(), records);
        EXPECT_FALSE(cg.picture(static_cast<std::size_t>(c.picture)).changed);
    }
}

// Lists whose end offset holds a byte that their own records begin with are
// shown whole and take an import: picture 1 closed by 0x21 keeps tile 80,
// which its first record uses, from an import into picture 0; picture 2
// closed by 0x20, with its 32 codes in rows 2080-20E0, takes a one-cell one.
TEST(CgCartoonImport, AListWhoseRecordsBeginWithItsClosingByteIsShownWholeAndTakesAnImport) {
    zt::image_builder one = zt::cg_image();
    zt::plant_cg_list(one, 0, {0x20, 0x40, 0x02, 0x80, 0x81});
    zt::plant_cg_list(one, 1, {0x21, 0x44, 0x05, 0x80, 0x88, 0x89, 0x8A, 0x8B});
    one.poke(nes::cg_ranges[1].end, {0x21});
    zt::image_builder two = zt::cg_image();
    bytes_t rows;
    for (int r = 0; r < 4; ++r) {
        rows.insert(rows.end(), {0x20, static_cast<std::uint8_t>(0x80 + 0x20 * r), 0x08});
        for (int k = 0; k < 8; ++k) rows.push_back(static_cast<std::uint8_t>(0x80 + 8 * r + k));
    }
    zt::plant_cg_list(two, 2, rows);
    two.poke(nes::cg_ranges[2].end, {0x20});
    struct case_t {
        const char* name;
        const zt::image_builder& image;
        int shown, shown_codes, picture;
        std::size_t written, kept;  // tile offsets
    };
    const case_t cases[] = {
        {"picture 1 closed by 0x21", one, 1, 5, 0, 0x37A20, 0x37A10},
        {"picture 2 closed by 0x20", two, 2, 32, 2, zt::cg_tile_offset(2, 0x80), zt::cg_tile_offset(2, 0xA0)},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        zt::temp_dir dir;
        cg_on on(c.image);
        zt::scripted_services ui;
        on.choose(c.shown);
        EXPECT_EQ(on.dlg.codes().size(), static_cast<std::size_t>(c.shown_codes));
        on.choose(c.picture);
        on.select(QPoint(0, 0), QPoint(16, 16));
        ui.answer_open(write_import(dir, 8, 8));
        on.dlg.click(CGCartoonDlg::IDC_IMPORT);
        EXPECT_TRUE(on.cg.picture(static_cast<std::size_t>(c.picture)).changed);
        on.dlg.click(IDOK);
        EXPECT_EQ(on.dlg.modal_result(), IDOK);
        EXPECT_EQ(on.rom.read(c.written, 16), expected_tile(1, 0));
        EXPECT_EQ(on.rom.read(c.kept, 16), on.built_bytes(c.kept, 16));
        const nes::cg_pictures_t reopened(on.rom);
        EXPECT_EQ(reopened.codes_of(static_cast<std::size_t>(c.picture)).size(), 1u);
    }
}

// Picture 0's 41-byte list closed by 0x24, with 32 codes of its own: three
// rows of nine cells leave 5 bytes that no record of no code fills, so the
// import is refused before the chooser opens and "应用" writes nothing.
TEST(CgCartoonImport, AnImportWhoseListLeavesRoomThatCannotBeFilledIsRefused) {
    zt::image_builder b = zt::cg_image();
    bytes_t list = {0x20, 0x40, 0x20};
    for (int k = 0; k < 32; ++k) list.push_back(static_cast<std::uint8_t>(0xA0 + k));
    zt::plant_cg_list(b, 0, list);
    b.poke(nes::cg_ranges[0].end, {0x24});
    cg_on on(b);
    zt::scripted_services ui;
    on.select(QPoint(0, 0), QPoint(9 * 16, 3 * 16));
    ui.expect_message(QString::fromUtf8(res::cg_import_room_unfillable));
    on.dlg.click(CGCartoonDlg::IDC_IMPORT);
    EXPECT_FALSE(on.dlg.selected_cells());
    EXPECT_FALSE(on.cg.picture(0).changed);
    on.dlg.click(IDOK);
    EXPECT_EQ(on.dlg.modal_result(), IDOK);
    EXPECT_EQ(on.rom.data, b.bytes());
}

// Through the main window: each opening reads the pictures afresh, so an
// import closed without 应用 is gone the next time.
TEST(CgCartoonCommand, EveryOpeningStartsFromTheImage) {
    zt::temp_dir dir;
    zt::write_char_tables(dir / "config");
    zt::image_builder b = zt::cg_image();
    zt::plant_hero_table(b, zt::hero_table_plan{});
    zt::plant_critical_routine(b);
    b.write(dir / "game.nes");
    const QString picture = write_import(dir, 16, 8);

    zt::scripted_services ui;
    CZorvanDlg w(nullptr, dir / "config");
    w.init_for_test();
    ASSERT_TRUE(w.open_image(q(dir / "game.nes")));
    ui.answer_open(picture);
    ui.on_dialog(350, [](framework::dialog& d) {
        auto& cg = static_cast<CGCartoonDlg&>(d);
        zt::press(cg.item(CGCartoonDlg::IDC_PICTURE), QPoint(0, 0));
        zt::release(cg.item(CGCartoonDlg::IDC_PICTURE), QPoint(32, 16));
        cg.click(CGCartoonDlg::IDC_IMPORT);
        EXPECT_EQ(cg.codes().size(), 2u);
        cg.EndDialog(IDCANCEL);
    });
    w.run_command(32878);
    std::size_t codes_then = 0;
    ui.on_dialog(350, [&codes_then](framework::dialog& d) {
        codes_then = static_cast<CGCartoonDlg&>(d).codes().size();
        d.click(IDOK);
    });
    w.run_command(32878);
    EXPECT_EQ(codes_then, 9u);  // picture 0 as the image holds it
    EXPECT_TRUE(w.document().rom->is_unchanged());
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{350, 350}));
}

} // namespace
