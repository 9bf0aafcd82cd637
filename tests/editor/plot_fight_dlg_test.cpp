/*
 * Parameterised tests of the CPlotFight battle editor, each run once on the plain edition and once
 * on the Vexal one. story_image plants into an image a hero table, the plot side tables, a talk
 * bank, and battle 3's slots, place, talks and per-battle lists. SetUp opens that image on tab 3.
 * edit_battle registers a script for CPlotFight::IDD and emits the row's double-click signal.
 * Tests read the dialog's combos, edits and previews, or compare image bytes after OK. Unchanged
 * or refused edits must write nothing, and accepted ones must land at the addresses below.
 */
#include "battle_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <algorithm>
#include <set>

#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/hero_table.h"
#include "story/plot_fight_dlg.h"
#include "support/plot_side_tables.h"
#include "support/talk_bank.h"
#include "text/talk_dlg.h"
#include "text/talk_forms.h"
#include "text/talk_texts.h"
#include "world/map_editor_model.h"
#include "world/map_graph_dlg.h"

namespace {

using framework::code_combo;
using framework::dialog;
using bytes_t = std::vector<std::uint8_t>;

constexpr int battle = 3;
// The generals of battle 3's slots; 0x13 holds values no list names.
constexpr std::uint8_t zhang = 0x10, cao = 0x11, odd = 0x13;
// Table addresses the tests poke and read. They are offset by battle or general number, except the
// auto_* and special-invalid runs, which list battles.
constexpr std::size_t post_battle_base = 0x7B12A;
constexpr std::size_t behead_base = 0xF9710, capture_base = 0xF9610, formation_base = 0xF8190;
constexpr std::size_t special_invalid_first = 0x7BC4A;
constexpr std::size_t auto_battle = 0x523B5, auto_ours = 0x523BE, auto_enemy = 0x523C6, auto_power = 0x523CE;
// Already offset by the battle under edit.
constexpr std::size_t attack_rate_at = 0x52701 + battle;
constexpr std::size_t sprite_pointer_low = 0x6E010;
constexpr std::size_t before_index = 0x7AE2A, before_group = 0x7AEAA, after_index = 0x7AFAA, after_group = 0x7B02A;

// Troops, stratagem school and drop school sit at record bytes 5, 7 and 13,
// attack at byte 9.
zt::hero_fixed_bytes fixed_of(int g) {
    zt::hero_fixed_bytes f = zt::sample_hero_fixed(g);
    if (g == odd) {
        f[5] = 0x85;
        f[7] = 0x25;
        f[13] = 0x22;
    } else {
        f[5] = static_cast<std::uint8_t>(g);
        // g % 0x21 and g % 0x20 keep the school bytes within the 33 and 32 named entries, so only
        // odd shows placeholders in these combos.
        f[7] = static_cast<std::uint8_t>(g % 0x21);
        f[13] = static_cast<std::uint8_t>(g % 0x20);
    }
    return f;
}

struct PlotFightDlgTest : zt::battle_window, ::testing::WithParamInterface<bool> {
    bool vexal() const { return GetParam(); }

