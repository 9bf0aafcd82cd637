/*
 * Drives the main editor window with no real user, against images built in a temporary folder, and
 * checks what it shows and what it writes to disk. Each fixture test gets the char tables and a
 * plain image from SetUp and a window from open_window. It then opens the image either through
 * run_command with a scripted file-open answer or directly with open_image. zt::scripted_services
 * stands in for every dialog and message box: answers and expected messages are queued before the
 * command that raises them, and an unexpected prompt fails the test. The last tests check
 * thumbnail building and the menu table without opening an image.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <algorithm>

#include "core/master_palette.h"
#include "framework/colors.h"
#include "framework/report_list.h"
#include "mainwnd/main_commands.h"
#include "mainwnd/main_menu.h"
#include "mainwnd/zorvan_dlg.h"
#include "records/critical_hero_list.h"
#include "scripted_services.h"
#include "support/char_tables.h"
#include "support/goods_records.h"
#include "support/hero_records.h"
#include "support/image_builder.h"

namespace {

using framework::IDNO;
using framework::IDYES;

// Turns a filesystem path into the QString that open_image and the scripted answers take, going
// through path::string().
QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A temporary working folder with tables and a plain image whose generals
// 0, 1 and 2 are 张飞, 张辽 and 关羽.
struct main_window_fixture : ::testing::Test {
    // Declared before image, so image can be computed from it when the fixture is constructed.
    zt::temp_dir dir;
    std::filesystem::path image = dir / "game.nes";

    void SetUp() override {
        // The tables are written before any window is built; open_window hands the same config
        // folder to CZorvanDlg.
        zt::write_char_tables(dir / "config");
        write_image(image);
    }
    // Builds an image of size bytes, every byte 0xFF except the planted hero and goods tables; the
    // size is a parameter so a test can sit just under or just over the size that brings the
    // edition question.
    void write_image(const std::filesystem::path& p, std::size_t size = zt::plain_image_size) {
        zt::image_builder b(size, 0xFF);
        zt::hero_table_plan plan;
        plan.names = {{0, {0xB0, 0x10, 0x11}}, {1, {0xB0, 0x10, 0x12}}, {2, {0xB0, 0x13, 0x14}}};
        zt::plant_hero_table(b, plan);
        zt::goods_table_plan goods;
        goods.names = zt::sample_goods_names();
        zt::plant_goods_table(b, goods);
        b.write(p);
    }
    // Returns a window that has run init_for_test but holds no image; each test opens its own.
    std::unique_ptr<CZorvanDlg> open_window() {
        auto w = std::make_unique<CZorvanDlg>(nullptr, dir / "config");
        w->init_for_test();
        return w;
    }
};

TEST_F(main_window_fixture, OpensAnImageAndFillsTheGeneralsList) {
    zt::scripted_services ui;
    auto w = open_window();
    EXPECT_EQ(w->windowTitle(), "Zorvan");
    ui.answer_open(q(image));
    w->run_command(ID_FILE_OPEN);
    // The last recorded filter is the one the open dialog was given.
    EXPECT_EQ(ui.file_filters().back(), "ROM File(*.nes)|*.nes||");
    EXPECT_EQ(w->windowTitle(), "game.nes");

    // List 0 holds one row per general index 0 to 255: column 0 is the two-digit hex index and
    // column 1 the name, and key gives the index behind a row.
    auto* generals = w->list(0);
    ASSERT_EQ(generals->row_count(), 256);
    EXPECT_EQ(generals->cell(0, 0), "00");
    EXPECT_EQ(generals->cell(0, 1), "张飞");
    EXPECT_EQ(generals->cell(2, 1), "关羽");
    EXPECT_EQ(generals->cell(0xFF, 0), "FF");
    EXPECT_EQ(generals->key(2), 2);
    const nes::hero_t& g1 = (*w->document().heroes)[1];
    // Columns 2 and 5 are compared with the decoded record rather than constants, so the check
    // follows whatever the hero table plan planted.
    EXPECT_EQ(generals->cell(1, 2), QString::number(g1.force));
    EXPECT_EQ(generals->cell(1, 5), QString::number(g1.chapter));
}

TEST_F(main_window_fixture, OpeningAPlainImageInstallsTheCriticalHitRoutine) {
    zt::scripted_services ui;
    auto w = open_window();
    // Opening a plain image that lacks the routine patches it in memory, which is why the document
    // already counts as changed.
    ASSERT_TRUE(w->open_image(q(image)));
    for (int row = 0; row < 256; ++row) EXPECT_FALSE(w->list(0)->cell(row, 1).endsWith('*')) << row;
    const auto& data = w->document().rom->data;
    EXPECT_TRUE(std::equal(nes::critical_hero_list_t::routine.begin(), nes::critical_hero_list_t::routine.end(),
                           data.begin() + nes::critical_hero_list_t::routine_at));
    EXPECT_FALSE(w->document().is_unchanged());
    // Answering no to the save question must close the window without writing the patch to the
    // file.
    ui.answer_yes_no(IDNO, "已有修改，是否保存?");
    w->run_command(ID_FILE_EXIT);
    // Lets queued events run before ended() is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->ended());
    EXPECT_NE(zt::read_file(image)[nes::critical_hero_list_t::routine_at], 0x21) << "not saved";
}

TEST_F(main_window_fixture, CriticalHitGeneralsAreMarkedInTheGeneralsList) {
    zt::scripted_services ui;
    // The routine and the slots are written into the file itself, so the document opens unchanged;
    // all 15 slots are emptied with 0xFF and then two of them name generals 2 and 0x30.
    auto bytes = zt::read_file(image);
    std::ranges::copy(nes::critical_hero_list_t::routine, bytes.begin() + nes::critical_hero_list_t::routine_at);
    std::fill_n(bytes.begin() + nes::critical_hero_list_t::plain_slots_at, 15, 0xFF);
    bytes[nes::critical_hero_list_t::plain_slots_at + 1] = 0x02;
    bytes[nes::critical_hero_list_t::plain_slots_at + 9] = 0x30;
    // The builder is rebuilt around the edited bytes so its write can be reused.
    zt::image_builder b(bytes.size());
    b.bytes() = bytes;
    b.write(image);

    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    EXPECT_TRUE(w->document().is_unchanged());
    for (int row = 0; row < 256; ++row)
        EXPECT_EQ(w->list(0)->cell(row, 1).endsWith('*'), row == 2 || row == 0x30) << row;
    EXPECT_EQ(w->list(0)->cell(2, 1), "关羽*");
    // The search still finds the name without its mark.
    w->item<QLineEdit>(CZorvanDlg::IDC_SEARCH)->setText("关羽");
    EXPECT_EQ(w->list(0)->selected_key(), 2);
}

TEST_F(main_window_fixture, AsksForTheExtendedEditionOnlyAboveThePlainSize) {
    zt::scripted_services ui;
    auto w = open_window();
    // 665600 bytes gets no edition question; one byte more, below, gets one.
    write_image(dir / "small.nes", 665600);
    ui.answer_open(q(dir / "small.nes"));
    w->run_command(ID_FILE_OPEN);  // no question: the script would fail on one
    EXPECT_FALSE(w->document().rom->is_vexal());

    write_image(dir / "big.nes", 665601);
    ui.answer_open(q(dir / "big.nes"));
    // Answering no keeps the plain edition while the large image still opens.
    ui.answer_yes_no(IDNO, "是否为Vexal系列");
    w->run_command(ID_FILE_OPEN);
    EXPECT_EQ(w->document().rom->file_name(), "big.nes");
    EXPECT_FALSE(w->document().rom->is_vexal());
}

TEST_F(main_window_fixture, AFailedOpenKeepsTheRowsAndTheTitle) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // Kept to prove that a failed open leaves the old document in place instead of replacing it.
    const nes::rom_t* first = w->document().rom.get();
    ui.answer_open(q(dir / "missing.nes"));
    // A missing file gets a message built from its path, under the same caption as the size
    // refusal below.
    ui.expect_message(QString::fromStdString("open nes file [" + (dir / "missing.nes").string() + "] error"),
                      "严重错误");
    w->run_command(ID_FILE_OPEN);
    EXPECT_EQ(w->windowTitle(), "game.nes");
    EXPECT_EQ(w->list(0)->row_count(), 256);
    EXPECT_EQ(w->document().rom.get(), first);

    // Too short for the tables read at open: refused with our own message.
    zt::image_builder(0x1000).write(dir / "tiny.nes");
    ui.answer_open(q(dir / "tiny.nes"));
    ui.expect_message("文件太小，不是有效的ROM，不能打开", "严重错误");
    w->run_command(ID_FILE_OPEN);
    EXPECT_EQ(w->document().rom.get(), first);
}

TEST_F(main_window_fixture, ASecondOpenReturnsToTheGeneralsTab) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // Any tab other than 0 will do; the second open must switch back.
    w->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(3);
    EXPECT_EQ(w->current_tab(), 3);
    ASSERT_TRUE(w->open_image(q(image)));
    EXPECT_EQ(w->current_tab(), 0);
    EXPECT_EQ(w->list(0)->row_count(), 256);
}

TEST_F(main_window_fixture, SearchSelectsByNumberAndByNameWithF3) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    auto* search = w->item<QLineEdit>(CZorvanDlg::IDC_SEARCH);
    // Text that reads as hex selects by index, so 1A selects general 0x1A.
    search->setText("1A");
    EXPECT_EQ(w->list(0)->selected_key(), 0x1A);

    // Other text is matched against names: the first match is selected, and each FindNext (the F3
    // handler) moves to the next match.
    search->setText("张");
    EXPECT_EQ(w->list(0)->selected_key(), 0);
    w->FindNext();
    EXPECT_EQ(w->list(0)->selected_key(), 1);
    w->FindNext();  // after the last match F3 does nothing
    EXPECT_EQ(w->list(0)->selected_key(), 1);
}

TEST_F(main_window_fixture, TheItemsTabListsAndSearchesTheItems) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // The items table is built only when the items tab is first shown.
    EXPECT_EQ(w->document().goods, nullptr);
    w->item<QTabBar>(CZorvanDlg::IDC_TAB)->setCurrentIndex(1);
    ASSERT_NE(w->document().goods, nullptr);
    auto* items = w->list(1);
    // The items list has 128 rows with the same hex-index column as the generals list.
    ASSERT_EQ(items->row_count(), 128);
    EXPECT_EQ(items->cell(0, 0), "00");
    EXPECT_EQ(items->cell(0, 1), "张飞");
    EXPECT_EQ(items->cell(3, 1), "");
    EXPECT_EQ(items->cell(0x7F, 0), "7F");
    // Kinds 0x80 and 0x88, powers and prices, as the sample table plants them.
    EXPECT_EQ(items->cell(8, 2), "甲");
    EXPECT_EQ(items->cell(11, 2), "附加属性");
    EXPECT_EQ(items->cell(11, 3), QString::number(zt::sample_goods_power(11)));
    EXPECT_EQ(items->cell(11, 4), QString::number(zt::sample_goods_price(11)));
    EXPECT_EQ(items->cell(100, 3), "0");

    auto* search = w->item<QLineEdit>(CZorvanDlg::IDC_SEARCH);
    search->setText("1A");
    EXPECT_EQ(items->selected_key(), 0x1A);
    search->setText("FF");  // no such row: nothing stays selected
    EXPECT_EQ(items->selected_row(), -1);
    search->setText("关羽");  // item 5 (a page-0 code before it), then none
    EXPECT_EQ(items->selected_key(), 5);
    search->setText("飞");
    EXPECT_EQ(items->selected_key(), 0);
    w->FindNext();  // item 1 is 飞 alone
    EXPECT_EQ(items->selected_key(), 1);
    EXPECT_EQ(w->list(0)->selected_row(), -1) << "the generals list is left alone";
}

// Typed key by key, as the user types: the keyboard stays in the box, so the
// second key extends the number instead of reaching the list's type-ahead.
TEST_F(main_window_fixture, TypingInTheSearchBoxKeepsTheKeyboardThere) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    auto* search = w->item<QLineEdit>(CZorvanDlg::IDC_SEARCH);
    search->setFocus();
    for (QChar c : QStringLiteral("1A")) {
        QWidget* target = w->focusWidget();
        ASSERT_NE(target, nullptr);
        // Each key goes to whichever widget has focus at that moment, as real typing would, so a
        // focus move after the first key would send the second key elsewhere.
        QKeyEvent down(QEvent::KeyPress, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &down);
        QKeyEvent up(QEvent::KeyRelease, c.unicode(), Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &up);
        EXPECT_EQ(w->focusWidget(), search) << "after " << QString(c).toStdString();
    }
    EXPECT_EQ(search->text(), QStringLiteral("1A"));
    EXPECT_EQ(w->list(0)->selected_key(), 0x1A);

    w->FindNext();  // F3 keeps its rule: the list takes the keyboard
    EXPECT_EQ(w->focusWidget(), w->list(0));
}

TEST_F(main_window_fixture, ClosingWithChangesAsksAndSaves) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // One changed byte makes the document dirty, so the close asks.
    w->document().rom->set_byte(0x100, 0x42);
    ui.answer_yes_no(IDYES, "已有修改，是否保存?");
    ui.expect_message("保存成功");
    w->run_command(ID_FILE_EXIT);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->ended());
    EXPECT_EQ(zt::read_file(image)[0x100], 0x42);
    // Saving also creates config/game/b0.dat beside the image's own write.
    EXPECT_TRUE(std::filesystem::exists(dir / "config" / "game" / "b0.dat"));
}

TEST_F(main_window_fixture, AFailedSaveAtCloseKeepsTheWindowOpen) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    w->document().rom->set_byte(0x100, 0x42);
    // A folder in the image's place makes writing the file fail.
    std::filesystem::remove(image);
    std::filesystem::create_directory(image);  // the file cannot be written now
    ui.answer_yes_no(IDYES, "已有修改，是否保存?");
    ui.expect_message("保存失败");
    w->OnFileExit();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->ended());

    // Save As works, leaves the document bound to its file and counts it saved.
    ui.answer_save(q(dir / "copy.nes"));
    ui.expect_message("保存成功");
    w->run_command(ID_FILE_SAVE_AS);
    // The save dialog was given nes as its default suffix.
    EXPECT_EQ(ui.default_suffixes().back(), "nes");
    EXPECT_EQ(zt::read_file(dir / "copy.nes")[0x100], 0x42);
    EXPECT_TRUE(w->document().is_unchanged());
    // The document stays bound to the original path, not to copy.nes.
    EXPECT_EQ(w->document().rom->path, image);
}

TEST_F(main_window_fixture, CommandsWithoutAnImageDoNothing) {
    zt::scripted_services ui;  // any message or dialog would fail the test
    auto w = open_window();
    // Every command flagged needs_image, then Save and Save As, runs with no image open; none may
    // open a dialog or message.
    for (const auto& c : main_commands()) {
        if (!c.needs_image) continue;
        w->run_command(c.id);
    }
    for (int id : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) w->run_command(id);
    EXPECT_TRUE(ui.dialogs_run().empty());
    EXPECT_FALSE(w->document().has_image());
}

TEST_F(main_window_fixture, ExtendedOnlyCommandsRefuseOnAPlainImage) {
    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // Each command id is paired with the refusal it must show under the window's own caption.
    struct { int id; const char* message; } cases[] = {
        {32815, "非Vexal系ROM不能配置"}, {32816, "非Vexal系ROM不能配置"}, {32891, "非Vexal系ROM不能配置"},
        {32854, "该版本不能扩展"},       {32855, "该版本不能扩展"},       {32881, "非Vexal系列不能设置"}};
    for (auto c : cases) {
        ui.expect_message(c.message, "Zorvan");
        w->run_command(c.id);
    }
    // The refusal comes before any table is built.
    EXPECT_EQ(w->document().goods, nullptr);
    // Commands without a handler do nothing, with an image too.
    for (int id : {32822, 32823, 32784}) w->run_command(id);
    EXPECT_TRUE(ui.dialogs_run().empty());
}

TEST_F(main_window_fixture, HelpAboutAndDefaultFontOpenWithoutAnImage) {
    zt::scripted_services ui;
    // Moves the working directory into the temporary folder until the test ends.
    zt::scoped_cwd cwd(dir.path());
    auto w = open_window();
    // Each template is cancelled as soon as it opens, so the commands return; dialogs_run records
    // templates in opening order.
    for (int templ : {274, 100, 288}) ui.on_dialog(templ, [](framework::dialog& d) { d.EndDialog(framework::IDCANCEL); });
    for (int id : {32777, 32778, 32835}) w->run_command(id);
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{274, 100, 288}));
}

TEST_F(main_window_fixture, ExtensionCommandsOpenTheirModeOnAnExtendedEdition) {
    zt::scripted_services ui;
    auto w = open_window();
    // An image of vexal_image_size with a yes to the edition question opens as the extended
    // edition.
    write_image(dir / "ext.nes", zt::vexal_image_size);
    ui.answer_yes_no(IDYES, "是否为Vexal系列");
    ASSERT_TRUE(w->open_image(q(dir / "ext.nes")));
    ASSERT_TRUE(w->document().rom->is_vexal());
    QStringList titles;
    // One handler is registered per expected opening of template 317; each takes the dialog's
    // title and cancels.
    for (int i = 0; i < 2; ++i)
        ui.on_dialog(317, [&titles](framework::dialog& d) {
            titles << d.windowTitle();
            d.EndDialog(framework::IDCANCEL);
        });
    w->run_command(32854);
    w->run_command(32855);
    EXPECT_EQ(titles, (QStringList{"武器扩展", "地形扩展"}));
    // Cancelling both modes writes nothing to the image.
    EXPECT_TRUE(w->document().rom->is_unchanged());
}

TEST_F(main_window_fixture, EachGeneralRowShowsItsPortrait) {
    // General 0's portrait is strips 0-5 of bank 0, every pixel value 1.
    zt::image_builder b(zt::plain_image_size, 0xFF);
    zt::hero_table_plan plan;
    plan.fixed = [](int g) {
        auto f = zt::sample_hero_fixed(g);
        if (g == 0) {
            // Fields 14 to 19 of general 0's fixed record take strips 0 to 5, and fields 20 and 21
            // are zeroed.
            for (int i = 0; i < 6; ++i) f[14 + i] = static_cast<std::uint8_t>(i);
            f[20] = f[21] = 0;
        }
        return f;
    };
    zt::plant_hero_table(b, plan);
    for (std::size_t strip = 0; strip < 6; ++strip)
        for (std::size_t tile = 0; tile < 6; ++tile) b.fill(0x10 + strip * 96 + tile * 16 + 8, 8, 0x00);
    // The check below expects pixel value 1 to take colour index 0x16, the second of these four
    // bytes.
    b.poke(0x6BF4B, {0x0F, 0x16, 0x30, 0x21});
    b.write(image);

    zt::scripted_services ui;
    auto w = open_window();
    ASSERT_TRUE(w->open_image(q(image)));
    // Reads row's column-0 icon back as a 24 by 24 image.
    auto icon_of = [&](int row) {
        return w->list(0)->topLevelItem(row)->icon(0).pixmap(24, 24).toImage();
    };
    const QImage planted = icon_of(0);
    ASSERT_EQ(planted.size(), QSize(24, 24));
    EXPECT_EQ(planted.pixelColor(12, 12).rgb(), framework::to_qcolor(nes::index_color(0x16)).rgb());
    // General 1 keeps the unplanted portrait, so its centre colour must differ.
    EXPECT_NE(icon_of(1).pixelColor(12, 12).rgb(), planted.pixelColor(12, 12).rgb());
}

TEST(MainWindow, ThumbnailsAre24PixelsOnOpaqueBlack) {
    // A 48 by 48 index image: left half 0, right half 2.
    std::vector<std::uint8_t> pixels(48 * 48, 0);
    for (int y = 0; y < 48; ++y)
        for (int x = 24; x < 48; ++x) pixels[static_cast<std::size_t>(y * 48 + x)] = 2;
    const QColor colors[4] = {Qt::black, Qt::red, Qt::white, Qt::blue};
    // The thumbnail is half size; pixel (20,12) lies in the right half, so it takes colors[2] and
    // must be fully opaque.
    const QImage t = CZorvanDlg::MakeThumbnail(pixels, colors);
    EXPECT_EQ(t.size(), QSize(24, 24));
    EXPECT_EQ(t.pixelColor(2, 12), QColor(Qt::black));
    EXPECT_EQ(t.pixelColor(20, 12), QColor(Qt::white));
    EXPECT_EQ(t.pixelColor(20, 12).alpha(), 255);
}

TEST(MainMenu, HoldsEveryCommandOnceInDisplayOrder) {
    const auto& menu = main_menu();
    QStringList tops;
    for (const auto& m : menu) tops << m.text;
    EXPECT_EQ(tops.join(" "), "文件 地图 字库 NPC 事件 曲子 道具 策略 战斗 商店 宝物 其他 统计 帮助");
    std::vector<int> ids;
    // Walks the menu tree depth first, collecting every nonzero id at every level.
    std::function<void(const std::vector<framework::menu_entry>&)> walk = [&](const auto& entries) {
        for (const auto& e : entries) {
            if (e.id) ids.push_back(e.id);
            walk(e.children);
        }
    };
    walk(menu);
    // 61 ids in all, none repeated.
    EXPECT_EQ(ids.size(), 61u);
    std::set<int> unique(ids.begin(), ids.end());
    EXPECT_EQ(unique.size(), ids.size());
    // Every command but the four file commands has its row in the command table.
    EXPECT_EQ(main_commands().size(), 57u);
    for (const auto& c : main_commands()) EXPECT_TRUE(unique.count(c.id)) << c.id;
}

} // namespace
