#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QScrollBar>

#include "core/master_palette.h"
#include "core/palette_store.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/colors.h"
#include "framework/paint_area.h"
#include "res/strings.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/hero_records.h"
#include "support/jump_records.h"
#include "support/map_images.h"
#include "support/npc_records.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"
#include "world/big_block.h"
#include "world/jump_dlg.h"
#include "world/jump_info_dlg.h"
#include "world/jump_table.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_graph_view.h"
#include "world/map_layouts.h"
#include "world/map_object_layer.h"
#include "world/npc_info_dlg.h"
#include "world/npc_table.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using framework::IDOK;
using info = MapGraphInfoDlg;
using zt::map13;
using zt::map7;

// A place in layout 8 (32 blocks wide, first row 40): block n, cell (x, y).
nes::map_coord_t at_cell(int block, int x, int y) {
    return {static_cast<std::uint8_t>(block % 32), static_cast<std::uint8_t>(x),
            static_cast<std::uint8_t>(40 + block / 32), static_cast<std::uint8_t>(y)};
}
const nes::map_coord_t shared = at_cell(0, 3, 4);  // two NPCs stand here
const nes::map_coord_t walker = at_cell(1, 2, 2);  // map 7's villager of talk group 7
const nes::map_coord_t start1 = at_cell(2, 1, 1), end1 = at_cell(3, 5, 5), end2 = at_cell(4, 6, 6);

// Map 7: a villager of talk group 7 (number 0) and general 1 (number 1), who
// shares a place with map 13's villager of role 0x5F. Jump 1 (table 0, to
// map 13, direction "上") ends where jump 2 (table 1, to map 7) starts; both tables are
// sorted and closed with their full fill. General 1 walks as frame 0 of bank
// 0x80 (its top-left tile in colour 1, palette key 0: index 0x16); model
// 0x5E as frame 6 (its bottom-right tile in colour 1, palette key 5: 0x3F).
struct LayerTest : ::testing::Test {
    zt::scripted_services ui;
    zt::image_builder built = zt::drawable_map_image(0);
    zt::planted_npcs npcs;
    std::vector<std::size_t> t0, t1;
    std::unique_ptr<nes::rom_t> rom;
    nes::text_codec_t codec = zt::make_codec();
    nes::glyph_font_t font;
    std::unique_ptr<nes::palette_store_t> palettes;
    std::unique_ptr<nes::map_layouts_t> layouts;
    std::unique_ptr<MapGraphDlg> dlg;