    // Battle 3 with generals 10-14 placed 0A 03 52 07 on terrain 0x12 at
    // multiplier 0x80; battle 4 with Zhang and Cao; every per-battle list
    // empty. On the extended edition general 12 is beheaded after battle 3,
    // general 14 captured after battle 5, and battle 3's formation is 0x0C.
    zt::image_builder story_image(std::uint16_t first_pointer = 0xA100) {
        zt::image_builder b = vexal() ? zt::vexal_image(0) : zt::plain_image(0);
        zt::hero_table_plan plan;
        // first_pointer places the hero records in the bank; the overflow test moves it so that
        // the records end just before 0xC000.
        plan.first_pointer = first_pointer;
        plan.fixed = fixed_of;
        plan.names[zhang] = {0xB0, 0x10, 0x11};  // 张飞
        plan.names[cao] = {0xB0, 0x17, 0x18};    // 曹操
        // planted_ keeps the per-general pointers for record_of and the end pointer that the moved
        // sprite models must reach.
        planted_ = zt::plant_hero_table(b, plan);
        zt::plant_plot_side_tables(b);
        zt::talk_bank_plan talks;
        talks.texts[0x521] = zt::talk_bytes({0xB0, 0x10, 0xB0, 0x11, 0xFB, 0xB0, 0x17, 0xB0, 0x18});  // 张飞FB 曹操
        zt::plant_talk_bank(b, talks);
        // Before battle 3 no text, after it text 05 21; before battle 4 group 8, which the bank lacks.
        b.poke(before_group + battle, {0xFF}).poke(before_index + battle, {0x07});
        b.poke(after_group + battle, {0x05}).poke(after_index + battle, {0x21});
        b.poke(before_group + 4, {0x88}).poke(before_index + 4, {0x02});
        // The five slot generals of battle 3 and of battle 4, five bytes per battle.
        b.poke(0x6AD90 + 5 * battle, {zhang, cao, 0x12, odd, 0x14}).poke(0x6AD90 + 5 * 4, {zhang, cao, zhang, cao, zhang});
        // The place bytes 0A 03 52 07, which the coordinate label must show, then terrain 0x12 and
        // the multiplier byte 0x80.
        b.poke(0x6AC90 + battle, {0x0A}).poke(0x6AC10 + battle, {0x03}).poke(0x6AB90 + battle, {0x52});
        b.poke(0x6AB10 + battle, {0x07}).poke(0x6AD10 + battle, {0x12}).poke(attack_rate_at, {0x80});
        b.poke(0x7AF2A + battle, {zhang}).poke(0x7B0AA + battle, {cao});
        // Every general's post-battle state is 0x80 except odd's 0x40, which no list names.
        b.fill(post_battle_base, 256, 0x80).poke(post_battle_base + odd, {0x40});
        b.fill(0x9E352, 8, 0xFF).fill(0x527FD, 7, 0xFF).fill(special_invalid_first, 31, 0xFF);
        for (std::size_t at : {0x79765, 0x79769, 0x79771, 0x797A9, 0x797AD, 0x797B1}) b.poke(at, {0xDF});
        b.fill(auto_battle, 8, 0xFF);
        if (vexal()) {
            b.fill(behead_base, 256, 0xFF).fill(capture_base, 256, 0xFF);
            b.poke(behead_base + 0x12, {battle}).poke(capture_base + 0x14, {5}).poke(formation_base + battle, {0x0C});
        }
        return b;
    }
    void open_story(const zt::image_builder& b) {
        open(b, vexal());
        // Tab 3 is the battle list that list(3) reads and edit_battle double-clicks.
        window->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(3);
    }
    void SetUp() override { open_story(story_image()); }

    // Double-clicks battle `key`'s row with `script` acting on the editor.
    void edit_battle(std::function<void(dialog&)> script, int key = battle) {
        ui.on_dialog(CPlotFight::IDD, std::move(script));
        // Emits the row signal directly, so the row need not be visible or selected.
        emit window->list(3)->row_double_clicked(key);
    }
    static code_combo* combo(dialog& d, int id) { return d.item<code_combo>(id); }
    static bool checked(dialog& d, int id) { return d.item<QCheckBox>(id)->isChecked(); }
    std::uint8_t byte(std::size_t at) { return rom().byte(at); }
    // The OK boxes shown (opening a Vexal edition asks a question first).
    std::size_t boxes() const {
        // Counts only OK-button boxes, so the question asked when a Vexal image opens is left out.
        return static_cast<std::size_t>(std::count_if(ui.messages().begin(), ui.messages().end(), [](const auto& m) {
            return m.kind == zt::scripted_services::buttons::ok;
        }));
    }
    std::size_t record_of(std::uint8_t g) { return zt::hero_record_base + planted_.pointers[g]; }
    // Text (group, index) of the bank as the previews show it.
    QString talk(int group, int index) {
        document_t& doc = window->document();
        const nes::game_text_t& text = doc.talks->text(nes::talk_texts_t::key_of(group, index));
        // Converts the bank text to its edit form and turns CRLF into LF, so it compares equal to
        // QPlainTextEdit's text.
        return QString::fromStdString(nes::to_edit_text(text, *doc.text_codec)).replace("\r\n", "\n");
    }
    static QString preview(dialog& d, int id) { return d.item<QPlainTextEdit>(id)->toPlainText(); }

