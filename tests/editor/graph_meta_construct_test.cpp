/*
 * Tests the element composer, GraphMetaConstruct, as opened from MapGraphDlg. The editor struct
 * builds a small image with fixture(), wires a map editor model over it and selects map 0x36. It
 * opens the composer with a right click on element window A's grid, and the scripted services
 * answer the menu. Each test scripts the composer in a callback and then compares rom bytes with
 * the built image, so a write outside the expected offsets fails. The tests cover the starting
 * selection, chip, part and palette edits, hit-testing in the three paint areas, failed import and
 * export, and an imported chip waiting for an Apply of its own chip bank.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "framework/paint_area.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "support/tile_set_images.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"
#include "world/graph_meta_construct.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_graphics.h"
#include "world/map_layouts.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using composer_t = GraphMetaConstruct;
using framework::IDCANCEL;

constexpr std::uint8_t map36 = 0x36;  // layout 17: tile-set group 10
using zt::chip_bank_0;
constexpr std::size_t group_10 = zt::tileset_group_10;
// Parts sit 0x800 bytes after the group's elements. Corner c of part k is at group_10_parts +
// 0x100 * c + k, and part k's attribute byte is at + 0x400 + k.
constexpr std::size_t group_10_parts = group_10 + 0x800;
constexpr std::size_t set36 = 0x69010;

// Every map draws with chip bank 0. Chip 0x80 is blank; group 10's element 0
// is part 1 four times, and part 1 is chip 0x80 four times in palette A.
// Parts 2 and 3 carry the attribute bytes 0x27 and 0x5A. Map 0x36 has a set
// of one group.
zt::image_builder fixture() {
    zt::image_builder b = zt::plain_image();
    b.fill(nes::map_graphics_t::kind_offset, 160, 0x00);
    zt::plant_varied_tile_set(b);
    b.fill(chip_bank_0, 16, 0x00);
    // Group 10's first four bytes are element 0's four parts, and all four are part 1.
    b.fill(group_10, 4, 1);
    for (std::size_t k = 0; k < 4; ++k) b.poke(group_10_parts + 0x100 * k + 1, {0x80});
    b.poke(group_10_parts + 0x400 + 1, {0x00, 0x27, 0x5A});
    zt::plant_palette_sets(b, {{map36, set36}});
    bytes_t set(17);
    // Palette set 0x36 holds sixteen colour indexes, 0x0F, 0x12 and so on up to 0x3C, followed by
    // an 0xFF end byte.
    for (std::size_t i = 0; i < 16; ++i) set[i] = static_cast<std::uint8_t>(0x0F + 3 * i);
    set[16] = 0xFF;
    b.poke(set36, set);
    return b;
}

// Lets queued Qt events run before the next step or check.
void settle() { QApplication::processEvents(); }

// Writes a one-colour 8x8 picture, a chip's size, to chip.png in dir and returns its path.
QString write_picture(const zt::temp_dir& dir, nes::colorref color) {
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(framework::to_qcolor(color));
    const QString path = QString::fromStdString((dir / "chip.png").string());
    img.save(path);
    return path;
}

struct editor {
    // rom is made from built, and palettes and layouts take rom, so these members must keep their
    // declaration order.
    zt::image_builder built = fixture();
    nes::rom_t rom = built.rom();
    nes::text_codec_t codec = zt::make_codec();
    nes::glyph_font_t font;
    nes::palette_store_t palettes{rom};
    nes::map_layouts_t layouts{rom};
    std::unique_ptr<MapGraphDlg> dlg;

    editor() {
        dlg = std::make_unique<MapGraphDlg>(nullptr, make_map_editor_model(rom, codec, nullptr, font, palettes, layouts));
        dlg->init_for_test();
        settle();
        // Map 0x36 uses layout 17 and so tile-set group 10, which is the group the composer opens
        // on.
        EXPECT_TRUE(zt::pick(dlg->model().info->item<framework::code_combo>(MapGraphInfoDlg::IDC_MAP), map36));
        settle();
    }
    map_editor_model_t& m() { return dlg->model(); }
    // Opens the composer from element window A's menu and runs `script` in it.
    void compose(zt::scripted_services& ui, std::function<void(composer_t&)> script) {
        ui.answer_menu(MapGraphMetaDlg::ID_COMPOSE);
        ui.on_dialog(composer_t::IDD, [script](framework::dialog& d) {
            script(dynamic_cast<composer_t&>(d));
            // Ends a composer that the script left open so the modal run can return.
            if (!d.ended()) d.EndDialog(IDCANCEL);
        });
        // This right click raises the menu that answer_menu answers with ID_COMPOSE.
        zt::click_at(m().meta_a->item<framework::paint_area>(MapGraphMetaDlg::IDC_GRID), QPoint(5, 5), Qt::RightButton);
        settle();
    }
};

int code(composer_t& c, int id) { return c.item<framework::code_combo>(id)->code(); }
QString text(composer_t& c, int id) { return c.item<QLineEdit>(id)->text(); }
void click_in(composer_t& c, int area, QPoint p) { zt::click_at(c.item<framework::paint_area>(area), p); }

TEST(graph_meta_construct, opens_on_the_shown_map_and_an_unchanged_apply_writes_nothing_new) {
    zt::scripted_services ui;
    editor e;
    e.compose(ui, [](composer_t& c) {
        // The composer starts from the shown map: group 0x0A, chip bank 0, palette set 0x36 and
        // element 0. Element 0's top-left part is 1, and that part is drawn with chip 0x80.
        EXPECT_EQ(code(c, composer_t::IDC_GROUP), 0x0A);
        EXPECT_EQ(code(c, composer_t::IDC_CHIP_BANK), 0x00);
        EXPECT_EQ(code(c, composer_t::IDC_PALETTE_SET), map36);
        EXPECT_EQ(code(c, composer_t::IDC_ELEMENT_BANK), 0);
        EXPECT_EQ(text(c, composer_t::IDC_CHIP_CODE), QStringLiteral("80"));
        EXPECT_EQ(code(c, composer_t::IDC_ELEMENT_TOP_LEFT), 1);
        c.click(composer_t::IDC_APPLY);
        EXPECT_FALSE(c.ended());  // "应用" leaves the composer open
    });
    EXPECT_EQ(ui.dialogs_run(), std::vector<int>{composer_t::IDD});
    // An Apply with nothing changed leaves every byte of the built image.
    EXPECT_EQ(e.rom.data, e.built.bytes());

    // The control panel's "元素组成" opens it too.
    ui.on_dialog(composer_t::IDD, [](framework::dialog& d) { d.EndDialog(IDCANCEL); });
    e.m().info->click(MapGraphInfoDlg::IDC_COMPOSE);
    settle();
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{composer_t::IDD, composer_t::IDD}));
}

TEST(graph_meta_construct, a_chip_change_keeps_the_attribute_and_palette_c_sets_2) {
    zt::scripted_services ui;
    editor e;
    e.compose(ui, [&](composer_t& c) {
        // Part cells are 18 pixels wide, so x = 2 * 18 + 5 falls in column 2, which is part 2.
        click_in(c, composer_t::IDC_PARTS, QPoint(2 * 18 + 5, 5));
        ASSERT_EQ(c.selected_part(), 2);
        EXPECT_EQ(text(c, composer_t::IDC_PART), QStringLiteral("02"));
        EXPECT_EQ(code(c, composer_t::IDC_TYPE), 2);
        // Part 2's attribute byte 0x27 shows as type 2 and palette 3. Choosing palette 2 below
        // turns it into 0x22.
        EXPECT_EQ(code(c, composer_t::IDC_PALETTE), 3);
        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_PART_TOP_RIGHT), 0x9C));
        c.click(composer_t::IDC_APPLY);
        bytes_t want = e.built.bytes();
        // Corner 1 of part 2 is the top right. Only that byte changes, and the attribute byte
        // stays 0x27.
        want[group_10_parts + 0x100 + 2] = 0x9C;
        EXPECT_EQ(e.rom.data, want);  // still 0x27

        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_PALETTE), 2));
        c.click(composer_t::IDC_APPLY);
        want[group_10_parts + 0x400 + 2] = 0x22;
        EXPECT_EQ(e.rom.data, want);
    });
}

TEST(graph_meta_construct, clicks_select_only_cells_of_their_own_area) {
    zt::scripted_services ui;
    editor e;
    e.compose(ui, [](composer_t& c) {
        // A click at x = 500 still selects element 15, the last element of its row.
        click_in(c, composer_t::IDC_ELEMENTS, QPoint(500, 5));
        EXPECT_EQ(c.selected_element(), 15);
        EXPECT_EQ(text(c, composer_t::IDC_ELEMENT), QStringLiteral("0F"));
        EXPECT_EQ(code(c, composer_t::IDC_ELEMENT_TOP_LEFT), c.composer().elements[15][0]);
        // The point lies in the last pixel of column 15, row 7, with 18-pixel cells, and that cell
        // is chip FF.
        click_in(c, composer_t::IDC_CHIPS, QPoint(15 * 18 + 17, 7 * 18 + 17));
        EXPECT_EQ(text(c, composer_t::IDC_CHIP_CODE), QStringLiteral("FF"));
        // The parts area has 20 columns, so row 11, column 19 is part 11 * 20 + 19 = 239.
        click_in(c, composer_t::IDC_PARTS, QPoint(19 * 18 + 2, 11 * 18 + 2));
        EXPECT_EQ(c.selected_part(), 239);
        // Row 12 holds parts 240-255 only: a click past them selects nothing.
        click_in(c, composer_t::IDC_PARTS, QPoint(17 * 18 + 2, 12 * 18 + 2));
        EXPECT_EQ(c.selected_part(), 239);
        EXPECT_EQ(text(c, composer_t::IDC_PART), QStringLiteral("EF"));
    });
}

TEST(graph_meta_construct, an_import_closed_unapplied_leaves_image_and_root_alone) {
    zt::scripted_services ui;
    zt::temp_dir dir;
    editor e;
    const auto original = e.m().root->chip_bank(0)->get(0x80);
    const auto pictures = e.m().meta_a->pictures;
    e.compose(ui, [&](composer_t& c) {
        // The picture is filled with palette A's colour 3, so each pixel maps to index 3 and chip
        // 0 becomes 64 threes.
        ui.answer_open(write_picture(dir, c.composer().palette_a()[3]));
        c.click(composer_t::IDC_IMPORT);
        EXPECT_EQ(c.composer().chip(0), nes::chip_tile_t(64, 3));
        // A file that is no picture, and an export that cannot be written.
        const std::string junk = (dir / "junk.png").string();
        zt::write_text_file(junk, "no picture");
        ui.answer_open(QString::fromStdString(junk));
        ui.expect_message(QStringLiteral("导入图像失败"));
        c.click(composer_t::IDC_IMPORT);
        // A save path inside a folder that does not exist makes the export fail.
        ui.answer_save(QString::fromStdString((dir / "missing" / "chip").string()));
        ui.expect_message(QStringLiteral("导出图像文件失败！"));
        c.click(composer_t::IDC_EXPORT);
    });
    // Without an Apply the import stays in the composer. The image, the root's chip 0x80 and
    // element window A's pictures all keep their old values.
    EXPECT_EQ(e.rom.data, e.built.bytes());
    EXPECT_EQ(e.m().root->chip_bank(0)->get(0x80), original);
    EXPECT_EQ(*original, nes::chip_tile_t(64, 0));
    EXPECT_EQ(e.m().meta_a->pictures, pictures);
}

// Looking at another element bank, group or chip bank before "应用" keeps an
// imported chip: the composer shows it again with its bank, and the first
// "应用" with that bank chosen writes it. An "应用" of another bank leaves it out.
TEST(graph_meta_construct, an_import_waits_for_the_apply_of_its_own_bank) {
    zt::scripted_services ui;
    zt::temp_dir dir;
    editor e;
    // Colour 1 of palette A, unlike chip bank 1, which is all 0xFF bytes (all 3s).
    const nes::colorref one = nes::index_color(e.built.bytes()[set36 + 1]);
    const nes::chip_tile_t ones(64, 1);
    e.compose(ui, [&](composer_t& c) {
        ui.answer_open(write_picture(dir, one));
        c.click(composer_t::IDC_IMPORT);
        ASSERT_EQ(c.composer().chip(0), ones);

        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_ELEMENT_BANK), 1));
        EXPECT_EQ(c.composer().chip(0), ones);
        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_GROUP), 9));
        EXPECT_EQ(c.composer().chip(0), ones);

        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_CHIP_BANK), 1));
        // Chip bank 1 shows its own chip 0, so the import is set aside, and an Apply on bank 1
        // writes nothing.
        EXPECT_NE(c.composer().chip(0), ones);
        c.click(composer_t::IDC_APPLY);
        EXPECT_EQ(e.rom.data, e.built.bytes());

        ASSERT_TRUE(zt::pick(c.item<framework::code_combo>(composer_t::IDC_CHIP_BANK), 0));
        // Back on bank 0 the import reappears, and this Apply writes it.
        EXPECT_EQ(c.composer().chip(0), ones);
        c.click(composer_t::IDC_APPLY);
    });
    bytes_t want = e.built.bytes();
    for (std::size_t i = 0; i < 8; ++i) want[chip_bank_0 + i] = 0xFF;  // plane 0 only
    EXPECT_EQ(e.rom.data, want);
}

TEST(graph_meta_construct, after_apply_the_map_shows_the_new_chip) {
    zt::scripted_services ui;
    zt::temp_dir dir;
    editor e;
    const nes::colorref three = nes::index_color(e.built.bytes()[set36 + 3]);
    ASSERT_NE(e.m().meta_a->pictures[0]->at(0, 0), three);
    e.compose(ui, [&](composer_t& c) {
        ui.answer_open(write_picture(dir, three));
        // A double click on chip 0 imports at once, using the file queued by answer_open.
        zt::double_click_at(c.item<framework::paint_area>(composer_t::IDC_CHIPS), QPoint(3, 3));
        c.click(composer_t::IDC_APPLY);
    });
    bytes_t want = e.built.bytes();
    // Index 3 sets both bit planes, so all 16 bytes of the chip become 0xFF.
    for (std::size_t i = 0; i < 16; ++i) want[chip_bank_0 + i] = 0xFF;
    EXPECT_EQ(e.rom.data, want);
    // Element 0 is part 1 four times and part 1 is chip 0x80 four times, so its 32x32 picture is
    // chip 0x80 everywhere. Both corners now show colour 3.
    EXPECT_EQ(e.m().meta_a->pictures[0]->at(0, 0), three);
    EXPECT_EQ(e.m().meta_a->pictures[0]->at(31, 31), three);
}

} // namespace
