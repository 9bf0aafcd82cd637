/*
 * Drives the hero info dialog's Apply on plain and extended-edition images built by
 * hero_info_fixture. The HeroInfoApply helpers open the dialog for a general, make a change, press
 * Apply and report whether the dialog ended with OK. They also read the general's row texts, icon
 * cache key and split model pointers, so tests can see what Apply rewrote. Tests cover an
 * unchanged apply, every refusal (its message and caption, with nothing written), the critical,
 * evade and extension lists, a grown name shifting the model block, and imported pictures that are
 * stored or refused.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include "framework/nes_color_button.h"
#include "framework/report_list.h"
#include "hero_info_fixture.h"
#include "records/hero_model_cache.h"
#include "records/portrait_table.h"
#include "res/strings.h"
#include "world/sprite_tiles.h"
#include "test_input.h"

namespace {

using namespace zt::hero_info;
using bytes_t = std::vector<std::uint8_t>;
using framework::IDOK;
using D = CHeroInfoDlg;

// Slot lists of general ids. In the plain edition's critical list, 0xFF marks a free slot.
constexpr std::size_t plain_critical_slots = 0x7BC69;
constexpr std::size_t vexal_critical_slots = 0x807B0;
constexpr std::size_t evade_list = 0x807D0;
// The state table has 3-byte entries whose middle byte is a general id.
constexpr std::size_t state_slots = 0x45AB7;
constexpr std::size_t ext_list1 = 0xF9A10;
// The low and high bytes of each model pointer sit in separate tables 0x70 bytes apart.
constexpr std::size_t model_pointer_low = 0x6E010;
constexpr std::size_t model_pointer_high = 0x6E080;

// A 64-pixel tile filled with one colour index.
nes::tile_image_t flat(std::uint8_t v) { return nes::tile_image_t(64, v); }

// The dialog's integer range message for 0 to max.
QString range(int max) { return QString("请输入一个介于 0 和 %1 之间的整数。").arg(max); }

struct HeroInfoApply : zt::hero_info_fixture {
    // Applies with `change` made first; true when the dialog ended with OK.
    bool apply(int g, std::function<void(CHeroInfoDlg&)> change = {}) {
        bool ok = false;
        edit(g, [&](CHeroInfoDlg& d) {
            if (change) change(d);
            d.click(D::IDC_APPLY);
            // A refused Apply leaves the dialog open, so close() ends it and lets edit() return.
            // ok is then false.
            ok = d.ended() && d.modal_result() == IDOK;
            if (!d.ended()) d.close();
        });
        return ok;
    }
    QStringList row_texts(int g) {
        framework::report_list* list = window->list(0);
        const int row = list->row_of(g);
        QStringList cells;
        // Seven columns are read. Column 1 is the name, with a trailing * for a critical general.
        // Column 2 is the force and column 6 holds the skill marks.
        for (int c = 0; c < 7; ++c) cells << list->cell(row, c);
        return cells;
    }
    qint64 icon_key(int g) {
        framework::report_list* list = window->list(0);
        // A rebuilt icon gets a new cache key, which is how tests tell whether the icon changed.
        return list->topLevelItem(list->row_of(g))->icon(0).cacheKey();
    }
    std::uint16_t model_pointer(std::size_t i) {
        // Joins the two byte tables into the 16-bit pointer of model i.
        return image().split_word(model_pointer_low + i, model_pointer_high + i);
    }
};

void check(CHeroInfoDlg& d, int id, bool on) { d.item<QCheckBox>(id)->setChecked(on); }

TEST_F(HeroInfoApply, ApplyWithoutAChangeLeavesTheImageAsItWas) {
    for (bool vexal : {false, true}) {
        SCOPED_TRACE(vexal);
        open(vexal);
        const bytes_t before = image().data;
        // Special attack, two models, placeholders, names with and without a
        // page-0 code, the battle-font overlap.
        for (int g : {plain_general, model_general, one_model_general, odd_values, page0_general, named_general,
                      overlap_general}) {
            SCOPED_TRACE(g);
            const bytes_t record = hero(g).record(vexal);
            const QStringList row = row_texts(g);
            EXPECT_TRUE(apply(g));
            // An empty result means no byte differs; otherwise the string lists the differences.
            EXPECT_EQ(zt::image_differences(image().data, before), "");
            EXPECT_EQ(hero(g).record(vexal), record);
            EXPECT_EQ(row_texts(g), row);
        }
        // Only opening the extended image raises a message.
        EXPECT_EQ(ui.messages().size(), vexal ? 1u : 0u);  // the edition question
    }
}

TEST_F(HeroInfoApply, RefusalsWriteNothingAndKeepTheDialogOpen) {
    struct refusal {
        const char* what;
        bool vexal;
        int general;
        std::function<void(zt::image_builder&)> plant;
        std::function<void(CHeroInfoDlg&)> change;
        QString text;
        QString caption;
    };
    auto type = [](int id, const char* text) {
        return [id, text](CHeroInfoDlg& d) { zt::type_text(d.item<QLineEdit>(id), QString::fromUtf8(text)); };
    };
    auto nothing = [](zt::image_builder&) {};
    const QString app = framework::ui().app_title();
    const refusal cases[] = {
        {"critical list full", false, plain_general,
         [](zt::image_builder& b) {
             // Fifteen distinct ids fill the plain edition's critical slots, leaving the checked
             // box no room.
             for (std::uint8_t i = 0; i < 15; ++i)
                 b.poke(plain_critical_slots + i, {static_cast<std::uint8_t>(100 + i)});
         },
         [](CHeroInfoDlg& d) { check(d, D::IDC_CRITICAL, true); }, "会心武将超过最大数", "会心武将"},
        {"evade list full", true, plain_general,
         [](zt::image_builder& b) {
             // Thirty-two distinct ids fill the evade list.
             for (std::uint8_t i = 0; i < 32; ++i) b.poke(evade_list + i, {static_cast<std::uint8_t>(100 + i)});
         },
         [](CHeroInfoDlg& d) { check(d, 1025, true); }, "设置'避'特性失败,已超过最大个数", "错误"},
        {"force 300", false, plain_general, nothing, type(D::IDC_FORCE, "300"), range(255), app},
        {"chapter 17", false, plain_general, nothing, type(D::IDC_CHAPTER, "17"), range(15), app},
        {"empty speed", true, plain_general, nothing, type(D::IDC_SPEED, ""), range(255), app},
        {"strip 256", false, plain_general, nothing, type(D::strip_ids[2], "256"), range(255), app},
        {"name past byte 50", false, plain_general, nothing,
         type(D::IDC_NAME, "张飞辽关羽刘备曹操赵云张飞辽关羽刘备曹操赵云张飞辽关羽刘备"), "名字1太长，不能保存", app},
        // ASCII is dropped from a name: neither leaves anything to store.
        {"name of ASCII only", false, plain_general, nothing, type(D::IDC_NAME, "Liu Bei"),
         QString::fromUtf8(res::name_has_no_chars), app},
        {"emptied name", true, named_general, nothing, type(D::IDC_NAME, ""), QString::fromUtf8(res::name_has_no_chars),
         app},
        {"records do not fit", false, named_general,
         [](zt::image_builder& b) { b = zt::hero_info_image(false, full_bank_first_pointer); },
         type(D::IDC_NAME, "刘备张"), "武将数据空间不足，不能保存", app},
        // Unchanged, but general 0's pointer leads the records in front of
        // their region: over the bank's other tables, or onto the villager
        // models' pointers.
        {"general 0 at 0x84xx", false, plain_general, [](zt::image_builder& b) { b.poke(0x6DF10, {0x84}); }, {},
         "武将数据空间不足，不能保存", app},
        {"general 0 at 0xA000", false, plain_general,
         [](zt::image_builder& b) { b.split_pointers(0x6DE10, 0x6DF10, {0xA000}); }, {}, "武将数据空间不足，不能保存", app},
        {"20th state 01", false, plain_general,
         [](zt::image_builder& b) {
             // Nineteen entries already hold other ids, so picking state 0x01 would need a
             // twentieth.
             for (std::uint8_t i = 0; i < 19; ++i)
                 b.poke(state_slots + 3u * i, {0x8D, static_cast<std::uint8_t>(20 + i), 0x62});
         },
         [](CHeroInfoDlg& d) { zt::pick(d.item<framework::code_combo>(D::IDC_STATE), 0x01); },
         "将显示状态武将超过最大数", app},
        {"general 0 leaves 01 with a free slot", false, named_general,
         [](zt::image_builder& b) {
             // Entry 7 holds id 0 and the others hold 20 onward. named_general is general 0 here,
             // and picking 0x80 for it is refused.
             for (std::uint8_t i = 0; i < 19; ++i)
                 b.poke(state_slots + 3u * i, {0x8D, static_cast<std::uint8_t>(i == 7 ? 0 : 20 + i), 0x62});
         },
         [](CHeroInfoDlg& d) { zt::pick(d.item<framework::code_combo>(D::IDC_STATE), 0x80); },
         "状态表有空位时，00号武将只能是将显示状态", app},
        {"general 0 into evade", true, named_general, nothing, [](CHeroInfoDlg& d) { check(d, 1025, true); },
         "00号武将不能加入此列表", app},
        {"general 0 into critical", true, named_general, nothing,
         [](CHeroInfoDlg& d) { check(d, D::IDC_CRITICAL, true); }, "00号武将不能加入此列表", app},
    };
    // Each case starts from a fresh image, planted as it needs, so no case sees another case's
    // writes.
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        zt::image_builder built = zt::hero_info_image(c.vexal);
        c.plant(built);
        open(built, c.vexal);
        const bytes_t before = image().data;
        const bytes_t record = hero(c.general).record(c.vexal);
        // Both the message text and its caption must match.
        ui.expect_message(c.text, c.caption);
        EXPECT_FALSE(apply(c.general, c.change));
        EXPECT_EQ(zt::image_differences(image().data, before), "");
        EXPECT_EQ(hero(c.general).record(c.vexal), record);
    }
}

TEST_F(HeroInfoApply, ClearingTripleCriticalEmptiesOnlyThatSlot) {
    zt::image_builder built = zt::hero_info_image(false);
    // The plain general sits in slot 2 and general 30 in slot 5.
    built.poke(plain_critical_slots + 2, {plain_general}).poke(plain_critical_slots + 5, {30});
    open(built, false);
    bytes_t expected = image().data;
    // Only slot 2 becomes free, and slot 5 keeps 30.
    expected[plain_critical_slots + 2] = 0xFF;
    EXPECT_EQ(row_texts(plain_general)[1].right(1), "*");
    EXPECT_TRUE(apply(plain_general, [](CHeroInfoDlg& d) {
        EXPECT_TRUE(d.item<QCheckBox>(D::IDC_CRITICAL)->isChecked());
        check(d, D::IDC_CRITICAL, false);
    }));
    EXPECT_EQ(zt::image_differences(image().data, expected), "");
    EXPECT_NE(row_texts(plain_general)[1].right(1), "*");
}

TEST_F(HeroInfoApply, PlainImageWritesNothingOfTheExtendedEdition) {
    open(false);
    const bytes_t before = image().data;
    EXPECT_TRUE(apply(plain_general, [](CHeroInfoDlg& d) {
        d.item<QLineEdit>(D::IDC_PHYSICAL)->setText("9");
        // On a plain image these extended-edition skill boxes and the physical count are ignored,
        // and the skills stay empty.
        for (int id : {1541, 1046, 1543, 1022, 1025, 1027, 1032}) check(d, id, true);
    }));
    EXPECT_EQ(zt::image_differences(image().data, before), "");
    EXPECT_EQ(hero(plain_general).skills, nes::skill_flags_t{});
}

TEST_F(HeroInfoApply, ExtendedEditionListsCountsAndSkills) {
    zt::image_builder built = zt::hero_info_image(true);
    // 127 distinct ids fill the first extension list.
    for (std::uint8_t i = 0; i < 127; ++i) built.poke(ext_list1 + i, {static_cast<std::uint8_t>(i + 10)});
    built.poke(evade_list, {40});
    open(built, true);
    const bytes_t before = image().data;
    // A full extension list only warns; the rest applies.
    ui.expect_message("不可捕获武将数已超过127名，请重新设置");
    EXPECT_TRUE(apply(plain_general, [](CHeroInfoDlg& d) {
        for (int id : {1541, 1046, 1025, int{D::IDC_CRITICAL}}) check(d, id, true);
        d.item<QLineEdit>(D::IDC_PHYSICAL)->setText("3");
        d.item<QLineEdit>(D::IDC_STRATAGEM)->setText("4");
    }));
    // The full first list stays as it was. The general goes to the next list at ext_list1 + 0x80,
    // followed by an 0xFF end byte.
    for (std::size_t i = 0; i < 128; ++i) EXPECT_EQ(image().data[ext_list1 + i], before[ext_list1 + i]) << i;
    EXPECT_EQ(image().data[0xF9A90], plain_general);
    EXPECT_EQ(image().data[0xF9A91], 0xFF);
    // The physical and stratagem counts go into per-general tables indexed by general id.
    EXPECT_EQ(image().data[0xF8010 + plain_general], 3);
    EXPECT_EQ(image().data[0xFB210 + plain_general], 4);
    // "避" takes the first free slot, the critical-hit list its first.
    EXPECT_EQ(image().data[evade_list], 40);
    EXPECT_EQ(image().data[evade_list + 1], plain_general);
    EXPECT_EQ(image().data[vexal_critical_slots], plain_general);
    // Skill bit 3 is set, and the row's skill column shows the evade mark.
    EXPECT_TRUE(hero(plain_general).skills[3]);
    EXPECT_EQ(row_texts(plain_general)[6], QString::fromUtf8("避 "));
}

TEST_F(HeroInfoApply, GrownNameMovesTheModelsAndRewritesTheRow) {
    open(false);
    const std::uint16_t first_model = model_pointer(0);
    // The 224-byte model block at the first pointer, read before the name grows.
    const bytes_t block = image().read(0x64010 + first_model, 224);
    const std::size_t length = hero(named_general).record_length();
    const QStringList other = row_texts(plain_general);
    const qint64 other_icon = icon_key(plain_general);
    const qint64 icon = icon_key(named_general);
    EXPECT_TRUE(apply(named_general, [](CHeroInfoDlg& d) {
        zt::type_text(d.item<QLineEdit>(D::IDC_NAME), "刘备张飞");
        zt::type_text(d.item<QLineEdit>(D::IDC_FORCE), "99");
        zt::type_text(d.item<QLineEdit>(D::strip_ids[0]), "17");
    }));
    const std::size_t grown = hero(named_general).record_length() - length;
    EXPECT_EQ(grown, 2u);
    // The record grows by 2 bytes, so the model block moves 2 bytes on and its pointer follows.
    // The block's content is unchanged.
    EXPECT_EQ(model_pointer(0), first_model + grown);
    EXPECT_EQ(image().read(0x64010 + first_model + grown, 224), block);
    const QStringList row = row_texts(named_general);
    EXPECT_EQ(row[1], "刘备张飞");
    EXPECT_EQ(row[2], "99");
    // Only the edited general's row and icon change; the other general's stay the same.
    EXPECT_NE(icon_key(named_general), icon);
    EXPECT_EQ(row_texts(plain_general), other);
    EXPECT_EQ(icon_key(plain_general), other_icon);
    // The record went into the image with the rest of the table.
    const nes::hero_table_t reread(image());
    EXPECT_EQ(reread[named_general].record(false), hero(named_general).record(false));
    EXPECT_EQ(reread[named_general].strips[0], 17);
}

TEST_F(HeroInfoApply, ImportedFramesReachTheImage) {
    open(false);
    const std::size_t font_start = nes::hero_model_cache_t::battle_font_begin;
    // A battle-model frame over the plain battle font's first glyph.
    EXPECT_TRUE(apply(overlap_general, [&](CHeroInfoDlg& d) {
        // Selects the battle-model frame under the point (10, 10).
        zt::click_at(d.item(D::IDC_MODEL_AREA), QPoint(10, 10));
        QImage picture(32, 32, QImage::Format_RGB32);
        const nes::colorref c = d.color_button(D::sprite_color_ids[3])->color();
        // Sprite colour 3 gives index 3 in every pixel, so all 32 bytes of the overlapped glyph
        // become 0xFF.
        picture.fill(QColor(nes::red_of(c), nes::green_of(c), nes::blue_of(c)));
        ASSERT_TRUE(picture.save(QString::fromStdString((dir / "frame.png").string())));
        ui.answer_open(QString::fromStdString((dir / "frame.png").string()));
        d.click(D::IDC_FRAME_IMPORT);
    }));
    EXPECT_EQ(image().read(font_start, 32), bytes_t(32, 0xFF));
    // The next Apply saves the battle font again: it keeps those tiles.
    EXPECT_TRUE(apply(plain_general));
    EXPECT_EQ(image().read(font_start, 32), bytes_t(32, 0xFF));

    // An imported portrait and walking-sprite frame; strip 0x16 stays as it was.
    const std::size_t strip_0x16 = nes::portrait_table_t::plain_layout.first_bank + 0x16 * 96;
    const bytes_t neighbour = image().read(strip_0x16, 96);
    EXPECT_TRUE(apply(plain_general, [&](CHeroInfoDlg& d) {
        const auto save_flat = [&](int w, int h, int color_id, const char* name) {
            QImage picture(w, h, QImage::Format_RGB32);
            const nes::colorref c = d.color_button(color_id)->color();
            picture.fill(QColor(nes::red_of(c), nes::green_of(c), nes::blue_of(c)));
            const QString path = QString::fromStdString((dir / name).string());
            ASSERT_TRUE(picture.save(path));
            ui.answer_open(path);
        };
        save_flat(48, 48, D::portrait_color_ids[2], "portrait.png");
        d.click(D::IDC_PORTRAIT_IMPORT);
        save_flat(16, 16, D::sprite_color_ids[1], "sprite.png");
        d.click(D::IDC_FRAME_IMPORT);  // frame 0 is selected
    }));
    const nes::portrait_table_t portraits(image());
    // Portrait colour 2 renders as 48 * 48 pixels of index 2. Sprite colour 1 gives four flat
    // tiles of index 1 in frame 44 of bank 0.
    EXPECT_EQ(portraits.render(hero(plain_general).strips, hero(plain_general).banks), bytes_t(48 * 48, 2));
    EXPECT_EQ(image().read(strip_0x16, 96), neighbour);
    const nes::sprite_tiles_t tiles(image());
    EXPECT_EQ(tiles.get_frame(0x00, 44), (nes::sprite_frame_t{flat(1), flat(1), flat(1), flat(1)}));
}

TEST_F(HeroInfoApply, AFrameThatApplyCannotStoreIsRefusedBeforeTheFileIsChosen) {
    // Bank 00 holds no frames 00-2B (the tile area opens with bank 80's
    // run), descriptor 0x90 has no pointer of its own to be written through,
    // and a sprite number the list lacks is kept, never written.
    struct case_t {
        const char* what;
        int general;
        std::function<void(CHeroInfoDlg&)> aim;
        QString refusal;
        bytes_t descriptor;  // descriptor 7 after Apply
    };
    const case_t cases[] = {
        {"a frame its bank lacks", plain_general,
         [](CHeroInfoDlg& d) {
             ASSERT_TRUE(zt::pick(combo(d, D::frame_ids[1]), 0x00));
             zt::click_at(d.item(D::IDC_SPRITE_AREA), QPoint(36 + 10, 10));
         },
         "行走图库00中没有00号帧，此帧不能保存", {0x00, 44, 0x00, 46, 47, 52, 53}},
        {"descriptor 0x90", plain_general, [](CHeroInfoDlg& d) { ASSERT_TRUE(zt::pick(combo(d, D::IDC_SPRITE), 0x90)); },
         "90号行走图不能保存，其帧也不能保存", {0x00, 44, 45, 46, 47, 52, 53}},
        {"a kept sprite number", odd_values, [](CHeroInfoDlg&) {}, "95号行走图不能保存，其帧也不能保存",
         {0x00, 44, 45, 46, 47, 52, 53}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        open(false);
        // A snapshot of the whole sprite tile area, compared after each case.
        const bytes_t tiles_before = image().read(nes::sprite_tiles_t::area_begin,
                                                  nes::sprite_tiles_t::area_end - nes::sprite_tiles_t::area_begin);
        EXPECT_TRUE(apply(c.general, [&](CHeroInfoDlg& d) {
            c.aim(d);
            const auto frames = d.sprite_frames();
            ui.expect_message(c.refusal);
            d.click(D::IDC_FRAME_IMPORT);
            // A refused import leaves the dialog's frames as they were.
            EXPECT_EQ(d.sprite_frames(), frames);
        }));
        EXPECT_EQ(image().read(nes::sprite_tiles_t::area_begin,
                               nes::sprite_tiles_t::area_end - nes::sprite_tiles_t::area_begin),
                  tiles_before);
        // The frame number the user picked is stored all the same.
        EXPECT_EQ(image().read(descriptor_at, 7), c.descriptor);
    }
}

TEST_F(HeroInfoApply, AFileThatIsNoPictureIsReportedAndImportsNothing) {
    open(false);
    const bytes_t before = image().data;
    zt::write_text_file(dir / "notes.png", "this is not a picture");
    const QString junk = QString::fromStdString((dir / "notes.png").string());
    EXPECT_TRUE(apply(plain_general, [&](CHeroInfoDlg& d) {
        const auto portrait = d.portrait();
        const auto frames = d.sprite_frames();
        ui.answer_open(junk);
        ui.expect_message("导入图像失败");
        d.click(D::IDC_PORTRAIT_IMPORT);
        // A failed portrait import sets no imported flag and keeps the old portrait.
        EXPECT_FALSE(d.portrait_imported());
        EXPECT_EQ(d.portrait(), portrait);
        ui.answer_open(junk);
        ui.expect_message("导入图像失败");
        d.click(D::IDC_FRAME_IMPORT);  // frame 0 is selected
        EXPECT_EQ(d.sprite_frames(), frames);
        // A cancelled chooser is the user's choice: no word.
        ui.cancel_open();
        d.click(D::IDC_FRAME_IMPORT);
    }));
    // Exactly two messages appear, because the cancelled chooser adds none.
    EXPECT_EQ(ui.message_texts(), (QStringList{"导入图像失败", "导入图像失败"}));
    EXPECT_EQ(zt::image_differences(image().data, before), "");
}

} // namespace