    void SetUp() override {
        zt::hero_table_plan heroes;
        heroes.fixed = [](int g) {
            zt::hero_fixed_bytes f = zt::sample_hero_fixed(g);
            f[0] &= 0xF0;  // palette key 0
            f[1] = 0;      // sprite descriptor 0
            return f;
        };
        zt::plant_hero_table(built, heroes);
        zt::npc_plan plan;
        plan.lists[map7] = {zt::npc_bytes(true, 7, walker.block_x, walker.cell_x, walker.block_y, walker.cell_y, 3, 0, 0, 0x10),
                            zt::npc_bytes(false, 0, shared.block_x, shared.cell_x, shared.block_y, shared.cell_y, 1, 0, 0, 1)};
        plan.lists[map13] = {zt::npc_bytes(true, 0, shared.block_x, shared.cell_x, shared.block_y, shared.cell_y, 3, 0, 0, 0x5F)};
        npcs = zt::plant_npc_lists(built, plan);
        const auto bytes = [](const nes::map_coord_t& c) { return std::array<std::uint8_t, 4>{c.block_x, c.cell_x, c.block_y, c.cell_y}; };
        t0 = zt::plant_jump_table(built, 0, {zt::jump_bytes(0x00, bytes(start1), bytes(end1), map13)}, bytes_t(9, 0xFF));
        t1 = zt::plant_jump_table(built, 1, {zt::jump_bytes(0x60, bytes(end1), bytes(end2), map7)}, {0xFF, 0xFF});

        built.fill(0xC010, 8, 0xFF);               // frame 0, tile 0, plane 0
        built.fill(0xC010 + 6 * 64 + 48, 8, 0xFF);  // frame 6, tile 3, plane 0
        built.poke(0x5C010, {0x80, 0, 1, 2, 3, 4, 5, 0x80, 6, 7, 8, 9, 10, 11});
        built.poke(0x67A11, {7});                  // descriptor 1 follows descriptor 0
        built.poke(0x6E010 + 0x5E, {0x10});        // model 0x5E's entry at 0x64020
        built.poke(0x64020, {5, 1});
        built.poke(0x6BA01, {0x0F, 0x16, 0x27, 0x30, 0x0F, 0x3F, 0x27, 0x30});
    }
    void open() {
        rom = built.rom_ptr();
        palettes = std::make_unique<nes::palette_store_t>(*rom);
        layouts = std::make_unique<nes::map_layouts_t>(*rom);
        dlg = std::make_unique<MapGraphDlg>(nullptr, make_map_editor_model(*rom, codec, nullptr, font, *palettes, *layouts));
        dlg->init_for_test();
        ASSERT_TRUE(zt::pick(m().info->item<framework::code_combo>(info::IDC_MAP), map7));
        for (int id : {info::IDC_EDIT_NPC, info::IDC_EDIT_JUMP}) {
            auto* box = m().info->item<QCheckBox>(id);
            if (!box->isChecked()) box->click();
        }
        QApplication::processEvents();
        dlg->view()->horizontal()->triggerAction(QAbstractSlider::SliderToMinimum);
        dlg->view()->vertical()->triggerAction(QAbstractSlider::SliderToMinimum);
        ASSERT_TRUE(m().edit_npcs && m().edit_jumps);
        ASSERT_EQ(m().layout.coords[1], at_cell(1, 0, 0));
    }
    map_editor_model_t& m() { return dlg->model(); }
    map_object_layer_t& layer() { return dynamic_cast<map_object_layer_t&>(*m().objects); }
    framework::paint_area* client() { return dlg->view()->client(); }
    // The middle of a cell of layout 8 in the view (scrolled to the top left).
    static QPoint point(const nes::map_coord_t& c) {
        const int block = (c.block_y - 40) * 32 + c.block_x;
        return {(block % 32) * 256 + c.cell_x * 16 + 8, (block / 32) * 256 + c.cell_y * 16 + 8};
    }
    void menu(int command, const nes::map_coord_t& c) {
        ui.answer_menu(command);
        zt::click_at(client(), point(c), Qt::RightButton);
    }
    void apply() {
        m().info->click(info::IDC_APPLY);
        QApplication::processEvents();
    }
    std::vector<std::pair<int, int>> entries_at(const nes::map_coord_t& c) {
        std::vector<std::pair<int, int>> r;
        for (const npc_entry_t& e : layer().npcs_at(c)) r.emplace_back(e.map, e.number);
        return r;
    }
    std::size_t record_of(int map, int k = 0) const { return zt::npc_list_base + npcs.pointers[static_cast<std::size_t>(map)] + 7 * k; }
};

TEST_F(LayerTest, BothNpcsOnOnePlaceAreDrawnAndDeleteTakesTheLowestMap) {
    open();
    ASSERT_EQ(entries_at(shared), (std::vector<std::pair<int, int>>{{map7, 1}, {map13, 0}}));
    client()->resize(1024, 512);
    const QImage shot = client()->grab().toImage();
    const QPoint corner = point(shared) - QPoint(8, 8);
    // The general's top-left tile, the villager's bottom-right tile in master
    // colour 0x3F, and the map between them where both sprites hold value 0.
    EXPECT_EQ(shot.pixel(corner), framework::to_qcolor(nes::index_color(0x16)).rgb());
    EXPECT_EQ(shot.pixel(corner + QPoint(15, 15)), framework::to_qcolor(nes::index_color(0x3F)).rgb());
    QImage plain = shot;
    {
        QPainter p(&plain);
        p.fillRect(QRect(corner, QSize(16, 16)), Qt::magenta);
        layer().paint_npcs(p, corner.x(), corner.y(), shared);
    }
    EXPECT_EQ(plain.pixel(corner + QPoint(15, 0)), QColor(Qt::magenta).rgb());

    menu(MapGraphDlg::ID_OBJECT_DELETE, shared);
    EXPECT_EQ(entries_at(shared), (std::vector<std::pair<int, int>>{{map13, 0}}));
    apply();
    nes::npc_table_t saved(*rom);
    EXPECT_EQ(saved.list(map7).size(), 1u);
    ASSERT_NE(saved.get(map13, 0), nullptr);
    EXPECT_EQ(saved.get(map13, 0)->role, 0x5F);
}

