#include <gtest/gtest.h>

#include "core/tile_codec.h"
#include "hero_info_fixture.h"
#include "records/hero_model_cache.h"
#include "test_input.h"
#include "world/figure_tiles.h"
#include "world/sprite_tiles.h"

// What the general editor's frame areas show after an import is what Apply
// stores: frames that name the same stored tiles show one import, and places
// that name no stored tile show nothing.

namespace {

using namespace zt::hero_info;
using bytes_t = std::vector<std::uint8_t>;
using framework::IDOK;
using D = CHeroInfoDlg;

nes::tile_image_t flat(std::uint8_t v) { return nes::tile_image_t(64, v); }

constexpr std::size_t model_records = 0x46B85;
constexpr std::size_t record_bytes = 6;  // models 40-42: two entries each

// The bytes of `tile` encoded into `image` at `at`.
void put_tile(bytes_t& image, std::size_t at, const nes::tile_image_t& tile) {
    const auto bytes = nes::encode_tile(tile);
    ASSERT_TRUE(bytes);
    std::copy(bytes->begin(), bytes->end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

QPoint sprite_frame_at(int f) { return {36 * f + 10, 10}; }
QPoint model_frame_at(int k) { return {65 * k + 10, 10}; }

struct HeroInfoFrames : zt::hero_info_fixture {
    // Runs `script` in general g's dialog, then Apply; true when it ended with OK.
    bool apply(int g, const std::function<void(CHeroInfoDlg&)>& script) {
        bool ok = false;
        edit(g, [&](CHeroInfoDlg& d) {
            script(d);
            d.click(D::IDC_APPLY);
            ok = d.ended() && d.modal_result() == IDOK;
            if (!d.ended()) d.close();
        });
        return ok;
    }
    // Opens general g again and hands its dialog to `look`.
    void reopen(int g, const std::function<void(CHeroInfoDlg&)>& look) {
        edit(g, [&](CHeroInfoDlg& d) {
            look(d);
            d.close();
        });
    }
    bytes_t sprite_area() {
        return image().read(nes::sprite_tiles_t::area_begin,
                            nes::sprite_tiles_t::area_end - nes::sprite_tiles_t::area_begin);
    }
};

TEST_F(HeroInfoFrames, AWalkingSpriteFrameNamedTwiceShowsAndStoresTheImportInBothSlots) {
    // Frames 1 and 2 both name frame 44 of bank 00; the import goes into
    // either of them.
    const nes::sprite_frame_t imported{flat(0), flat(2), flat(1), flat(3)};
    for (bool vexal : {false, true})
        for (int slot : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "vexal " << vexal << ", slot " << slot);
            zt::image_builder built = zt::hero_info_image(vexal);
            built.poke(descriptor_at, {0x00, 44, 44, 46, 47, 52, 53});
            open(built, vexal);
            const nes::sprite_frame_t third = nes::sprite_tiles_t(image()).get_frame(0x00, 46);
            EXPECT_TRUE(apply(plain_general, [&](CHeroInfoDlg& d) {
                zt::click_at(d.item(D::IDC_SPRITE_AREA), sprite_frame_at(slot));
                answer_picture(d, D::sprite_color_ids, 16, 16, [](int x, int y) { return x / 8 + 2 * (y / 8); });
                d.click(D::IDC_FRAME_IMPORT);
                EXPECT_EQ(d.sprite_frames()[0], imported);
                EXPECT_EQ(d.sprite_frames()[1], imported);
                EXPECT_EQ(d.sprite_frames()[2], third);
            }));
            const nes::sprite_tiles_t stored(image());
            EXPECT_EQ(stored.get_frame(0x00, 44), imported);
            EXPECT_EQ(stored.get_frame(0x00, 46), third);
            reopen(plain_general, [&](CHeroInfoDlg& d) {
                EXPECT_EQ(d.sprite_frames()[0], imported);
                EXPECT_EQ(d.sprite_frames()[1], imported);
            });
        }
}

TEST_F(HeroInfoFrames, BattleModelsOverSharedTilesShowAndStoreOneImport) {
    // Number 0x20's models 40 (layout 0x36: cells 9, 10) and 41, here laid
    // out by 0x38 (cells 10, 11), both take tiles 0 and 1 of region 0C/90.
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        zt::image_builder built = zt::hero_info_image(vexal);
        built.poke(model_records + record_bytes, {1, 0x38, 0, 0, 1, 0});
        open(built, vexal);
        // Cell i of the picture holds (column + row + 1) mod 4: cell 9 is 0, cell 10 is 1.
        const auto check_frames = [](CHeroInfoDlg& d) {
            for (std::size_t i = 0; i < 16; ++i) {
                SCOPED_TRACE(i);
                // Only the cells the layout fills are stored, so only they show.
                EXPECT_EQ(d.model_frames()[0][i], i == 9 ? flat(0) : i == 10 ? flat(1) : nes::tile_image_t{});
                EXPECT_EQ(d.model_frames()[1][i], i == 10 ? flat(0) : i == 11 ? flat(1) : nes::tile_image_t{});
            }
        };
        EXPECT_TRUE(apply(model_general, [&](CHeroInfoDlg& d) {
            zt::click_at(d.item(D::IDC_MODEL_AREA), model_frame_at(0));
            answer_picture(d, D::sprite_color_ids, 32, 32, [](int x, int y) { return (x / 8 + y / 8 + 1) % 4; });
            d.click(D::IDC_FRAME_IMPORT);
            check_frames(d);
        }));
        const nes::hero_model_cache_t stored(image());
        EXPECT_EQ(stored.get(0x0C, 0x90, 0), flat(0));
        EXPECT_EQ(stored.get(0x0C, 0x90, 1), flat(1));
        reopen(model_general, check_frames);
    }
}

TEST_F(HeroInfoFrames, ABattleModelWhoseLayoutNamesACellTwiceKeepsTheHiddenTileUntilAnImport) {
    // Each of these layouts ends in cell 0 twice, so entry 6's tile lies
    // under entry 7's and never shows. Number 0x23's models 44 and 45 have
    // eight entries each; both are laid out by the key.
    for (std::uint8_t key : {0x3E, 0x4A, 0x4E, 0x50, 0x52}) {
        SCOPED_TRACE(testing::Message() << "layout " << std::hex << int(key));
        zt::image_builder built = zt::hero_info_image(false);
        for (std::size_t m = 0; m < 2; ++m) built.poke(eight_entry_records + m * eight_entry_record_bytes + 1, {key});
        open(built, false);
        const nes::hero_model_cache_t held(image());
        ASSERT_NE(held.get(0x0C, 0x90, 0x26), held.get(0x0C, 0x90, 0x27));
        ASSERT_NE(held.get(0x0C, 0x90, 0x36), held.get(0x0C, 0x90, 0x37));
        const bytes_t before = image().data;

        EXPECT_TRUE(apply(eight_entry_general, [](CHeroInfoDlg&) {}));
        EXPECT_EQ(zt::image_differences(image().data, before), "");

        // Cell c of the picture holds c mod 4. Each of model 44's entries
        // takes the picture of the cell it fills, the hidden one included;
        // model 45, only looked at, keeps its tiles.
        EXPECT_TRUE(apply(eight_entry_general, [&](CHeroInfoDlg& d) {
            zt::click_at(d.item(D::IDC_MODEL_AREA), model_frame_at(0));
            answer_picture(d, D::sprite_color_ids, 32, 32, [](int x, int y) { return (x / 8 + 4 * (y / 8)) % 4; });
            d.click(D::IDC_FRAME_IMPORT);
        }));
        bytes_t expected = before;
        const nes::hero_layout_t* layout = nes::find_hero_layout(key);
        ASSERT_NE(layout, nullptr);
        for (std::size_t e = 0; e < layout->cells.size(); ++e)
            put_tile(expected, model_region_tiles + (0x20 + e) * nes::tile_bytes,
                     flat(static_cast<std::uint8_t>(layout->cells[e] % 4)));
        EXPECT_EQ(zt::image_differences(image().data, expected), "");
    }
}

TEST_F(HeroInfoFrames, AModelCellWhoseTileTheCacheLacksShowsNoImportAndStoresNone) {
    // Model 42 (layout 0x36: cells 9, 10) in region 0C/A0 of 176 tiles:
    // entry 0 names its last tile, entry 1 one past it.
    zt::image_builder built = zt::hero_info_image(false);
    built.poke(nes::hero_model_table_t::region_table + 2 * 0x21 + 1, {0xA0});
    built.poke(model_records + 2 * record_bytes + 2, {0xAF, 0, 0xB0, 0});
    open(built, false);
    const bytes_t before = image().data;
    const auto check_frame = [](CHeroInfoDlg& d) {
        for (std::size_t i = 0; i < 16; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(d.model_frames()[0][i], i == 9 ? flat(1) : nes::tile_image_t{});
        }
    };
    EXPECT_TRUE(apply(one_model_general, [&](CHeroInfoDlg& d) {
        zt::click_at(d.item(D::IDC_MODEL_AREA), model_frame_at(0));
        answer_picture(d, D::sprite_color_ids, 32, 32, [](int, int) { return 1; });
        d.click(D::IDC_FRAME_IMPORT);
        check_frame(d);
    }));
    bytes_t expected = before;
    put_tile(expected, nes::hero_model_cache_t::area_begin + (2 * 256 + 0xAF) * nes::tile_bytes, flat(1));
    EXPECT_EQ(zt::image_differences(image().data, expected), "");
    reopen(one_model_general, check_frame);
}

TEST_F(HeroInfoFrames, ADeathFigureShowsAndStoresOnlyTheSlotsThatNameATile) {
    // Figure 3, base 0x10 and layout kind 6: slots 0 and 2 are empty, slots
    // 1, 3, 4, 5 name tiles 0x10-0x13 of bank 0.
    open(false);
    const bytes_t before = image().data;
    // The bank holds a tile 0xFF, with pixels other than those of the
    // picture's empty slots: an empty slot still names no tile.
    ASSERT_NE(nes::figure_tiles_t(image()).tile(0, nes::empty_figure_slot), flat(2));
    const auto check_figure = [](CHeroInfoDlg& d) {
        EXPECT_EQ(d.figure_tiles(), (nes::figure_images_t{{{}, flat(1), {}, flat(3), flat(0), flat(1)}}));
    };
    EXPECT_TRUE(apply(plain_general, [&](CHeroInfoDlg& d) {
        zt::click_at(d.item(D::IDC_FIGURE_AREA), QPoint(10, 10));
        // Slot j of the picture holds j mod 4.
        answer_picture(d, D::sprite_color_ids, 24, 16, [](int x, int y) { return (x / 8 + 3 * (y / 8)) % 4; });
        d.click(D::IDC_FRAME_IMPORT);
        check_figure(d);
    }));
    bytes_t expected = before;
    const std::pair<std::uint8_t, std::uint8_t> stored[] = {{0x10, 1}, {0x11, 3}, {0x12, 0}, {0x13, 1}};
    for (const auto& [tile, value] : stored) put_tile(expected, nes::figure_tiles_t::tile_offset(0, tile), flat(value));
    EXPECT_EQ(zt::image_differences(image().data, expected), "");
    reopen(plain_general, check_figure);
}

TEST_F(HeroInfoFrames, AFrameOfWhichNothingCanBeStoredIsRefusedBeforeTheFileIsChosen) {
    struct case_t {
        const char* what;
        int general;
        std::function<void(zt::image_builder&)> plant;
        int area;
        QPoint at;
        QString refusal;
    };
    const QString no_tiles = "此帧没有可保存的图块，不能导入";
    const case_t cases[] = {
        {"a special attack", plain_general, {}, D::IDC_MODEL_AREA, model_frame_at(0),
         "05号攻击动画没有第1个模型，此帧不能保存"},
        {"a number with one model", one_model_general, {}, D::IDC_MODEL_AREA, model_frame_at(1),
         "21号攻击动画没有第2个模型，此帧不能保存"},
        {"a layout key no layout has", one_model_general,
         [](zt::image_builder& b) { b.poke(model_records + 2 * record_bytes + 1, {0x37}); }, D::IDC_MODEL_AREA,
         model_frame_at(0), no_tiles},
        {"a figure past the table", plain_general,
         [](zt::image_builder& b) { b.poke(zt::hero_death_base + plain_general, {0x70}); }, D::IDC_FIGURE_AREA,
         QPoint(10, 10), no_tiles},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        zt::image_builder built = zt::hero_info_image(false);
        if (c.plant) c.plant(built);
        open(built, false);
        const bytes_t before = image().data;
        const qsizetype seen = ui.message_texts().size();
        EXPECT_TRUE(apply(c.general, [&](CHeroInfoDlg& d) {
            zt::click_at(d.item(c.area), c.at);
            const auto models = d.model_frames();
            const auto figure = d.figure_tiles();
            ui.expect_message(c.refusal);
            d.click(D::IDC_FRAME_IMPORT);
            EXPECT_EQ(d.model_frames(), models);
            EXPECT_EQ(d.figure_tiles(), figure);
        }));
        EXPECT_EQ(ui.message_texts().mid(seen), QStringList{c.refusal});
        EXPECT_EQ(zt::image_differences(image().data, before), "");
    }
}

TEST_F(HeroInfoFrames, AnImportLeftBehindByAnotherSpriteOrFrameNumberIsNeitherShownNorStored) {
    struct case_t {
        const char* what;
        int id;
        int code;
    };
    const case_t cases[] = {
        {"another sprite number", D::IDC_SPRITE, 0x90},
        {"another frame number", D::frame_ids[0], 45},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        open(false);
        const bytes_t tiles = sprite_area();
        const qsizetype seen = ui.message_texts().size();
        EXPECT_TRUE(apply(plain_general, [&](CHeroInfoDlg& d) {
            answer_picture(d, D::sprite_color_ids, 16, 16, [](int, int) { return 1; });
            d.click(D::IDC_FRAME_IMPORT);  // frame 1 is selected
            ASSERT_EQ(d.sprite_frames()[0], (nes::sprite_frame_t{flat(1), flat(1), flat(1), flat(1)}));
            ASSERT_TRUE(zt::pick(combo(d, c.id), c.code));
            // Frame 1 shows the stored frame that it now names.
            EXPECT_EQ(d.sprite_frames()[0],
                      window->document().sprite_tiles->get_frame(d.descriptor()[0], d.descriptor()[1]));
        }));
        EXPECT_EQ(ui.message_texts().mid(seen), QStringList{});
        EXPECT_EQ(sprite_area(), tiles);
    }
}

} // namespace