    zt::planted_hero_table planted_;
};

INSTANTIATE_TEST_SUITE_P(editions, PlotFightDlgTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "vexal" : "plain"; });

TEST_P(PlotFightDlgTest, FillsKeepsWhatNoListNamesAndAnUnchangedOkWritesNothing) {
    const auto before = rom().data;
    edit_battle([this](dialog& d) {
        const auto& slot4 = CPlotFight::slot_ids[3];
        EXPECT_EQ(combo(d, slot4.general)->code(), odd);
        for (int id : {slot4.troops, slot4.plot, slot4.drop, slot4.state})
            EXPECT_TRUE(combo(d, id)->placeholder_selected()) << id;
        EXPECT_EQ(combo(d, slot4.troops)->currentText(), "85");
        EXPECT_EQ(combo(d, slot4.state)->currentText(), "40");
        EXPECT_EQ(combo(d, CPlotFight::slot_ids[0].state)->code(), 0x80);
        // The stratagem school combo has 33 entries plus the placeholder holding odd's 0x25.
        EXPECT_EQ(combo(d, slot4.plot)->count(), 33 + 1);
        EXPECT_EQ(combo(d, slot4.drop)->count(), 32 + 1);
        // Slot 1's troops byte 0x10 is named, so its combo has its 128 entries and no placeholder.
        EXPECT_EQ(combo(d, CPlotFight::slot_ids[0].troops)->count(), 128);
        EXPECT_EQ(edit(d, CPlotFight::slot_ids[0].attack)->text(), QString::number(fixed_of(zhang)[9]));
        EXPECT_EQ(combo(d, CPlotFight::IDC_TERRAIN)->code(), 0x12);
        // The multiplier shows byte / 255 to two decimals: 0x80 is 128 / 255 = 0.502, shown as
        // 0.50.
        EXPECT_EQ(edit(d, CPlotFight::IDC_RATE)->text(), "0.50");
        EXPECT_EQ(d.item<QLabel>(CPlotFight::IDC_COORD)->text(), "0A 03 52 07");
        EXPECT_EQ(combo(d, CPlotFight::IDC_BEFORE_TALKER)->code(), zhang);
        // A talker entry shows its code in hex followed by the general's name.
        EXPECT_EQ(combo(d, CPlotFight::IDC_AFTER_TALKER)->currentText(), QStringLiteral("11 曹操"));
        // No text before the battle: "FF", an empty preview, and nothing to edit.
        EXPECT_EQ(combo(d, CPlotFight::IDC_BEFORE_GROUP)->currentText(), "FF");
        EXPECT_EQ(combo(d, CPlotFight::IDC_BEFORE_INDEX)->code(), 0x07);
        EXPECT_TRUE(d.item<QRadioButton>(CPlotFight::IDC_BEFORE_FLAG0)->isChecked());
        EXPECT_EQ(preview(d, CPlotFight::IDC_BEFORE_TEXT), "");
        d.click(CPlotFight::IDC_BEFORE_EDIT);  // no editor is scripted: opening one fails the test
        EXPECT_EQ(combo(d, CPlotFight::IDC_AFTER_GROUP)->code(), 0x05);
        EXPECT_EQ(combo(d, CPlotFight::IDC_AFTER_INDEX)->code(), 0x21);
        EXPECT_TRUE(d.item<QRadioButton>(CPlotFight::IDC_AFTER_FLAG1)->isChecked());
        // The edit form: the line code stays and breaks the line.
        EXPECT_EQ(preview(d, CPlotFight::IDC_AFTER_TEXT), QStringLiteral("张飞FB\n曹操"));
        // Fire, water and stone stratagems only (0-16 as planted).
        EXPECT_EQ(combo(d, CPlotFight::IDC_AUTO_POWER)->count(), 17);
        for (int id : {CPlotFight::IDC_AUTO_POWER, CPlotFight::IDC_AUTO_OURS, CPlotFight::IDC_AUTO_PALETTE})
            EXPECT_FALSE(d.item(id)->isEnabled()) << id;
        // The formation combo and the fate boxes exist only on the Vexal edition; on the plain one
        // they are disabled and the formation combo stays empty.
        EXPECT_EQ(d.item(CPlotFight::IDC_FORMATION)->isEnabled(), vexal());
        for (const auto& s : CPlotFight::slot_ids) {
            EXPECT_EQ(d.item(s.behead)->isEnabled(), vexal()) << s.behead;
            EXPECT_EQ(d.item(s.capture)->isEnabled(), vexal()) << s.capture;
        }
        if (vexal()) {
            EXPECT_TRUE(combo(d, CPlotFight::IDC_FORMATION)->placeholder_selected());
            EXPECT_EQ(combo(d, CPlotFight::IDC_FORMATION)->count(), 10 + 1);
            EXPECT_TRUE(checked(d, CPlotFight::slot_ids[2].behead));
            EXPECT_FALSE(checked(d, CPlotFight::slot_ids[4].capture));  // another battle's
        } else {
            EXPECT_EQ(combo(d, CPlotFight::IDC_FORMATION)->count(), 0);
        }
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    // Group 8 names no text of the bank: a placeholder, inert, and kept.
    edit_battle(
        [this](dialog& d) {
            EXPECT_TRUE(combo(d, CPlotFight::IDC_BEFORE_GROUP)->placeholder_selected());
            EXPECT_EQ(combo(d, CPlotFight::IDC_BEFORE_GROUP)->currentText(), "08");
            d.click(CPlotFight::IDC_BEFORE_EDIT);
            EXPECT_EQ(preview(d, CPlotFight::IDC_BEFORE_TEXT), "");
            d.click(framework::IDOK);
        },
        4);
    // Both runs were this editor only, so no talk editor was opened by the edit clicks.
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{CPlotFight::IDD, CPlotFight::IDD}));
    EXPECT_EQ(boxes(), 0u);
    // Neither the general table nor the sprite models were saved: the models,
    // planted at pointer 0, would have moved behind the records.
    EXPECT_TRUE(rom().data == before);
}

