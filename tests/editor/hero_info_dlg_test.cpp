/*
 * Drives the general-information editor end to end through the shared fixture: most tests open a
 * built image, double-click a general's row so the queued script runs against the live dialog, and
 * then check that the image bytes and the list row are unchanged. The editor runs on both the
 * plain and the extended image, because several controls, the terrain text and the bank layout
 * differ between them. Picture import and export go through queued file-dialog answers, so each
 * answer must be queued before the click that asks for it. The last test calls the tile cutting
 * and joining helpers directly, with no window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include "core/name_tables.h"
#include "framework/nes_color_button.h"
#include "framework/report_list.h"
#include "hero_info_fixture.h"
#include "records/hero_frame_tiles.h"
#include "records/portrait_table.h"
#include "test_input.h"
#include "text/glyph_font.h"
#include "text/text_codec.h"

namespace {

using namespace zt::hero_info;
using bytes_t = std::vector<std::uint8_t>;
using framework::IDCANCEL;
using D = CHeroInfoDlg;

// Adds a row snapshot to the shared fixture, so a test can tell whether closing the editor changed
// what the first list shows.
struct HeroInfoDlg : zt::hero_info_fixture {
    QStringList row_of(int g) {
        framework::report_list* list = window->list(0);
        // The list is indexed by general number, so the general is first mapped to its display
        // row.
        const int row = list->row_of(g);
        QStringList cells;
        // The first seven cells are read as text, then the row icon's cache key is appended as an
        // eighth entry, so a replaced icon makes two snapshots differ even when every text
        // matches.
        for (int c = 0; c < 7; ++c) cells << list->cell(row, c);
        return cells << QString::number(list->topLevelItem(row)->icon(0).cacheKey());
    }
};

// One 8x8 tile, 64 pixels, all holding colour index v; it is the expected cut of any 8x8 square of
// a picture that is painted in one colour.
nes::tile_image_t flat(std::uint8_t v) { return nes::tile_image_t(64, v); }

TEST_F(HeroInfoDlg, DoubleClickOpensTheEditorAndTheCloseBoxChangesNothing) {
    // Runs once per edition; SCOPED_TRACE tags each failure with the edition it came from.
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        open(vexal);
        const bytes_t before = image().data;
        const QStringList row = row_of(plain_general);
        // Counting the dialogs run so far lets the check after the edit prove that this
        // double-click ran exactly one editor.
        const std::size_t runs = ui.dialogs_run().size();
        // edit queues the script and then emits the double-click, so the script runs inside the
        // dialog while it is open.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            EXPECT_EQ(d.windowTitle(), "武将信息");
            // Something of everything, so the close box has edits to drop.
            d.item<QLineEdit>(D::IDC_FORCE)->setText("99");
            zt::pick(combo(d, D::IDC_FIGURE_KIND), 0x0A);
            zt::pick(combo(d, D::bank_ids[0]), 1);
            // Enter and Esc neither apply nor close.
            zt::key(d.item(D::IDC_FORCE), Qt::Key_Escape);
            zt::key(d.item(D::IDC_FORCE), Qt::Key_Return);
            EXPECT_FALSE(d.ended());
            d.close();
        });
        EXPECT_EQ(ui.dialogs_run().size(), runs + 1);
        // After the close box, the bytes, the row snapshot and the stored force must all still
        // match their opening values; force is compared with entry 3 of the fixture's sample fixed
        // bytes.
        EXPECT_EQ(image().data, before);
        EXPECT_EQ(row_of(plain_general), row);
        EXPECT_EQ(hero(plain_general).force, zt::sample_hero_fixed(plain_general)[3]);
    }
}

TEST_F(HeroInfoDlg, AnImageWithoutTheExtendedTablesOpensNothing) {
    // Long enough to open as the extended edition, too short for its
    // general tables.
    zt::image_builder built = zt::hero_info_image(true);
    built.bytes().resize(0xE0010);
    open(built, true);
    const bytes_t before = image().data;
    // The message is queued before the double-click, because the check happens while the row is
    // being opened.
    ui.expect_message("文件太小，不是有效的ROM，不能打开");
    emit window->list(0)->row_double_clicked(plain_general);
    // No dialog may run and no byte may change when the tables are cut off.
    EXPECT_TRUE(ui.dialogs_run().empty());
    EXPECT_EQ(image().data, before);
}

TEST_F(HeroInfoDlg, OpensWithTheGeneralsValues) {
    open();
    const document_t& doc = window->document();
    edit(named_general, [&](CHeroInfoDlg& d) {
        const nes::hero_t& h = (*doc.heroes)[named_general];
        EXPECT_EQ(d.item<QLineEdit>(D::IDC_NAME)->text(), "刘备");
        // The name's two characters come from talk-font bank 0, glyphs 5 and 6.
        EXPECT_EQ(d.name_glyphs(),
                  (std::vector<nes::glyph_t>{doc.talk_font->get_glyph(0, 5), doc.talk_font->get_glyph(0, 6)}));
        EXPECT_EQ(d.item<QLineEdit>(D::IDC_FORCE)->text(), QString::number(h.force));
        // Chapter 2, palette 5, terrain 2, adviser 3 and troop school 0x40 are the values the
        // fixture packs into fixed bytes 0, 11 and 6.
        EXPECT_EQ(d.item<QLineEdit>(D::IDC_CHAPTER)->text(), "2");
        EXPECT_EQ(combo(d, D::IDC_TERRAIN)->code(), 2);
        EXPECT_EQ(combo(d, D::IDC_TERRAIN)->currentText(), QString::fromUtf8(nes::terrain_type_names.at(2).data()));
        EXPECT_EQ(combo(d, D::IDC_ADVISER)->code(), 3);
        EXPECT_EQ(combo(d, D::IDC_TROOP_SCHOOL)->code(), 0x40);
        EXPECT_EQ(combo(d, D::IDC_PALETTE)->currentText(), "5");
        EXPECT_EQ(d.color_button(1095)->index(), 0x11);
        EXPECT_EQ(d.color_button(1099)->index(), 0x17);
        EXPECT_EQ(combo(d, D::IDC_SPRITE)->code(), descriptor_number);
        // The descriptor must match the seven bytes the fixture plants at descriptor_at, and the
        // first sprite frame is bank 0x00, frame 44, its first frame entry.
        EXPECT_EQ(d.descriptor(), (nes::sprite_descriptor_t{0x00, 44, 45, 46, 47, 52, 53}));
        EXPECT_EQ(combo(d, D::frame_ids[5])->code(), 53);
        EXPECT_EQ(d.sprite_frames()[0], doc.sprite_tiles->get_frame(0x00, 44));
        // The opening portrait is rendered from the stored strips and banks, and frame 0 starts
        // selected.
        EXPECT_EQ(d.portrait(), doc.portraits->render(h.strips, h.banks));
        EXPECT_EQ(d.selected_frame(), 0);
        EXPECT_FALSE(d.item<QCheckBox>(D::IDC_CRITICAL)->isChecked());
        d.close();
    });
    // Two battle models of layout 0x36; a number with one shows one frame
    // and no key for the other.
    edit(model_general, [&](CHeroInfoDlg& d) {
        EXPECT_FALSE(d.item<QCheckBox>(D::IDC_SPECIAL_ATTACK)->isChecked());
        EXPECT_EQ(combo(d, D::IDC_ATTACK)->code(), 0x20);
        // ASSERT leaves only the lambda, so the model_frames indexing below is skipped when the
        // second model is not shown.
        ASSERT_TRUE(d.shown_models()[1]);
        EXPECT_EQ(combo(d, D::IDC_LAYOUT2)->code(), 0x36);
        // Model 41's entries are 2 and 3; they are drawn from the region given by the bytes 0x0C,
        // 0x90 planted for number 0x20, and they land in cells 9 and 10.
        EXPECT_EQ(d.model_frames()[1][9], doc.hero_models->get(0x0C, 0x90, 2));
        EXPECT_EQ(d.model_frames()[1][10], doc.hero_models->get(0x0C, 0x90, 3));
        d.close();
    });
    // Attack 0x21 points at a list that holds model 42 alone, so the second layout box has no
    // selection and frame 2 is all empty cells.
    edit(one_model_general, [&](CHeroInfoDlg& d) {
        EXPECT_TRUE(d.shown_models()[0]);
        EXPECT_FALSE(d.shown_models()[1]);
        EXPECT_EQ(combo(d, D::IDC_LAYOUT2)->currentIndex(), -1);
        EXPECT_EQ(d.model_frames()[1], nes::hero_model_cells_t{});
        d.close();
    });
}

// The edge cases of the editor, on both editions.
TEST_F(HeroInfoDlg, EdgeCases) {
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        open(vexal);
        const document_t& doc = window->document();

        // Attack byte 0x05: a special attack; clearing the box lists the
        // battle models and, with no 05 among them, selects the first.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            auto* attack = combo(d, D::IDC_ATTACK);
            EXPECT_TRUE(d.item<QCheckBox>(D::IDC_SPECIAL_ATTACK)->isChecked());
            EXPECT_EQ(attack->currentText(),
                      QString("05 ") + QString::fromUtf8(nes::plot_animation_names.at(5).data()));
            // The special-attack list holds 16 entries, and the layout box stays disabled while a
            // special attack is chosen.
            EXPECT_EQ(attack->count(), 16);
            EXPECT_FALSE(d.item(D::IDC_LAYOUT1)->isEnabled());
            // Clearing the box switches to codes 0x10 through 0x72, 99 entries; 0x05 is not among
            // them, so the first code, 0x10, is selected.
            d.click(D::IDC_SPECIAL_ATTACK);
            EXPECT_EQ(attack->code(), 0x10);
            EXPECT_EQ(attack->count(), 0x72 - 0x10 + 1);
            EXPECT_TRUE(d.item(D::IDC_LAYOUT1)->isEnabled());
            // Checking the box again brings back the opening code 0x05.
            d.click(D::IDC_SPECIAL_ATTACK);
            EXPECT_EQ(attack->code(), 0x05);
            d.close();
        });

        // Layout kind 6, at open and after choosing the figure again.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            auto* kind = combo(d, D::IDC_FIGURE_KIND);
            EXPECT_EQ(kind->code(), 6);
            EXPECT_FALSE(kind->placeholder_selected());
            // Slots marked 0xFF are empty; kind 6 places base tile 0x10 and the three tiles after
            // it in slots 1, 3, 4 and 5.
            EXPECT_EQ(d.figure().tile_slots, (nes::figure_slots_t{0xFF, 0x10, 0xFF, 0x11, 0x12, 0x13}));
            EXPECT_EQ(d.figure_tiles()[1], doc.figure_tiles->tile(0, 0x10));
            EXPECT_TRUE(d.figure_tiles()[0].empty());
            // Choosing a death figure reloads its layout kind: figure 0 gives kind 0, and going
            // back to figure_number restores 6.
            zt::pick(combo(d, D::IDC_DEATH), 0);
            EXPECT_EQ(kind->code(), 0);
            zt::pick(combo(d, D::IDC_DEATH), figure_number);
            EXPECT_EQ(kind->code(), 6);
            // Kind 10 lays the figure out again from its lowest tile.
            zt::pick(kind, 0x0A);
            // With kind 10, tiles 0x10 through 0x12 fill only the last three slots.
            EXPECT_EQ(d.figure().tile_slots, (nes::figure_slots_t{0xFF, 0xFF, 0xFF, 0x10, 0x11, 0x12}));
            d.close();
        });

        // A bank picked for strip 4 goes to all six strips.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            // bank_ids[3] is the box for strip 4.
            zt::pick(combo(d, D::bank_ids[3]), 2);
            for (int id : D::bank_ids) EXPECT_EQ(combo(d, id)->code(), 2) << id;
            // The portrait must match a render with every bank set to 2 and differ from the stored
            // banks, which are all 0, proving that it was rendered again.
            EXPECT_EQ(d.portrait(), doc.portraits->render(hero(plain_general).strips, {2, 2, 2, 2, 2, 2}));
            EXPECT_NE(d.portrait(), doc.portraits->render(hero(plain_general).strips, hero(plain_general).banks));
            d.close();
        });

        // Portrait import: strips 0x10-0x15 of the general's own, into the
        // working portrait only.
        const bytes_t before = image().data;
        edit(plain_general, [&](CHeroInfoDlg& d) {
            // A 48x48 picture in 12-pixel squares, coloured (x/12 + y/12) % 4; for example, pixel
            // 13 lies at x 13, y 0, so its value is 1.
            answer_picture(d, D::portrait_color_ids, 48, 48, [](int x, int y) { return (x / 12 + y / 12) % 4; });
            d.click(D::IDC_PORTRAIT_IMPORT);
            EXPECT_TRUE(d.portrait_imported());
            EXPECT_EQ(d.portrait()[0], 0);
            EXPECT_EQ(d.portrait()[13], 1);
            EXPECT_EQ(d.portrait()[47 * 48 + 47], 2);  // (3 + 3) % 4
            // A strip edit renders the store again and drops the import.
            zt::type_text(d.item<QLineEdit>(D::strip_ids[0]), "16");
            EXPECT_FALSE(d.portrait_imported());
            EXPECT_EQ(d.portrait(), doc.portraits->render(hero(plain_general).strips, hero(plain_general).banks));
            // ... and the edited strips refuse a new one.
            zt::type_text(d.item<QLineEdit>(D::strip_ids[1]), "18");
            ui.expect_message("非独立武将头像，不能替换");
            d.click(D::IDC_PORTRAIT_IMPORT);
            // Text that is no number renders nothing and shows nothing.
            zt::type_text(d.item<QLineEdit>(D::strip_ids[1]), "300");
            zt::type_text(d.item<QLineEdit>(D::strip_ids[1]), "x");
            d.close();
        });
        // Import changes only the working portrait, so the image bytes are unchanged after the
        // close box.
        EXPECT_EQ(image().data, before);
        // This general's strips read 0x10, 0x11, 0x13, 0x14, 0x15, 0x16, which is not a run of
        // six, so import is refused.
        edit(shared_portrait, [&](CHeroInfoDlg& d) {
            ui.expect_message("非独立武将头像，不能替换");
            d.click(D::IDC_PORTRAIT_IMPORT);
            EXPECT_FALSE(d.portrait_imported());
            d.close();
        });
        // Bank 2 holds strips 0x30-0x35 on the extended edition only.
        edit(bank2_general, [&](CHeroInfoDlg& d) {
            EXPECT_EQ(combo(d, D::bank_ids[5])->code(), 2);
            // On the extended edition the import goes ahead and needs a picture answer; on the
            // plain edition the refusal message is queued instead.
            if (vexal)
                answer_picture(d, D::portrait_color_ids, 48, 48, [](int, int) { return 1; });
            else
                ui.expect_message("非独立武将头像，不能替换");
            d.click(D::IDC_PORTRAIT_IMPORT);
            EXPECT_EQ(d.portrait_imported(), vexal);
            d.close();
        });

        // A picture for the second model frame changes frame 2 only, and
        // there only the cells its layout fills (0x36 with two entries:
        // cells 9 and 10); the others stay empty, as Apply stores nothing there.
        edit(model_general, [&](CHeroInfoDlg& d) {
            const auto first = d.model_frames()[0];
            // A click at x 70 in the model area selects frame 7, the second model's frame.
            zt::click_at(d.item(D::IDC_MODEL_AREA), QPoint(70, 10));
            EXPECT_EQ(d.selected_frame(), 7);
            // A 32x32 picture in 8-pixel squares; cell i sits at column i % 4, row i / 4, so cell
            // 9 gets (1 + 2) % 4 = 3 and cell 10 gets (2 + 2) % 4 = 0.
            answer_picture(d, D::sprite_color_ids, 32, 32, [](int x, int y) { return (x / 8 + y / 8) % 4; });
            d.click(D::IDC_FRAME_IMPORT);
            EXPECT_EQ(d.model_frames()[0], first);
            for (std::size_t i = 0; i < 16; ++i)
                EXPECT_EQ(d.model_frames()[1][i], i == 9 || i == 10 ? flat((i % 4 + i / 4) % 4) : nes::tile_image_t{})
                    << i;
            d.close();
        });

        // A walking-sprite frame swaps the picture's tiles 1 and 2.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            // An x of 2 * 36 + 5 is expected to select walking frame 2.
            zt::click_at(d.item(D::IDC_SPRITE_AREA), QPoint(2 * 36 + 5, 10));
            EXPECT_EQ(d.selected_frame(), 2);
            // The quadrants hold 0 and 1 on top, 2 and 3 below; the stored frame orders its tiles
            // 0, 2, 1, 3.
            answer_picture(d, D::sprite_color_ids, 16, 16, [](int x, int y) { return x / 8 + 2 * (y / 8); });
            d.click(D::IDC_FRAME_IMPORT);
            EXPECT_EQ(d.sprite_frames()[2], (nes::sprite_frame_t{flat(0), flat(2), flat(1), flat(3)}));
            // Frame 1 keeps the tiles read from the image.
            EXPECT_EQ(d.sprite_frames()[1], doc.sprite_tiles->get_frame(0x00, 45));
            // A click in the figure area selects frame 8.
            zt::click_at(d.item(D::IDC_FIGURE_AREA), QPoint(10, 10));
            EXPECT_EQ(d.selected_frame(), 8);
            d.close();
        });
        // Neither frame import wrote to the image.
        EXPECT_EQ(image().data, before);

        // The extended edition's own controls.
        edit(plain_general, [&](CHeroInfoDlg& d) {
            // These controls are enabled only on the extended edition.
            for (int id : {1037, 1038, 1047, 1048, 1541, 1046, 1543, 1022, 1025, 1036})
                EXPECT_EQ(d.item(id)->isEnabled(), vexal) << id;
            // The extended edition shows terrain as its two-digit code, and the plain one shows
            // its name.
            EXPECT_EQ(combo(d, D::IDC_TERRAIN)->currentText(),
                      vexal ? QString("02") : QString::fromUtf8(nes::terrain_type_names.at(2).data()));
            d.close();
        });

        // Values no item names stay as placeholders.
        edit(odd_values, [&](CHeroInfoDlg& d) {
            // Palette 3, sprite 0x95 and troop school 0x90 name no item, so each box selects a
            // placeholder that shows the value as hex text.
            for (auto [id, text] :
                 {std::pair{D::IDC_TROOP_SCHOOL, "90"}, {D::IDC_PALETTE, "03"}, {D::IDC_SPRITE, "95"}}) {
                EXPECT_TRUE(combo(d, id)->placeholder_selected()) << id;
                EXPECT_EQ(combo(d, id)->currentText(), text);
            }
            // With that palette, every sprite colour button reads index 0.
            for (int id : D::sprite_color_ids) EXPECT_EQ(d.color_button(id)->index(), 0);
            d.close();
        });
    }
}

TEST_F(HeroInfoDlg, ExportsThePortraitAndTheSelectedFrame) {
    open();
    const document_t& doc = window->document();
    // Converts a filesystem path to the QString that the UI answers take.
    auto q = [](const std::filesystem::path& p) { return QString::fromStdString(p.string()); };
    edit(plain_general, [&](CHeroInfoDlg& d) {
        // The save answer is queued before the click; the saved file gets a .png suffix.
        ui.answer_save(q(dir / "portrait"), 3);
        d.click(D::IDC_PORTRAIT_EXPORT);
        const QImage portrait(q(dir / "portrait.png"));
        EXPECT_EQ(portrait.size(), QSize(48, 48));
        // Pixel 5 of row 0 must have the colour of the portrait button that its index selects.
        const nes::colorref c = d.color_button(D::portrait_color_ids[d.portrait()[5]])->color();
        EXPECT_EQ(portrait.pixelColor(5, 0), QColor(nes::red_of(c), nes::green_of(c), nes::blue_of(c)));

        zt::click_at(d.item(D::IDC_FIGURE_AREA), QPoint(10, 10));
        ui.answer_save(q(dir / "figure"), 3);
        d.click(D::IDC_FRAME_EXPORT);
        // A figure exports as 24x16, three tiles across and two down.
        EXPECT_EQ(QImage(q(dir / "figure.png")).size(), QSize(24, 16));
        // Tile 1 of the figure is the bank's tile 0x10, at column 1 of the top row.
        const nes::tile_image_t& tile = doc.figure_tiles->tile(0, figure_base);
        const nes::colorref t = d.color_button(D::sprite_color_ids[tile[0]])->color();
        EXPECT_EQ(QImage(q(dir / "figure.png")).pixelColor(8, 0),
                  QColor(nes::red_of(t), nes::green_of(t), nes::blue_of(t)));

        // Saving into a folder that does not exist must raise the export error message.
        ui.answer_save(q(dir / "no such folder" / "frame"), 3);
        ui.expect_message("导出图片出错");
        d.click(D::IDC_FRAME_EXPORT);
        // Cancelling the save dialog must write nothing and raise no message.
        ui.cancel_save();
        d.click(D::IDC_PORTRAIT_EXPORT);
        d.close();
    });
}

TEST_F(HeroInfoDlg, TypingANameIsADryRun) {
    open(true);
    const document_t& doc = window->document();
    // Snapshots of the talk font, the codec's next free code and the message count, to prove that
    // typing allocates and shows nothing.
    const nes::glyph_font_t::bank_t talk_bank = doc.talk_font->banks.at(0);
    const nes::char_code_t next = doc.text_codec->next_free_talk_code();
    const std::size_t shown = ui.messages().size();
    edit(named_general, [&](CHeroInfoDlg& d) {
        zt::type_text(d.item<QLineEdit>(D::IDC_NAME), "张鑫");
        // 张 shows its glyph; the new character stays blank.
        EXPECT_EQ(d.name_glyphs(), (std::vector<nes::glyph_t>{doc.talk_font->get_glyph(0, 0), nes::glyph_t{}}));
        zt::type_text(d.item<QLineEdit>(D::IDC_BATTLE_NAME), "关羽");
        EXPECT_EQ(d.battle_name_glyphs(),
                  (std::vector<nes::glyph_t>{doc.fight_font->get_battle_glyph(1, 3),
                                             doc.fight_font->get_battle_glyph(1, 4), nes::glyph_t{}}));
        d.close();
    });
    // After closing, 鑫 still encodes as {0, 0}, and the codec, the font bank and the message count
    // are unchanged.
    EXPECT_EQ(doc.text_codec->encode_talk_char("鑫"), (nes::char_code_t{0, 0}));
    EXPECT_EQ(doc.text_codec->next_free_talk_code(), next);
    EXPECT_EQ(doc.talk_font->banks.at(0), talk_bank);
    EXPECT_EQ(ui.messages().size(), shown);
}

TEST(HeroFrameTiles, CutAndJoin) {
    std::vector<std::uint8_t> values(24 * 16);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>((i % 24 / 8 + 3 * (i / 24 / 8)) % 4);
    const nes::figure_images_t figure = hero_frame_tiles::cut_figure(values);
    for (std::size_t j = 0; j < 6; ++j) EXPECT_EQ(figure[j], flat(j % 4)) << j;
    EXPECT_EQ(hero_frame_tiles::join_figure(figure), values);

    std::vector<std::uint8_t> sprite(16 * 16);
    for (std::size_t i = 0; i < sprite.size(); ++i)
        sprite[i] = static_cast<std::uint8_t>(i % 16 / 8 + 2 * (i / 16 / 8));
    const nes::sprite_frame_t frame = hero_frame_tiles::cut_sprite_frame(sprite);
    EXPECT_EQ(frame, (nes::sprite_frame_t{flat(0), flat(2), flat(1), flat(3)}));
    EXPECT_EQ(hero_frame_tiles::join_sprite_frame(frame), sprite);
    // An empty tile exports as colour 0.
    nes::hero_model_cells_t cells{};
    // Cell 5 is column 1, row 1 of a 4-wide grid, so its first pixel is at (8, 8) of the 32-wide
    // picture, index 8 * 32 + 8 = 264.
    cells[5] = flat(3);
    const auto joined = hero_frame_tiles::join_model_frame(cells);
    EXPECT_EQ(joined[8 * 32 + 8], 3);
    EXPECT_EQ(joined[0], 0);
}

} // namespace