TEST_F(LayerTest, LastMarkerWinsAndDeletingAnExitRemovesOnlyItsJump) {
    open();
    // Jump 2 (map 7) registers before jump 1 (map 13): jump 1's exit covers jump 2's start.
    EXPECT_EQ(layer().jump_kind_at(end1).kind, map_jump_end_t::destination);
    EXPECT_EQ(layer().jump_kind_at(start1).kind, map_jump_end_t::start);
    EXPECT_EQ(layer().jump_kind_at(start1).dest_map, map13);
    EXPECT_EQ(layer().jump_kind_at(end2).kind, map_jump_end_t::destination);
    QImage drawn(16, 16, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        layer().paint_jump(p, 0, 0, start1);
    }
    EXPECT_EQ(drawn, QImage(QStringLiteral(":/enter_marker.png")).convertToFormat(QImage::Format_ARGB32));

    menu(MapGraphDlg::ID_OBJECT_DELETE, end1);
    EXPECT_FALSE(layer().jump_at(start1));
    EXPECT_FALSE(layer().jump_at(end1));
    EXPECT_TRUE(layer().jump_at(end2));
    apply();
    const nes::jump_table_t saved(*rom);
    EXPECT_EQ(saved.free_slots(0), 469);
    std::vector<nes::jump_t> left;
    saved.for_each(1, map7, [&](const nes::jump_table_t::jump_ptr& j) { left.push_back(*j); });
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].start, end1);
}

TEST_F(LayerTest, DraggingAwayAndBackLeavesNoEntryAndListEndingPlacesAreRefused) {
    open();
    const nes::map_coord_t away = at_cell(1, 9, 9), refused = at_cell(1, 9, 15);
    zt::press(client(), point(walker));
    zt::move_to(client(), point(away), Qt::LeftButton);
    EXPECT_EQ(entries_at(away), (std::vector<std::pair<int, int>>{{map7, 0}}));
    EXPECT_TRUE(entries_at(walker).empty());
    // A villager of talk group 7 at cell y 15 would end its list, and off the
    // layout there is no place: it stays.
    zt::move_to(client(), point(refused), Qt::LeftButton);
    EXPECT_TRUE(entries_at(refused).empty());
    client()->resize(1024, 1400);
    zt::move_to(client(), QPoint(100, 1200), Qt::LeftButton);  // below the layout's four rows
    EXPECT_TRUE(entries_at({}).empty());
    EXPECT_EQ(entries_at(away), (std::vector<std::pair<int, int>>{{map7, 0}}));
    zt::move_to(client(), point(walker), Qt::LeftButton);
    zt::release(client(), point(walker));
    EXPECT_EQ(entries_at(walker), (std::vector<std::pair<int, int>>{{map7, 0}}));
    EXPECT_TRUE(entries_at(away).empty());
    EXPECT_EQ(layer().npcs().get(map7, 0)->coord, walker);
}

TEST_F(LayerTest, ApplyAfterAMoveWritesOnlyThatRecord) {
    open();
    const nes::map_coord_t away = at_cell(33, 9, 9);
    zt::press(client(), point(walker));
    zt::move_to(client(), point(away), Qt::LeftButton);
    zt::release(client(), point(away));
    apply();
    bytes_t want = built.bytes();
    const auto moved = zt::npc_bytes(true, 7, away.block_x, away.cell_x, away.block_y, away.cell_y, 3, 0, 0, 0x10);
    std::copy(moved.begin(), moved.end(), want.begin() + static_cast<std::ptrdiff_t>(record_of(map7)));
    EXPECT_EQ(rom->data, want);
}

TEST_F(LayerTest, EditedNpcIsFoundAtItsPickedPlaceAfterACancel) {
    open();
    const nes::map_coord_t picked = at_cell(34, 4, 3);
    ui.on_dialog(NPCInfoDlg::template_number, [this, picked](framework::dialog& d) {
        ui.on_dialog(MapGraphDlg::IDD, [picked](framework::dialog& map) {
            static_cast<MapGraphDlg&>(map).model().picked_coord = picked;
            map.EndDialog(IDOK);
        });
        d.click(NPCInfoDlg::IDC_PICK);
        d.EndDialog(IDCANCEL);
    });
    zt::double_click_at(client(), point(walker));
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{NPCInfoDlg::template_number, MapGraphDlg::IDD}));
    EXPECT_TRUE(entries_at(walker).empty());
    EXPECT_EQ(entries_at(picked), (std::vector<std::pair<int, int>>{{map7, 0}}));
    EXPECT_EQ(layer().npc_at(picked)->number, 0);
}