TEST_P(PlotFightDlgTest, ChoosingAnotherGeneralShowsAllOfItsValues) {
    edit_battle([this](dialog& d) {
        const auto& s = CPlotFight::slot_ids[2];
        choose(d, s.general, odd);
        const zt::hero_fixed_bytes f = fixed_of(odd);
        EXPECT_EQ(edit(d, s.attack)->text(), QString::number(f[9]));
        EXPECT_EQ(edit(d, s.defence)->text(), QString::number(f[10]));
        EXPECT_EQ(edit(d, s.strategy)->text(), QString::number(f[8]));
        EXPECT_EQ(combo(d, s.troops)->currentText(), "85");
        EXPECT_EQ(combo(d, s.plot)->currentText(), "25");
        EXPECT_EQ(combo(d, s.drop)->currentText(), "22");
        EXPECT_EQ(combo(d, s.state)->currentText(), "40");
        EXPECT_FALSE(checked(d, s.behead));  // general 12's mark does not follow the slot
        choose(d, s.general, 0x12);
        // General 0x12 has the default state 0x80, and on the Vexal edition his
        // beheaded-after-battle-3 mark comes with him.
        EXPECT_EQ(combo(d, s.state)->code(), 0x80);
        EXPECT_EQ(checked(d, s.behead), vexal());
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_P(PlotFightDlgTest, ChoosingATalkShowsItAndOkStoresTheReference) {
    edit_battle([this](dialog& d) {
        choose(d, CPlotFight::IDC_BEFORE_GROUP, 2);
        // Changing the group keeps index 0x07, so the preview shows text (2, 07).
        EXPECT_EQ(preview(d, CPlotFight::IDC_BEFORE_TEXT), talk(2, 0x07));
        d.item<QRadioButton>(CPlotFight::IDC_BEFORE_FLAG1)->click();
        choose(d, CPlotFight::IDC_BEFORE_INDEX, 0x30);
        EXPECT_EQ(preview(d, CPlotFight::IDC_BEFORE_TEXT), talk(2, 0x30));
        EXPECT_EQ(preview(d, CPlotFight::IDC_AFTER_TEXT), talk(5, 0x21));
        d.item<QRadioButton>(CPlotFight::IDC_AFTER_FLAG0)->click();
        choose(d, CPlotFight::IDC_AFTER_GROUP, 0xFF);
        EXPECT_EQ(preview(d, CPlotFight::IDC_AFTER_TEXT), "");
        d.click(framework::IDOK);
    });
    // The after index stays 0x21 even though its group is now FF.
    EXPECT_EQ((bytes_t{byte(before_group + battle), byte(before_index + battle), byte(after_group + battle),
                       byte(after_index + battle)}),
              (bytes_t{0x02, 0x30, 0xFF, 0x21}));
}

TEST_P(PlotFightDlgTest, TheTalkFlagButtonsShowNoCaptionAndNameTheFlagTheySet) {
    const struct {
        int id;
        const char* name;
    } flags[] = {
        {CPlotFight::IDC_BEFORE_FLAG1, "战前对话标志1"},
        {CPlotFight::IDC_BEFORE_FLAG0, "战前对话标志0"},
        {CPlotFight::IDC_AFTER_FLAG1, "战后对话标志1"},
        {CPlotFight::IDC_AFTER_FLAG0, "战后对话标志0"},
    };
    edit_battle([&](dialog& d) {
        for (const auto& f : flags) {
            auto* radio = d.item<QRadioButton>(f.id);
            EXPECT_EQ(radio->text(), QString()) << f.id;
            EXPECT_EQ(radio->accessibleName(), QString::fromUtf8(f.name)) << f.id;
        }
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_P(PlotFightDlgTest, TheFateBoxesShowNoCaptionAndNameTheirSlotAndColumn) {
    edit_battle([&](dialog& d) {
        std::set<QString> names;
        for (std::size_t k = 0; k < CPlotFight::slot_ids.size(); ++k) {
            const auto& s = CPlotFight::slot_ids[k];
            for (const auto& [id, column] : {std::pair{s.behead, "斩将"}, std::pair{s.capture, "捕将"}}) {
                auto* box = d.item<QCheckBox>(id);
                // The name is the one-based slot number plus 号位, then the column, such as "3号位
                // 斩将"; the set must end with ten distinct names.
                const QString name = QStringLiteral("%1号位 ").arg(k + 1) + QString::fromUtf8(column);
                EXPECT_EQ(box->text(), QString()) << id;
                EXPECT_EQ(box->accessibleName(), name) << id;
                EXPECT_EQ(box->toolTip(), name) << id;
                names.insert(box->accessibleName());
            }
        }
        EXPECT_EQ(names.size(), 10u);
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_P(PlotFightDlgTest, EditingATalkRunsTheDialogueEditorAndRefreshesThePreview) {
    // Scripts for one template run in the order they were registered: the first edit gets this OK
    // and the second gets the cancel below.
    ui.on_dialog(CTalkDlg::template_number, [](dialog& talk) {
        // Text 05 21 of the after-battle talk opens under key 0x521.
        EXPECT_EQ(static_cast<CTalkDlg&>(talk).key(), 0x521);
        talk.item<QPlainTextEdit>(CTalkDlg::IDC_CURRENT)->setPlainText(QStringLiteral("曹操张飞"));
        talk.click(framework::IDOK);
    });
    // A cancelled edit leaves the preview as it was.
    ui.on_dialog(CTalkDlg::template_number, [](dialog& talk) { talk.EndDialog(framework::IDCANCEL); });
    edit_battle([](dialog& d) {
        d.click(CPlotFight::IDC_AFTER_EDIT);
        EXPECT_EQ(preview(d, CPlotFight::IDC_AFTER_TEXT), QStringLiteral("曹操张飞"));
        d.item<QPlainTextEdit>(CPlotFight::IDC_AFTER_TEXT)->setPlainText("x");
        d.click(CPlotFight::IDC_AFTER_EDIT);
        EXPECT_EQ(preview(d, CPlotFight::IDC_AFTER_TEXT), "x");
        d.EndDialog(framework::IDCANCEL);
    });
    // The talk editor's OK stored the text in the bank, although the battle dialog was then
    // cancelled.
    EXPECT_EQ(talk(5, 0x21), QStringLiteral("曹操张飞"));
}

TEST_P(PlotFightDlgTest, PickingThePlaceOpensTheWorldMapItLiesOn) {
    struct {
        const char* shown;
        int map;
    } cases[] = {{"0A 03 52 07", 1}, {"00 00 00 00", 0}, {"01 02 5C 03", 0}};
    const auto before = rom().data;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ui.on_dialog(MapGraphDlg::IDD, [&](dialog& map) {
            auto& m = static_cast<MapGraphDlg&>(map).model();
            // The map works on the document's layouts, built by the first pick.
            EXPECT_EQ(m.layouts, window->document().map_layouts.get());
            EXPECT_TRUE(m.pick_mode);
            EXPECT_EQ(m.current_map, c.map);
            ASSERT_EQ(m.markers.size(), 1u);
            EXPECT_EQ(m.markers[0].label, QStringLiteral("战斗"));
            EXPECT_EQ(framework::format_coord({m.markers[0].coord.block_x, m.markers[0].coord.cell_x,
                                               m.markers[0].coord.block_y, m.markers[0].coord.cell_y}),
                      c.shown);
            // The coordinate the map hands back, which the label must show after the pick.
            m.picked_coord = {0x11, 0x02, 0x53, 0x04};
            map.EndDialog(framework::IDOK);
        });
        edit_battle([&](dialog& d) {
            // Opening the editor builds neither the layouts nor the sprite
            // tiles: it shows neither.
            if (&c == cases) {
                EXPECT_EQ(window->document().map_layouts, nullptr);
                EXPECT_EQ(window->document().sprite_tiles, nullptr);
            }
            d.item<QLabel>(CPlotFight::IDC_COORD)->setText(c.shown);
            d.click(CPlotFight::IDC_PICK);
            EXPECT_EQ(d.item<QLabel>(CPlotFight::IDC_COORD)->text(), "11 02 53 04");
            d.EndDialog(framework::IDCANCEL);
        });
    }
    // The picks were all cancelled in the battle dialog, so nothing reached the image.
    EXPECT_TRUE(rom().data == before);
    // OK stores the picked place.
    ui.on_dialog(MapGraphDlg::IDD, [](dialog& map) {
        static_cast<MapGraphDlg&>(map).model().picked_coord = {0x11, 0x02, 0x53, 0x04};
        map.EndDialog(framework::IDOK);
    });
    edit_battle([](dialog& d) {
        d.click(CPlotFight::IDC_PICK);
        d.click(framework::IDOK);
    });
    EXPECT_EQ((bytes_t{byte(0x6AC90 + battle), byte(0x6AC10 + battle), byte(0x6AB90 + battle), byte(0x6AB10 + battle)}),
              (bytes_t{0x11, 0x02, 0x53, 0x04}));
}

TEST_P(PlotFightDlgTest, SteppingTheMultiplierStaysWithinZeroAndOne) {
    struct {
        const char* from;
        int delta;
        const char* to;
    } cases[] = {{"0.90", 1, "1.00"}, {"0.95", 1, "0.95"}, {"0.05", -1, "0.05"},
                 {"0.10", -1, "0.00"}, {"0.50", -1, "0.40"}, {"abc", 1, "abc"}};
    edit_battle([&](dialog& d) {
        auto* spin = d.item<framework::up_down>(CPlotFight::IDC_RATE_SPIN);
        for (const auto& c : cases) {
            type(d, CPlotFight::IDC_RATE, c.from);
            spin->step(c.delta);
            EXPECT_EQ(edit(d, CPlotFight::IDC_RATE)->text(), c.to) << c.from << " " << c.delta;
        }
        d.EndDialog(framework::IDCANCEL);
    });
}

TEST_P(PlotFightDlgTest, AnEditedMultiplierStoresItsTruncatedByte) {
    struct {
        const char* text;
        std::uint8_t stored;
    } cases[] = {{"1.00", 255}, {"0.01", 2}, {"0.5", 127}, {"0.50", 0x80}};
    for (const auto& c : cases) {
        edit_battle([&](dialog& d) {
            type(d, CPlotFight::IDC_RATE, c.text);
            d.click(framework::IDOK);
        });
        EXPECT_EQ(byte(attack_rate_at), c.stored) << c.text;
        // Puts the planted 0x80 back for the next case.
        rom().set_byte(attack_rate_at, 0x80);
    }
}

TEST_P(PlotFightDlgTest, OkRefusesBadNumbersAndFullListsWritingNothing) {
    // Battles 10-26 fill the special-invalid run.
    for (std::size_t i = 0; i < 17; ++i) rom().set_byte(special_invalid_first + i, static_cast<std::uint8_t>(10 + i));
    struct {
        std::function<void(dialog&)> change;
        const char* message;
    } cases[] = {
        {[](dialog& d) { type(d, CPlotFight::slot_ids[0].attack, "300"); }, "请输入一个介于 0 和 255 之间的整数。"},
        {[](dialog& d) { type(d, CPlotFight::slot_ids[4].strategy, "abc"); }, "请输入一个介于 0 和 255 之间的整数。"},
        {[](dialog& d) { type(d, CPlotFight::IDC_RATE, "1.01"); }, "请输入一个介于 0 和 1 之间的数。"},
        // The music box comes first and would be saved by a write-as-you-go OK.
        {[](dialog& d) {
             d.click(CPlotFight::IDC_MUSIC);
             type(d, CPlotFight::slot_ids[0].attack, "9");
             d.click(CPlotFight::IDC_SPECIAL_INVALID);
         },
         "增加限制特殊计策战斗失败，已超过最大数"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto before = rom().data;
        // Zhang's attack in the document's table, which a refused OK must also leave untouched.
        const std::uint8_t attack = (*window->document().heroes)[zhang].attack;
        ui.expect_message(QString::fromUtf8(c.message));
        edit_battle([&](dialog& d) {
            c.change(d);
            d.click(framework::IDOK);
            EXPECT_FALSE(d.ended());
            d.EndDialog(framework::IDCANCEL);
        });
        EXPECT_TRUE(rom().data == before);
        EXPECT_EQ((*window->document().heroes)[zhang].attack, attack);
    }
    // A battle already in the full run passes.
    edit_battle([](dialog& d) { d.click(framework::IDOK); }, 10);
    EXPECT_EQ(boxes(), 4u);
}

TEST_P(PlotFightDlgTest, TickingAutomaticWithoutAPowerStoresFF) {
    edit_battle([](dialog& d) {
        d.click(CPlotFight::IDC_AUTO);
        EXPECT_TRUE(d.item(CPlotFight::IDC_AUTO_POWER)->isEnabled());
        EXPECT_FALSE(d.item(CPlotFight::IDC_AUTO_PALETTE)->isEnabled());
        d.click(CPlotFight::IDC_AUTO_ENEMY);
        d.click(framework::IDOK);
    });
    EXPECT_EQ((bytes_t{byte(auto_battle), byte(auto_ours), byte(auto_enemy), byte(auto_power)}),
              (bytes_t{battle, 0, 5, 0xFF}));
    // Only one entry is used; the next one stays FF.
    EXPECT_EQ(byte(auto_battle + 1), 0xFF);
    // Column 5 of the battle's row marks the automatic battle with "*".
    EXPECT_EQ(window->list(3)->cell(window->list(3)->row_of(battle), 5), "*");
}

TEST_P(PlotFightDlgTest, TheLaterSlotOfTheSameGeneralWins) {
    edit_battle([](dialog& d) {
        const auto& first = CPlotFight::slot_ids[0];
        const auto& third = CPlotFight::slot_ids[2];
        // The third slot now holds Zhang too, so both slots write the same general and the third
        // one must win.
        choose(d, third.general, zhang);
        type(d, first.attack, "66");
        type(d, third.attack, "77");
        choose(d, first.state, 0xC0);
        choose(d, third.state, 0xE0);
        if (d.item(first.behead)->isEnabled()) {
            d.click(first.behead);  // the third slot's box stays clear
            choose(d, CPlotFight::IDC_FORMATION, 4);
        }
        d.click(framework::IDOK);
    });
    // The third slot's attack and state overwrite the first slot's 66 and 0xC0, both in the
    // document and in the record bytes.
    EXPECT_EQ((*window->document().heroes)[zhang].attack, 77);
    EXPECT_EQ(byte(record_of(zhang) + 9), 77);
    EXPECT_EQ(byte(post_battle_base + zhang), 0xE0);
    EXPECT_EQ(byte(0x6AD90 + 5 * battle + 2), zhang);
    if (vexal()) {
        // The first slot's behead tick is lost to the third slot's clear box for the same general.
        EXPECT_EQ(byte(behead_base + zhang), 0xFF);
        // General 12 left the battle: his mark stays, as nothing unticked it.
        EXPECT_EQ(byte(behead_base + 0x12), battle);
        EXPECT_EQ(byte(formation_base + battle), 4);
        // Only battle 3's formation byte changed; the next battle's stays 0.
        EXPECT_EQ(byte(formation_base + battle + 1), 0);
    }
}

TEST_P(PlotFightDlgTest, OkWithAChangedGeneralSavesTheTableAndModelsAndRewritesTheRow) {
    const std::size_t record = record_of(cao);
    edit_battle([](dialog& d) {
        type(d, CPlotFight::slot_ids[1].attack, "201");
        d.click(framework::IDOK);
    });
    EXPECT_EQ(byte(record + 9), 201);
    // The sprite models, planted at pointer 0 inside the records, moved up
    // behind them.
    EXPECT_EQ(rom().split_word(sprite_pointer_low, sprite_pointer_low + 0x70), planted_.end_pointer);
    framework::report_list* list = window->list(3);
    const QString z = QStringLiteral("张飞"), c = QStringLiteral("曹操");
    EXPECT_EQ(list->cell(list->row_of(battle), 1), z + " " + c + "    ");
    // The terrain column names code 0x12.
    EXPECT_EQ(list->cell(list->row_of(battle), 2), QStringLiteral("洞窟(橙)"));
    EXPECT_EQ(list->cell(list->row_of(4), 1), z + "  " + c + "  " + z + "  " + c + "  " + z + "  ");
}

TEST_P(PlotFightDlgTest, AChangedGeneralThatWouldNotFitIsRefused) {
    // Records packed so close to the bank's end that the models cannot follow.
    const std::uint16_t size = static_cast<std::uint16_t>(planted_.end_pointer - 0xA100);
    open_story(story_image(static_cast<std::uint16_t>(0xC000 - size - 100)));
    const auto before = rom().data;
    ui.expect_message(QString::fromUtf8("武将数据空间不足，不能保存"));
    edit_battle([](dialog& d) {
        type(d, CPlotFight::slot_ids[0].defence, "3");
        d.click(framework::IDOK);
        EXPECT_FALSE(d.ended());
        // Changing nothing of a general still applies.
        type(d, CPlotFight::slot_ids[0].defence, QString::number(fixed_of(zhang)[10]).toUtf8().constData());
        d.click(CPlotFight::IDC_DEATH);
        d.click(framework::IDOK);
        EXPECT_TRUE(d.ended());
    });
    // The death box adds battle 3 to the list that starts at 0x527FD.
    EXPECT_EQ(byte(0x527FD), battle);
    // Neither the refused save nor the later one grew the image.
    EXPECT_EQ(rom().data.size(), before.size());
}

} // namespace
