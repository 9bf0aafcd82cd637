/*
 * Tests for the map graphics dialog: painting cells, refusing shared blocks, maps that cannot be
 * drawn, unapplied changes on a map switch, refused applies, pick mode, jump navigation, NPC
 * dragging and menus, keys and wheel, panel rules, and extending, copying, pasting, swapping and
 * undoing blocks. map_editor builds an image, copies it into a ROM, builds the palette and layout
 * stores from that ROM, and opens MapGraphDlg over a model whose object layer a test may swap for
 * fake_layer. Most tests apply and then compare rom.data with built.bytes(), so any byte a step
 * writes shows up as a difference. block_editor gives the layout store exactly one free record and
 * opens map 7 in edit-map mode.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <map>
#include <memory>
#include <vector>

#include "core/palette_store.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/nes_color_button.h"
#include "framework/number_text.h"
#include "framework/paint_area.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/image_builder.h"
#include "support/map_images.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"
#include "world/big_block.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"
#include "world/map_graph_info_dlg.h"
#include "world/map_graph_meta_dlg.h"
#include "world/map_graph_palette_dlg.h"
#include "world/map_graph_view.h"
#include "world/map_graphics.h"
#include "world/map_layouts.h"
#include "world/map_pick.h"
#include "world/map_view_geometry.h"
#include "world/tileset_groups.h"

namespace {

using bytes_t = std::vector<std::uint8_t>;
using framework::IDOK;
using info = MapGraphInfoDlg;

using zt::empty_map;
using zt::layout8_words;
using zt::map13;
using zt::map7;
using zt::map8;
using zt::set7;
// kinds + 1 is the byte that panel_rules sets for map 1 to turn its 是否遇敌 box on.
constexpr std::size_t kinds = nes::map_graphics_t::kind_offset;

// A layer with one NPC and two jump ends where a test puts them, recording
// what the editor asks of it.
class fake_layer : public map_object_layer_base_t {
public:
    // An empty optional means nothing stands there; npc_at and jump_kind_at compare against these
    // exact coordinates.
    std::optional<nes::map_coord_t> npc_coord, start_coord, destination_coord;
    // Reported as the target map of the start end, which the navigation test follows on a
    // double-click.
    std::uint8_t dest_map = 0;
    // Every coordinate passed to move_npc, in order, so the drag test can read the first step.
    std::vector<nes::map_coord_t> moves;
    // Counts delete_npc calls; the menu test expects exactly one.
    int deletes = 0;
    QString refusal;       // what the check says
    QString save_refusal;  // what the save says after a check that passed

    // Only the coordinate in npc_coord holds an NPC, always reported as map 7 number 3.
    std::optional<map_npc_ref_t> npc_at(const nes::map_coord_t& c) const override {
        if (npc_coord && *npc_coord == c) return map_npc_ref_t{map7, 3};
        return std::nullopt;
    }
    // Built on jump_kind_at so the two can never disagree.
    bool jump_at(const nes::map_coord_t& c) const override { return jump_kind_at(c).kind != map_jump_end_t::none; }
    // The start is checked first, so if both ends share a coordinate it reads as a start.
    map_jump_end_t jump_kind_at(const nes::map_coord_t& c) const override {
        if (start_coord && *start_coord == c) return {map_jump_end_t::start, dest_map};
        if (destination_coord && *destination_coord == c) return {map_jump_end_t::destination, 0};
        return {};
    }
    void paint_npcs(QPainter&, int, int, const nes::map_coord_t&) override {}
    void paint_jump(QPainter&, int, int, const nes::map_coord_t&) override {}
    // Opens no dialog, and reports success only where an NPC stands.
    bool edit_npc_at(QWidget*, std::uint8_t, const nes::map_coord_t& c) override { return npc_at(c).has_value(); }
    void add_npc(QWidget*, std::uint8_t, const nes::map_coord_t&) override {}
    // Also moves npc_coord, so later lookups find the NPC at its new place.
    void move_npc(std::uint8_t, int, const nes::map_coord_t& c) override {
        moves.push_back(c);
        npc_coord = c;
    }
    // Clears npc_coord so the place reads empty after the delete.
    void delete_npc(std::uint8_t, int) override {
        ++deletes;
        npc_coord.reset();
    }
    // Jump edits and adds always report failure, and deletes do nothing, so only the markers set
    // by a test exist.
    bool edit_jump_at(QWidget*, const nes::map_coord_t&) override { return false; }
    bool add_jump(QWidget*, int, const nes::map_coord_t&, const nes::map_coord_t&) override { return false; }
    void delete_jump(const nes::map_coord_t&) override {}
    // Setting refusal to text makes the pre-save check fail with that message; save_refusal does
    // the same for the save itself.
    QString check_save() const override { return refusal; }
    QString save() override { return save_refusal; }
};

// Runs pending events so queued slots and repaints finish before a test checks state.
void settle() { QApplication::processEvents(); }

// Members are initialised in declaration order: built, then rom from it, then the stores from rom.
// Reordering them would build the stores from an unset ROM.
struct map_editor {
    // Kept unchanged, so built.bytes() is the baseline every apply is compared with.
    zt::image_builder built = zt::drawable_map_image();
    nes::rom_t rom = built.rom();
    nes::text_codec_t codec = zt::make_codec();
    nes::glyph_font_t font;
    nes::palette_store_t palettes{rom};
    nes::map_layouts_t layouts{rom};
    // Empty when the constructor is called with open false.
    std::unique_ptr<MapGraphDlg> dlg;
    // Not owning; the model holds the fake layer, and the pointer stays valid while dlg lives.
    fake_layer* layer = nullptr;

    // With open false only the image and stores are built, for pick_map_coord, which opens its own
    // dialog.
    explicit map_editor(bool with_fake_layer = false, bool open = true) {
        if (!open) return;
        auto model = make_map_editor_model(rom, codec, nullptr, font, palettes, layouts);
        if (with_fake_layer) {
            auto fake = std::make_unique<fake_layer>();
            // The raw pointer is taken before the unique_ptr is moved into the model.
            layer = fake.get();
            model->objects = std::move(fake);
        }
        dlg = std::make_unique<MapGraphDlg>(nullptr, std::move(model));
        // Must run before settle so the side panels exist when tests reach them through m().
        dlg->init_for_test();
        settle();
    }

    // Needs an open dialog; with open false dlg is null.
    map_editor_model_t& m() { return dlg->model(); }
    MapGraphInfoDlg& panel() { return *m().info; }
    framework::paint_area* client() { return dlg->view()->client(); }

    void choose(std::uint8_t map) {
        ASSERT_TRUE(zt::pick(panel().item<framework::code_combo>(info::IDC_MAP), map));
        settle();
    }
    // Clicks toggle the box, so ticking the same id twice turns it off again.
    void tick(int id) {
        panel().item<QCheckBox>(id)->click();
        settle();
    }
    // Sets both scroll positions to zero, so at_block needs no scroll offset.
    void top_left() {
        dlg->view()->horizontal()->triggerAction(QAbstractSlider::SliderToMinimum);
        dlg->view()->vertical()->triggerAction(QAbstractSlider::SliderToMinimum);
    }
    // The client point of element cell (column, row) of a layout block.
    QPoint at_block(std::size_t block, int column = 0, int row = 0) {
        // 256 pixels per block and 32 per element cell, plus 5 to land inside. For block 33 in a
        // 32-wide layout, cell (3, 2), no scroll: x = 1*256 + 96 + 5 = 357, y = 256 + 64 + 5 =
        // 325.
        const int w = m().width;
        return QPoint((static_cast<int>(block) % w - m().scroll_x) * 256 + column * 32 + 5,
                      (static_cast<int>(block) / w - m().scroll_y) * 256 + row * 32 + 5);
    }
    // The hint label reports the result; settle lets the apply finish first.
    void apply() {
        panel().click(info::IDC_APPLY);
        settle();
    }
    QString hint() { return panel().item<QLabel>(info::IDC_HINT)->text(); }
};

TEST(map_graph_dlg, painting_a_cell_writes_only_its_byte_and_bank_bit) {
    zt::scripted_services ui;
    map_editor e;
    e.choose(map7);
    ASSERT_TRUE(e.m().loaded);
    // Map 7's layout is 32 blocks wide, which at_block and the block numbers below rely on.
    EXPECT_EQ(e.m().width, 32);

    // Unchanged, apply leaves the image as it was.
    e.apply();
    // An apply with no edits must not rewrite any byte, even one with its old value.
    EXPECT_EQ(e.rom.data, e.built.bytes());
    EXPECT_EQ(e.hint(), QStringLiteral("保存成功"));
    // Clears the hint so the later check sees a new 保存成功 and not the first one.
    e.panel().set_hint({});

    e.tick(info::IDC_EDIT_MAP);
    ASSERT_TRUE(e.m().edit_map);
    // (40, 70) in the bank B window picks element 0x21 and sets bank 1; panel_rules picks the same
    // element in bank A.
    zt::click_at(e.m().meta_b->item<framework::paint_area>(MapGraphMetaDlg::IDC_GRID), QPoint(40, 70));
    settle();
    EXPECT_EQ(e.m().current_bank, 1);
    EXPECT_EQ(e.m().current_element, 0x21);

    e.top_left();
    const std::size_t block = 33;  // column 1, row 1
    zt::click_at(e.client(), e.at_block(block, 3, 2));
    // Block 33 is not shared, so the paint raises no message.
    EXPECT_TRUE(ui.messages().empty());
    e.apply();
    EXPECT_EQ(e.hint(), QStringLiteral("保存成功"));

    bytes_t want = e.built.bytes();
    // The record addressed by layout word 0x1800 | 33.
    const std::size_t record = nes::big_block_offset(static_cast<std::uint16_t>(0x1800 | block));
    // Element cells are stored 8 per row: row 2, column 3 is byte 2*8 + 3 = 19.
    want[record + 2 * 8 + 3] = 0x21;
    // The 64 cell bytes are followed by one bank byte per row; bank 1 in column 3 gives exactly
    // 0x10 for row 2.
    want[record + 64 + 2] = 0x10;  // bit 7 - column
    EXPECT_EQ(e.rom.data, want);
    // The store was read again: the next sharing test and the next load see the new bytes.
    EXPECT_EQ(e.layouts.layouts.at(8).block(block).cell(3, 2), 0x21);
}

// Block 5 of map 7 is shared, so a paint there shows the message and leaves the image untouched.
TEST(map_graph_dlg, a_shared_block_refuses_the_paint) {
    zt::scripted_services ui;
    map_editor e;
    e.choose(map7);
    e.tick(info::IDC_EDIT_MAP);
    e.top_left();
    // The expected message is queued before the click that raises it.
    ui.expect_message(QStringLiteral("此处地图块是共用部分，请先扩展后再修改"));
    zt::click_at(e.client(), e.at_block(5));
    e.apply();
    EXPECT_EQ(e.rom.data, e.built.bytes());
}

TEST(map_graph_dlg, maps_that_cannot_be_drawn_open_empty) {
    struct {
        std::uint8_t map;
        bool message;
    } cases[] = {{empty_map, false}, {map8, true}};
    for (const auto& c : cases) {
        zt::scripted_services ui;
        map_editor e;
        if (c.message) ui.expect_message(QStringLiteral("该地图的图块库号无效，不能显示"));
        e.choose(c.map);
        EXPECT_TRUE(e.m().loaded) << int(c.map);
        EXPECT_EQ(e.m().width, 0) << int(c.map);
        // Without a chip bank the element windows are black.
        EXPECT_EQ(e.m().meta_a->pixmap(0) == nullptr, c.message) << int(c.map);
        e.tick(info::IDC_EDIT_MAP);
        // With no blocks on screen, neither a plain nor a Ctrl click changes the current element
        // or any byte.
        zt::click_at(e.client(), QPoint(40, 40));
        zt::click_at(e.client(), QPoint(40, 40), Qt::LeftButton, Qt::ControlModifier);
        EXPECT_EQ(e.m().current_element, 0) << int(c.map);
        e.apply();
        EXPECT_EQ(e.rom.data, e.built.bytes()) << int(c.map);
    }
}

TEST(map_graph_dlg, another_map_asks_about_unapplied_paint) {
    // Each pass starts fresh: IDNO drops the paint, IDYES applies it before the switch.
    for (int answer : {framework::IDNO, framework::IDYES}) {
        zt::scripted_services ui;
        map_editor e;
        e.choose(map7);
        e.tick(info::IDC_EDIT_MAP);
        e.top_left();
        zt::click_at(e.client(), e.at_block(33));  // element 0 of bank A over element 0x0F... of the record
        // The yes/no answer has to be queued before the map switch asks it.
        ui.answer_yes_no(answer, QStringLiteral("地图已修改，是否应用?"));
        e.choose(map13);
        EXPECT_EQ(e.m().current_map, map13);
        const std::size_t record = nes::big_block_offset(0x1800 | 33);
        // The record's first byte becomes 0 only when the answer was yes.
        EXPECT_EQ(e.rom.byte(record), answer == framework::IDYES ? 0 : e.built.bytes()[record]);
        // Nothing is left to ask about.
        e.choose(map7);
    }
}

// Refused by the check, or by a save after a check that passed: either way
// the message is shown and the painted map is not written.
TEST(map_graph_dlg, a_refused_apply_writes_nothing_and_keeps_the_map) {
    // Runs once with the pre-save check refusing and once with the save refusing after a passed
    // check.
    for (const bool by_save : {false, true}) {
        SCOPED_TRACE(by_save ? "refused by the save" : "refused by the check");
        zt::scripted_services ui;
        map_editor e(true);
        e.choose(map7);
        e.tick(info::IDC_EDIT_MAP);
        e.top_left();
        zt::click_at(e.client(), e.at_block(33));
        (by_save ? e.layer->save_refusal : e.layer->refusal) = QStringLiteral("no room");
        ui.expect_message(QStringLiteral("no room"));
        e.apply();
        EXPECT_EQ(e.rom.data, e.built.bytes());
        // A refused apply writes no 保存成功 hint.
        EXPECT_TRUE(e.hint().isEmpty());
        // Yes to applying before the switch runs the same refused apply, so the map and the combo
        // both stay on map 7.
        ui.answer_yes_no(framework::IDYES);
        ui.expect_message(QStringLiteral("no room"));
        e.choose(map13);
        EXPECT_EQ(e.m().current_map, map7);
        EXPECT_EQ(e.panel().item<framework::code_combo>(info::IDC_MAP)->code(), map7);
    }
}

TEST(map_graph_dlg, pick_mode_returns_the_coordinate_under_the_double_click) {
    struct {
        nes::map_coord_t marker;
        QPoint point;
        nes::map_coord_t want;
    } cases[] = {
        // Marker at column 5, row 41: the view opens at column 4, row 1 of the layout.
        {{5, 2, 41, 3}, QPoint(256 + 40, 100), {5, 2, 41, 6}},
        // Column 31 opens at the last scroll position, 29: x = 780 lies past column 31.
        {{31, 0, 41, 0}, QPoint(780, 10), {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        zt::scripted_services ui;
        // pick_map_coord builds its own dialog from these stores.
        map_editor probe(false, false);  // the models only
        // The handler runs while the modal pick dialog is open and drives it through clicks.
        ui.on_dialog(MapGraphDlg::IDD, [&](framework::dialog& d) {
            auto& dlg = static_cast<MapGraphDlg&>(d);
            auto& m = dlg.model();
            EXPECT_TRUE(m.pick_mode);
            EXPECT_EQ(m.current_map, map7);
            EXPECT_EQ(m.visible_columns, 3);
            EXPECT_EQ(m.visible_rows, 2);
            // Pick mode disables every editing control; only choosing a coordinate is allowed.
            for (int id : {info::IDC_ENEMY, info::IDC_EDIT_MAP, info::IDC_EDIT_NPC, info::IDC_EDIT_JUMP,
                           info::IDC_APPLY, info::IDC_UNDO, info::IDC_COMPOSE})
                EXPECT_FALSE(m.info->item(id)->isEnabled()) << id;
            EXPECT_TRUE(m.info->item<QCheckBox>(info::IDC_EDIT_NPC)->isChecked());
            EXPECT_EQ(m.info->item<QLabel>(info::IDC_HINT)->text(), QStringLiteral("双击地图选择坐标"));
            EXPECT_EQ(m.palette_window->isVisible(), false);
            auto* client = dlg.view()->client();
            // In pick mode a right click opens no menu.
            zt::click_at(client, c.point, Qt::RightButton);
            EXPECT_TRUE(ui.menus().empty());
            zt::move_to(client, c.point);
            EXPECT_EQ(m.info->coord_text(), framework::format_coord({c.want.block_x, c.want.cell_x, c.want.block_y, c.want.cell_y}));
            // The double click closes the dialog, and the coordinate under it becomes the result.
            zt::double_click_at(client, c.point);
        });
        // The marker list gives map, label and coordinate of the starting point.
        auto picked = pick_map_coord(nullptr, probe.rom, probe.codec, nullptr, probe.font, probe.palettes,
                                     probe.layouts, map7, {{map7, QStringLiteral("初始点"), c.marker}});
        ASSERT_TRUE(picked.has_value());
        EXPECT_EQ(picked->coord, c.want);
        EXPECT_EQ(picked->map, map7);
        // Picking never writes the image.
        EXPECT_EQ(probe.rom.data, probe.built.bytes());
    }
    // Closing the window picks nothing.
    zt::scripted_services ui;
    map_editor probe(false, false);
    // Escape closes the pick window, so there is no result.
    ui.on_dialog(MapGraphDlg::IDD, [](framework::dialog& d) { zt::key(&d, Qt::Key_Escape); });
    EXPECT_FALSE(pick_map_coord(nullptr, probe.rom, probe.codec, nullptr, probe.font, probe.palettes, probe.layouts,
                                map7)
                     .has_value());
}

TEST(map_graph_dlg, jump_navigation_goes_there_and_back_once) {
    zt::scripted_services ui;
    map_editor e(true);
    e.choose(map7);
    e.tick(info::IDC_EDIT_JUMP);
    e.top_left();
    // The start end is at block 33 cell (1, 1), the destination end at block 2 cell (4, 4).
    const QPoint start_point = e.at_block(33, 1, 1), end_point = e.at_block(2, 4, 4);
    e.layer->start_coord = e.m().get_coord(start_point);
    e.layer->destination_coord = e.m().get_coord(end_point);
    // The fake layer ignores the current map, so on map 13 the destination coordinate still reads
    // as a destination.
    e.layer->dest_map = map13;
    const std::uint16_t start_block = e.m().get_block_index(start_point);

    // Double clicking a start end opens its target map and updates the combo.
    zt::double_click_at(e.client(), start_point);
    EXPECT_EQ(e.m().current_map, map13);
    EXPECT_EQ(e.panel().item<framework::code_combo>(info::IDC_MAP)->code(), map13);
    e.top_left();
    // Double clicking a destination returns to map 7, scrolled to the start's block, and pops the
    // back entry.
    zt::double_click_at(e.client(), end_point);
    EXPECT_EQ(e.m().current_map, map7);
    // Block 33 in a 32-wide layout is column 1, row 1, each clamped to the largest scroll.
    EXPECT_EQ(e.m().scroll_x, nes::clamp_scroll(start_block % 32, e.m().max_scroll_x()));
    EXPECT_EQ(e.m().scroll_y, nes::clamp_scroll(start_block / 32, e.m().max_scroll_y()));
    EXPECT_TRUE(e.m().back.empty());
    e.top_left();
    // With the back stack empty, a second double click on a destination stays on map 7, and the
    // scroll stays where top_left put it.
    zt::double_click_at(e.client(), end_point);
    EXPECT_EQ(e.m().current_map, map7);
    EXPECT_EQ(e.m().scroll_x, 0);
    EXPECT_EQ(e.m().scroll_y, 0);
}

TEST(map_graph_dlg, npcs_are_dragged_and_deleted_through_the_layer) {
    zt::scripted_services ui;
    map_editor e(true);
    e.choose(map7);
    e.top_left();
    // NPC editing starts off, so the tick below turns it on.
    ASSERT_TRUE(e.m().edit_npcs == false);
    e.tick(info::IDC_EDIT_NPC);
    const QPoint from = e.at_block(0, 1, 1), to = e.at_block(1, 2, 2);
    e.layer->npc_coord = e.m().get_coord(from);

    // Dragging moves the NPC along and ends at the release, SHIFT held or not.
    zt::press(e.client(), from);
    EXPECT_TRUE(e.m().dragging);
    zt::move_to(e.client(), to, Qt::LeftButton);
    zt::release(e.client(), to, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FALSE(e.m().dragging);
    ASSERT_FALSE(e.layer->moves.empty());
    // The first move goes straight to the release point, since only one move_to happens.
    EXPECT_EQ(e.layer->moves.front(), e.m().get_coord(to));

    // Menu 323: 设置 and 删除 need something under the pointer.
    ui.answer_menu(0);
    // After the drag, from is empty and to holds the NPC, so the two menus show both cases.
    zt::click_at(e.client(), from, Qt::RightButton);
    ui.answer_menu(MapGraphDlg::ID_OBJECT_DELETE);
    // Choosing delete at the NPC calls delete_npc once.
    zt::click_at(e.client(), to, Qt::RightButton);
    ASSERT_EQ(ui.menus().size(), 2u);
    std::map<int, bool> empty_place, npc_place;
    for (const auto& line : ui.menus()[0]) empty_place[line.id] = line.enabled;
    for (const auto& line : ui.menus()[1]) npc_place[line.id] = line.enabled;
    EXPECT_FALSE(empty_place[MapGraphDlg::ID_OBJECT_SET]);
    EXPECT_FALSE(empty_place[MapGraphDlg::ID_OBJECT_DELETE]);
    EXPECT_TRUE(empty_place[MapGraphDlg::ID_ADD_NPC]);
    EXPECT_TRUE(npc_place[MapGraphDlg::ID_OBJECT_SET]);
    EXPECT_EQ(e.layer->deletes, 1);

    // Menu 320 in edit-map mode: extend, swap and paste wait for a selection or a copy.
    e.tick(info::IDC_EDIT_MAP);
    ui.answer_menu(0);
    zt::click_at(e.client(), from, Qt::RightButton);
    std::map<int, bool> blocks;
    for (const auto& line : ui.menus().back()) blocks[line.id] = line.enabled;
    EXPECT_FALSE(blocks[MapGraphDlg::ID_BLOCK_EXTEND]);
    EXPECT_FALSE(blocks[MapGraphDlg::ID_BLOCK_SWAP]);
    EXPECT_TRUE(blocks[MapGraphDlg::ID_BLOCK_COPY]);
    EXPECT_FALSE(blocks[MapGraphDlg::ID_BLOCK_PASTE]);
}

// Undoes by putting one cell back, so a test sees the undo happen.
struct cell_record : nes::history_operate_base_t {
    std::size_t at;
    std::uint8_t old;
    cell_record(std::size_t at_, std::uint8_t old_) : at(at_), old(old_) {}
    void undo(nes::map_layout_t& layout) override { layout.cells[at] = old; }
    void follow_swap(std::uint16_t, std::uint16_t) override {}
};

// Undo, wheel scrolling, drag panning and keys, on a view sized to three columns and two rows.
TEST(map_graph_dlg, keys_and_wheel) {
    zt::scripted_services ui;
    map_editor e;
    e.dlg->setWindowState(Qt::WindowNoState);
    e.dlg->resize(900, 650);  // three columns and two rows
    settle();
    e.choose(map7);
    e.top_left();
    // Ctrl+Z undoes with the focus in a side window too.
    const std::uint8_t old = e.m().layout.cells[0];
    // The cell is changed and its undo entry pushed by hand, so undo is tested apart from
    // painting.
    e.m().layout.cells[0] = 0x3F;
    e.m().history.push_back(std::make_shared<cell_record>(0, old));
    // The focus is on the map combo of the side panel, not the map view.
    zt::key(e.panel().item(info::IDC_MAP), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.m().layout.cells[0], old);
    // The undo pops its entry, so the second Ctrl+Z finds nothing.
    EXPECT_TRUE(e.m().history.empty());
    zt::key(e.panel().item(info::IDC_MAP), Qt::Key_Z, Qt::ControlModifier);  // nothing left: nothing happens

    // One row per notch; a fine wheel gathers its steps.
    ASSERT_EQ(e.m().max_scroll_y(), 1);
    // Three steps of -40 add up to one -120 notch, so the row changes only on the third.
    zt::wheel(e.client(), QPoint(10, 10), -40);
    zt::wheel(e.client(), QPoint(10, 10), -40);
    EXPECT_EQ(e.m().scroll_y, 0);
    zt::wheel(e.client(), QPoint(10, 10), -40);
    EXPECT_EQ(e.m().scroll_y, 1);
    // The scroll bar follows the model's scroll position.
    EXPECT_EQ(e.dlg->view()->vertical()->value(), 1);
    zt::wheel(e.client(), QPoint(10, 10), -120);  // already at the bottom
    EXPECT_EQ(e.m().scroll_y, 1);
    zt::wheel(e.client(), QPoint(10, 10), 120);
    EXPECT_EQ(e.m().scroll_y, 0);

    // A drag of 70 pixels to the left pans two blocks right; Enter does nothing.
    zt::press(e.client(), QPoint(200, 10));
    zt::move_to(e.client(), QPoint(130, 10), Qt::LeftButton);
    // The release ends the pan, and the x position has moved by two blocks.
    zt::release(e.client(), QPoint(130, 10));
    EXPECT_EQ(e.m().scroll_x, 2);
    EXPECT_FALSE(e.m().panning);
    // Return must not close the dialog; Escape does.
    zt::key(e.client(), Qt::Key_Return);
    EXPECT_FALSE(e.dlg->ended());
    zt::key(e.client(), Qt::Key_Escape);
    EXPECT_TRUE(e.dlg->ended());
}

TEST(map_graph_dlg, panel_rules) {
    zt::scripted_services ui;
    map_editor e;
    e.choose(map7);
    auto checked = [&](int id) { return e.panel().item<QCheckBox>(id)->isChecked(); };

    // The modes: edit map excludes the other two.
    e.tick(info::IDC_EDIT_NPC);
    e.tick(info::IDC_EDIT_JUMP);
    EXPECT_TRUE(e.m().edit_npcs && e.m().edit_jumps);
    // Turning on edit map clears both checkboxes and both model flags.
    e.tick(info::IDC_EDIT_MAP);
    EXPECT_FALSE(checked(info::IDC_EDIT_NPC) || checked(info::IDC_EDIT_JUMP));
    EXPECT_TRUE(e.m().edit_map && !e.m().edit_npcs && !e.m().edit_jumps);
    // Edit map mode turns on the bank A window's grid.
    EXPECT_TRUE(e.m().meta_a->grid);
    e.tick(info::IDC_EDIT_NPC);
    EXPECT_FALSE(checked(info::IDC_EDIT_MAP));
    EXPECT_FALSE(e.m().edit_map);

    // Element windows: a click in the grid picks, one beside it does not.
    MapGraphMetaDlg& a = *e.m().meta_a;
    // The handler is called directly; (40, 70) picks 0x21 in bank 0, while (520, 10) lies outside
    // the grid and keeps the pick.
    a.OnLButtonDown(QPoint(40, 70));
    settle();
    EXPECT_EQ(a.selected, 0x21);
    EXPECT_EQ(e.m().current_element, 0x21);
    EXPECT_EQ(e.m().current_bank, 0);
    a.OnLButtonDown(QPoint(520, 10));
    settle();
    EXPECT_EQ(a.selected, 0x21);

    // 是否遇敌 shows the image's byte (map 1 reads 0x80 for drawing only) and ignores clicks.
    EXPECT_TRUE(checked(info::IDC_ENEMY));  // map 7: 0x83
    // The click is undone, so the box still shows the image's byte.
    e.panel().item<QCheckBox>(info::IDC_ENEMY)->click();
    EXPECT_TRUE(checked(info::IDC_ENEMY));
    e.choose(1);
    EXPECT_FALSE(checked(info::IDC_ENEMY));
    // The byte is written straight into the ROM, and the second choose of map 1 reads it again.
    e.rom.set_byte(kinds + 1, 0x80);
    e.choose(1);
    EXPECT_TRUE(checked(info::IDC_ENEMY));

    // A colour pick writes only the first group of map 7's set and redraws with it.
    e.choose(map7);
    // A snapshot of bank A's pictures, to see that the colour change redraws them.
    const auto before = e.m().meta_a->pictures;
    auto* button = e.m().palette_window->item<framework::nes_color_button>(MapGraphPaletteDlg::IDC_FIRST_COLOR + 5);
    // Colour button 5 shows byte set7 + 5 of the image.
    EXPECT_EQ(button->index(), e.built.bytes()[set7 + 5]);
    button->cell(0x16)->click();
    settle();
    bytes_t want = e.built.bytes();
    want[set7 + 5] = 0x16;
    // The byte written by hand above is still in the ROM, so it belongs in the expected image.
    want[kinds + 1] = 0x80;
    EXPECT_EQ(e.rom.data, want);
    EXPECT_NE(e.m().meta_a->pictures, before);

    // The composer's rebuild redraws both element windows from the image.
    const auto rebuilt = e.m().meta_b->pictures;
    // The rebuild redraws bank B's pictures without writing anything: the image still equals want.
    e.dlg->UM_MAP_REBUILD(3u << 24 | 2u << 16 | 7u << 8);
    EXPECT_NE(e.m().meta_b->pictures, rebuilt);
    EXPECT_EQ(e.rom.data, want);

    // 帮助 opens the help card.
    ui.on_dialog(321, [](framework::dialog& d) { d.EndDialog(framework::IDCANCEL); });
    e.panel().click(info::IDC_HELP);
    EXPECT_EQ(ui.dialogs_run(), std::vector<int>{321});
}

} // namespace

namespace {

// The one record the store will hand out: an all-0xFF record of bank 0x19
// that no block uses.
constexpr std::uint16_t free_word = 0x1932;

// Sets up a single free record so exactly one extend can succeed, then opens map 7 in edit-map
// mode at the top left.
struct block_editor : map_editor {
    // Not owning: the test's scripted_services has to outlive this editor.
    zt::scripted_services& ui;
    explicit block_editor(zt::scripted_services& s) : ui(s) {
        // Drops any free records found in the image before adding the single one.
        layouts.free = {};
        layouts.free.push(static_cast<std::uint32_t>(nes::big_block_offset(free_word)));
        choose(map7);
        tick(info::IDC_EDIT_MAP);
        top_left();
    }
    // Right-clicks the block and picks the command from menu 320.
    void command(std::size_t block, int id) {
        // The menu answer is queued before the right click that opens menu 320.
        ui.answer_menu(id);
        zt::click_at(client(), at_block(block), Qt::RightButton);
        settle();
    }
    // The same grid point as in panel_rules, which picks element 0x21 in bank 0.
    void pick_bank_a_element() {
        zt::click_at(m().meta_a->item<framework::paint_area>(MapGraphMetaDlg::IDC_GRID), QPoint(40, 70));
        settle();
    }
};

} // namespace

TEST(map_graph_dlg, an_extended_shared_block_is_painted_and_applied) {
    zt::scripted_services ui;
    block_editor e(ui);
    const std::size_t fresh = nes::big_block_offset(free_word);
    // Before the extend the fresh record is all 0xFF, which the extended block then shows.
    for (std::size_t k = 0; k < nes::big_block_t::size; ++k) ASSERT_EQ(e.built.bytes()[fresh + k], 0xFF);

    // Shift+click selects without painting; extend acts on the selection.
    zt::click_at(e.client(), e.at_block(5), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(e.m().selection, (std::set<std::uint16_t>{5}));
    // The extend points block 5 at the free record, empties the free list and clears the
    // selection.
    e.command(5, MapGraphDlg::ID_BLOCK_EXTEND);
    EXPECT_TRUE(e.m().selection.empty());
    EXPECT_TRUE(e.layouts.free.empty());
    EXPECT_EQ(e.m().layout.block(5).cell(0, 0), 0xFF);

    e.pick_bank_a_element();
    ASSERT_EQ(e.m().current_bank, 0);
    const std::uint8_t element = e.m().current_element;
    zt::click_at(e.client(), e.at_block(5, 3, 2));
    EXPECT_TRUE(ui.messages().empty());
    e.apply();
    EXPECT_EQ(e.hint(), QStringLiteral("保存成功"));

    bytes_t want = e.built.bytes();
    // Block 5's layout word sits at offset 2*5 = 10, low byte first.
    want[layout8_words + 10] = free_word & 0xFF;
    want[layout8_words + 11] = free_word >> 8;
    want[fresh + 2 * 8 + 3] = element;
    // Row 2's bank byte was 0xFF; bank 0 in column 3 clears bit 4, giving 0xEF.
    want[fresh + 64 + 2] = 0xEF;
    EXPECT_EQ(e.rom.data, want);

    // No record left: the message, and the selection stays for another try.
    zt::click_at(e.client(), e.at_block(4), Qt::LeftButton, Qt::ShiftModifier);
    ui.expect_message(QStringLiteral("没有足够地址空间，不能再扩展"));
    e.command(4, MapGraphDlg::ID_BLOCK_EXTEND);
    EXPECT_EQ(e.m().selection, (std::set<std::uint16_t>{4}));
}

TEST(map_graph_dlg, blocks_are_copied_pasted_swapped_and_undone) {
    zt::scripted_services ui;
    block_editor e(ui);
    // A copy of the layout taken before any edit, so each later state can be checked against it.
    const nes::map_layout_t before = e.m().layout;

    // Paint twice; CTRL+Z takes back the second, "撤销" the first.
    e.pick_bank_a_element();
    zt::click_at(e.client(), e.at_block(1, 0, 0));
    const nes::big_block_t once = e.m().layout.block(1);
    zt::click_at(e.client(), e.at_block(1, 1, 0));
    // Ctrl+Z takes back the last paint and leaves block 1 as it was after the first one.
    zt::key(e.client(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.m().layout.block(1), once);
    e.panel().click(info::IDC_UNDO);
    settle();
    EXPECT_EQ(e.m().layout.block(1), before.block(1));

    // Copy block 0 onto block 1; onto shared block 4 it is refused.
    e.command(0, MapGraphDlg::ID_BLOCK_COPY);
    e.command(1, MapGraphDlg::ID_BLOCK_PASTE);
    EXPECT_EQ(e.m().layout.block(1), before.block(0));
    ui.expect_message(QStringLiteral("此处地图块是共用部分，请先扩展后再修改"));
    // Block 4 is shared: the paste is refused with the message and block 4 keeps its content.
    e.command(4, MapGraphDlg::ID_BLOCK_PASTE);
    EXPECT_EQ(e.m().layout.block(4), before.block(4));

    // Swap blocks 1 and 2; the undo of the paste follows the pasted content to block 2.
    zt::click_at(e.client(), e.at_block(1), Qt::LeftButton, Qt::ShiftModifier);
    zt::click_at(e.client(), e.at_block(2), Qt::LeftButton, Qt::ShiftModifier);
    // The swap trades the layout words of the two selected blocks.
    e.command(2, MapGraphDlg::ID_BLOCK_SWAP);
    EXPECT_EQ(e.m().layout.words[1], before.words[2]);
    EXPECT_EQ(e.m().layout.block(1), before.block(2));
    // This Ctrl+Z undoes the paste. Its entry has followed the swap, so block 2 gets back
    // before.block(1), block 1 keeps block 2's content, and the history is empty.
    zt::key(e.client(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.m().layout.block(2), before.block(1));
    EXPECT_EQ(e.m().layout.block(1), before.block(2));
    EXPECT_TRUE(e.m().history.empty());

    // Applied, only the two words changed places.
    e.apply();
    bytes_t want = e.built.bytes();
    // Words 1 and 2 sit at offsets 2 to 3 and 4 to 5. The paste was undone, so the only change
    // left is their order.
    std::swap(want[layout8_words + 2], want[layout8_words + 4]);
    std::swap(want[layout8_words + 3], want[layout8_words + 5]);
    EXPECT_EQ(e.rom.data, want);
}