TEST_F(LayerTest, RefusedApplyWritesNothing) {
    open();
    // A start picked at cell y 0 of block row 0 with direction "上": the
    // record would read as the end of table 0. The pick survives the cancel
    // and its markers follow it.
    const nes::map_coord_t top{5, 5, 0, 0};
    ui.on_dialog(JumpInfoDlg::template_number, [this, top](framework::dialog& d) {
        ui.on_dialog(MapGraphDlg::IDD, [top](framework::dialog& map) {
            static_cast<MapGraphDlg&>(map).model().picked_coord = top;
            map.EndDialog(IDOK);
        });
        d.click(JumpInfoDlg::IDC_PICK_START);
        d.EndDialog(IDCANCEL);
    });
    menu(MapGraphDlg::ID_OBJECT_SET, start1);
    EXPECT_FALSE(layer().jump_at(start1));
    EXPECT_EQ(layer().jump_kind_at(top).kind, map_jump_end_t::start);

    ui.expect_message(QString::fromUtf8(res::jump_ends_table));
    EXPECT_FALSE(dlg->UM_MAP_APPLY());
    EXPECT_EQ(rom->data, built.bytes());

    // Saved without the check, table 0 refuses with the same message, and
    // table 1, changed too, is not written after it.
    menu(MapGraphDlg::ID_OBJECT_DELETE, end2);
    EXPECT_EQ(layer().save(), QString::fromUtf8(res::jump_ends_table));
    EXPECT_EQ(rom->data, built.bytes());
}

// Table 1 filled to its last byte still saves: an apply that painted a cell
// writes it, and the full table stays as it was.
TEST_F(LayerTest, FullJumpTableDoesNotBlockTheApply) {
    const zt::jump_record jump = zt::jump_bytes(0x40, {1, 1, 1, 1}, {2, 2, 2, 2}, 3);
    zt::plant_jump_table(built, 1, std::vector<zt::jump_record>(149, jump), {});
    open();
    m().info->item<QCheckBox>(info::IDC_EDIT_MAP)->click();
    zt::click_at(m().meta_b->item<framework::paint_area>(MapGraphMetaDlg::IDC_GRID), QPoint(40, 70));
    QApplication::processEvents();
    ASSERT_EQ(m().current_element, 0x21);
    zt::click_at(client(), point(at_cell(33, 6, 4)));  // element cell (3, 2) of block 33
    apply();

    EXPECT_EQ(rom->byte(nes::big_block_offset(0x1800 | 33) + 2 * 8 + 3), 0x21);
    const auto range = [](const bytes_t& image) {
        return bytes_t(image.begin() + zt::jump_table_begin[1], image.begin() + zt::jump_table_end[1]);
    };
    EXPECT_EQ(range(rom->data), range(built.bytes()));
}

TEST_F(LayerTest, AddedNpcAndJumpAreShownAndApplied) {
    open();
    const nes::map_coord_t place = at_cell(33, 7, 7);
    ui.on_dialog(NPCInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    menu(MapGraphDlg::ID_ADD_NPC, place);
    EXPECT_EQ(entries_at(place), (std::vector<std::pair<int, int>>{{map7, 2}}));

    ui.on_dialog(JumpInfoDlg::template_number, [](framework::dialog& d) { d.click(IDOK); });
    menu(MapGraphDlg::ID_ADD_JUMP_2, place);
    EXPECT_EQ(layer().jump_kind_at(place).kind, map_jump_end_t::start);
    EXPECT_EQ(layer().jump_kind_at({}).kind, map_jump_end_t::destination);
    apply();

    const nes::npc_table_t npcs_saved(*rom);
    ASSERT_NE(npcs_saved.get(map7, 2), nullptr);
    EXPECT_EQ(npcs_saved.get(map7, 2)->coord, place);
    // Map 0's group goes before map 7's jump.
    const std::size_t at = zt::jump_table_begin[1];
    EXPECT_EQ(rom->read(at, 9), zt::jump_bytes(0x00, {place.block_x, place.cell_x, place.block_y, place.cell_y}, {0, 0, 0, 0}, 0));
    EXPECT_EQ(rom->read(at + 9, 9), bytes_t(built.bytes().begin() + t1[0], built.bytes().begin() + t1[0] + 9));
}

TEST_F(LayerTest, AddsWithoutRoomAreRefused) {
    // Table 0 full, and the NPC spare area used up.
    std::vector<zt::jump_record> full(469, zt::jump_bytes(0x40, {1, 1, 1, 1}, {2, 2, 2, 2}, 0xA0));
    zt::plant_jump_table(built, 0, full, {0xFF, 0xFF, 0xFF});
    zt::npc_plan plan;
    plan.spare_pair = 88;
    zt::plant_npc_lists(built, plan);
    open();
    ui.expect_message(QString::fromUtf8(JumpDlg::no_room));
    menu(MapGraphDlg::ID_ADD_JUMP_1, start1);
    ui.expect_message(QString::fromUtf8(res::npc_no_free_slot));
    menu(MapGraphDlg::ID_ADD_NPC, start1);
    EXPECT_TRUE(ui.dialogs_run().empty());
}

} // namespace
