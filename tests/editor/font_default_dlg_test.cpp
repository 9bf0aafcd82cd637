/*
 * Tests the default-font dialog, which chooses where new characters' glyphs come from: HZK16 files
 * in one of ten styles, or an installed Simplified Chinese system font at a size. Each test runs
 * in a temporary working folder with an empty config/, and the process-wide glyph source is reset
 * in SetUp and TearDown. The source radios and the font list change the global source at once,
 * while style and size change it only on OK. OK also writes four keys to config/config.dat and
 * keeps the keys it does not own. Stored values that are absent or out of range fall back to style
 * 9 and size 16.
 */
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "core/config_store.h"
#include "framework/code_combo.h"
#include "support/image_builder.h"
#include "text/font_default_dlg.h"
#include "text/pc_glyph_source.h"
#include "text/system_font.h"

namespace {

// A temporary working folder with an empty "config/", and a glyph source
// made fresh there for each test.
class FontDefaultDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // config/ must exist before store() writes its file there.
        std::filesystem::create_directory(dir / "config");
        // A fresh glyph source, so no test inherits another's choices.
        nes::reset_pc_glyph_source();
    }
    void TearDown() override { nes::reset_pc_glyph_source(); }

    void store(const std::string& text) { zt::write_text_file(dir / "config" / "config.dat", text); }
    // Reopens the file on each read, so it sees what the dialog has just written.
    std::string stored(const std::string& key) const { return nes::config_store_t(dir / "config" / "config.dat").get(key); }
    bool stored_has(const std::string& key) const {
        return nes::config_store_t(dir / "config" / "config.dat").contains(key);
    }

    static bool checked(FontDefaultDlg& d, int id) { return d.item<QRadioButton>(id)->isChecked(); }
    // Is true only when all ten style radios are enabled; a mix fails both this check and
    // styles_disabled.
    static bool styles_enabled(FontDefaultDlg& d) {
        for (int i = 0; i < FontDefaultDlg::style_count; ++i)
            if (!d.item(FontDefaultDlg::IDC_STYLE_FIRST + i)->isEnabled()) return false;
        return true;
    }
    static bool styles_disabled(FontDefaultDlg& d) {
        for (int i = 0; i < FontDefaultDlg::style_count; ++i)
            if (d.item(FontDefaultDlg::IDC_STYLE_FIRST + i)->isEnabled()) return false;
        return true;
    }
    // What the user's choice in a drop-down list does.
    static void pick(QComboBox* c, int index) {
        c->setCurrentIndex(index);
        emit c->activated(index);
    }

    zt::temp_dir dir;
    // Declared after dir, so the folder exists before it becomes the working directory and
    // relative paths like config/ resolve there.
    zt::scoped_cwd cwd{dir.path()};
};

// Installed families that cover GB2312, in the order the dialog lists them.
std::vector<std::string> families() {
    auto list = nes::list_gb2312_font_families();
    EXPECT_FALSE(list.empty()) << "no installed font covers Simplified Chinese";
    return list;
}

} // namespace

// With nothing stored the dialog shows the source in force: HZK16 files when
// the default style's file is there, else the system font, so that new
// characters never get blank glyphs from files that do not exist.
TEST_F(FontDefaultDlgTest, OpensWithDefaultsWhenNothingIsStored) {
    for (bool hzk_file : {false, true}) {
        SCOPED_TRACE(hzk_file ? "hzk16 present" : "no HZK16 file");
        // With a file named hzk16 in config/, HZK16 is the source in force.
        if (hzk_file) zt::write_text_file(dir / "config" / "hzk16", std::string(64, '\x55'));
        // Reset after the file is created so that the source sees it.
        nes::reset_pc_glyph_source();
        FontDefaultDlg d;
        EXPECT_EQ(d.template_id(), 288);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("字库默认字体"));
        d.init_for_test();

        EXPECT_EQ(checked(d, 1082), hzk_file);
        EXPECT_EQ(checked(d, 1083), !hzk_file);
        EXPECT_TRUE(checked(d, 1081));
        EXPECT_EQ(d.item<QRadioButton>(1081)->text(), QStringLiteral("默认"));
        for (int id = 1072; id < 1081; ++id) EXPECT_FALSE(checked(d, id)) << id;
        EXPECT_TRUE(hzk_file ? styles_enabled(d) : styles_disabled(d));
        EXPECT_EQ(d.item<QComboBox>(1008)->currentText(), QStringLiteral("16"));
        // The font list is usable only while the system font is the source.
        EXPECT_EQ(d.item(1009)->isEnabled(), !hzk_file);
        EXPECT_EQ(d.item<QComboBox>(1009)->currentIndex(), -1);  // the system keeps choosing

        auto& s = nes::pc_glyph_source();
        EXPECT_EQ(s.use_hzk, hzk_file);
        EXPECT_EQ(s.hzk_style, 9);
        EXPECT_EQ(s.font_size, 16);
        EXPECT_EQ(s.face_name, "");
        EXPECT_FALSE(stored_has("is_hzk"));  // only OK stores the choice
    }
}

TEST_F(FontDefaultDlgTest, ListsSizesAndChineseFontsInNameOrder) {
    FontDefaultDlg d;
    d.init_for_test();
    auto* sizes = d.item<QComboBox>(1008);
    ASSERT_EQ(sizes->count(), 7);
    // Sizes 10 to 16, one per item.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sizes->itemText(i), QString::number(10 + i));
    auto* fonts = d.item<QComboBox>(1009);
    const auto expected = families();
    ASSERT_EQ(fonts->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < fonts->count(); ++i)
        EXPECT_EQ(fonts->itemText(i).toStdString(), expected[static_cast<std::size_t>(i)]);
}

TEST_F(FontDefaultDlgTest, SourceRadiosAndFontListActAtOnceWithoutOk) {
    const auto list = families();
    ASSERT_FALSE(list.empty());
    {
        FontDefaultDlg d;
        d.init_for_test();
        // 1083 selects the system font and 1082 HZK16, and each takes effect without OK.
        d.click(1083);
        EXPECT_TRUE(d.item(1009)->isEnabled());
        EXPECT_TRUE(styles_disabled(d));
        EXPECT_FALSE(nes::pc_glyph_source().use_hzk);

        const int last = d.item<QComboBox>(1009)->count() - 1;
        pick(d.item<QComboBox>(1009), last);
        EXPECT_EQ(nes::pc_glyph_source().face_name, list.back());

        d.click(1082);
        EXPECT_FALSE(d.item(1009)->isEnabled());
        EXPECT_TRUE(styles_enabled(d));
        EXPECT_TRUE(nes::pc_glyph_source().use_hzk);
        d.click(1083);
        d.reject();  // closed without OK
        EXPECT_TRUE(d.ended());
    }
    // Changes made before reject stay in the global source, but nothing is stored.
    EXPECT_FALSE(nes::pc_glyph_source().use_hzk);
    EXPECT_EQ(nes::pc_glyph_source().face_name, list.back());
    EXPECT_FALSE(stored_has("is_hzk"));
    EXPECT_FALSE(stored_has("windows_font"));
}

TEST_F(FontDefaultDlgTest, OkStoresTheFourSettingsAndSetsStyleAndSize) {
    const auto list = families();
    ASSERT_FALSE(list.empty());
    store("other:kept\n");
    FontDefaultDlg d;
    d.init_for_test();
    d.click(1082);  // with no HZK16 file the system font is in force
    d.click(1074);  // 黑体
    d.click(1083);
    auto* sizes = d.item<framework::code_combo>(1008);
    pick(sizes, sizes->findText(QStringLiteral("12")));
    pick(d.item<QComboBox>(1009), 0);
    EXPECT_EQ(nes::pc_glyph_source().hzk_style, 9);  // style and size wait for OK
    EXPECT_EQ(nes::pc_glyph_source().font_size, 16);
    // 1 is the OK button.
    d.click(1);

    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.modal_result(), framework::IDOK);
    EXPECT_EQ(stored("is_hzk"), "0");
    // Style radios 1072-1081 stand for styles 0-9, so 1074 is stored as 2.
    EXPECT_EQ(stored("hzk_font"), "2");
    EXPECT_EQ(stored("font_size"), "12");
    EXPECT_EQ(stored("windows_font"), list.front());
    // A key the dialog does not own survives the rewrite.
    EXPECT_EQ(stored("other"), "kept");
    auto& s = nes::pc_glyph_source();
    EXPECT_FALSE(s.use_hzk);
    EXPECT_EQ(s.hzk_style, 2);
    EXPECT_EQ(s.font_size, 12);
    EXPECT_EQ(s.face_name, list.front());
}

TEST_F(FontDefaultDlgTest, OkKeepsTheFontListTextWhileHzkIsTheSource) {
    const auto list = families();
    ASSERT_FALSE(list.empty());
    store("is_hzk:1\nwindows_font:" + list.back() + "\n");
    FontDefaultDlg d;
    d.init_for_test();
    EXPECT_FALSE(d.item(1009)->isEnabled());
    d.click(1);
    EXPECT_EQ(stored("is_hzk"), "1");
    EXPECT_EQ(stored("hzk_font"), "9");
    EXPECT_EQ(stored("font_size"), "16");
    // With HZK16 in force, the disabled font list's text is still stored as it was loaded.
    EXPECT_EQ(stored("windows_font"), list.back());
}

TEST_F(FontDefaultDlgTest, StoredSettingsShowAndBadValuesFallBack) {
    struct case_t {
        const char* file;
        int source_radio;
        int style_radio;
        const char* size;
    };
    const case_t cases[] = {
        {"is_hzk:0\nhzk_font:3\nfont_size:12\n", 1083, 1075, "12"},
        {"is_hzk:1\nhzk_font:0\nfont_size:10\n", 1082, 1072, "10"},
        {"is_hzk:2\nhzk_font:42\nfont_size:0\n", 1083, 1081, "16"},
        {"is_hzk:x\nhzk_font:-1\nfont_size:300\n", 1083, 1081, "16"},  // no HZK16 file here
        {"hzk_font:abc\nfont_size:17\n", 1083, 1081, "16"},
    };
    // Only is_hzk 0 or 1 is honoured, so 2, x or an absent key fall to the file check, which fails
    // here. Styles outside 0-9 give 9 (radio 1081), and sizes outside 10-16 give 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        store(c.file);
        nes::reset_pc_glyph_source();
        FontDefaultDlg d;
        d.init_for_test();
        EXPECT_TRUE(checked(d, c.source_radio));
        EXPECT_TRUE(checked(d, c.style_radio));
        EXPECT_EQ(d.item<QComboBox>(1008)->currentText(), QString::fromUtf8(c.size));
        const bool hzk = c.source_radio == 1082;
        EXPECT_EQ(d.item(1009)->isEnabled(), !hzk);
        EXPECT_EQ(hzk ? styles_enabled(d) : styles_disabled(d), true);
        auto& s = nes::pc_glyph_source();
        EXPECT_EQ(s.use_hzk, hzk);
        // Style radio ids run from 1072 upward, one per style.
        EXPECT_EQ(s.hzk_style, c.style_radio - 1072);
        EXPECT_EQ(QString::number(s.font_size), QString::fromUtf8(c.size));
        // Each case's dialog is ended before the next case stores its file.
        d.reject();
    }
}

TEST_F(FontDefaultDlgTest, StoredFaceNameSelectsTheFirstFamilyItBegins) {
    const auto list = families();
    ASSERT_FALSE(list.empty());
    // A three-character prefix of the first family.
    const std::string prefix = list.front().substr(0, 3);
    store("is_hzk:0\nwindows_font:" + prefix + "\n");
    FontDefaultDlg d;
    d.init_for_test();
    // The first family that starts with the stored prefix is selected.
    EXPECT_EQ(d.item<QComboBox>(1009)->currentText().toStdString(), list.front());
    EXPECT_EQ(nes::pc_glyph_source().face_name, list.front());
}

TEST_F(FontDefaultDlgTest, AFamilyNoLongerInstalledSelectsNothing) {
    store("is_hzk:0\nwindows_font:No Such Family\n");
    FontDefaultDlg d;
    d.init_for_test();
    EXPECT_EQ(d.item<QComboBox>(1009)->currentIndex(), -1);
    // A family that is not installed is still handed to the source as it was stored.
    EXPECT_EQ(nes::pc_glyph_source().face_name, "No Such Family");
}

// Every control is inside the dialog and none covers another; the picture
// is kept for a look at the layout.
TEST_F(FontDefaultDlgTest, ControlsLieApartInsideTheDialog) {
    const auto list = families();
    ASSERT_FALSE(list.empty());
    store("is_hzk:0\nhzk_font:2\nfont_size:14\nwindows_font:" + list.front() + "\n");
    FontDefaultDlg d;
    d.init_for_test();
    d.adjustSize();
    // OK, both lists, both source radios and all ten style radios.
    std::vector<int> ids = {1, 1008, 1009, 1082, 1083};
    for (int id = 1072; id <= 1081; ++id) ids.push_back(id);
    std::vector<QRect> rects;
    for (int id : ids) {
        QWidget* w = d.item(id);
        const QRect r(w->mapTo(&d, QPoint(0, 0)), w->size());
        EXPECT_TRUE(d.rect().contains(r)) << id;
        // Each rectangle is checked against every earlier one, so any overlapping pair fails.
        for (std::size_t i = 0; i < rects.size(); ++i) EXPECT_FALSE(r.intersects(rects[i])) << id << " and " << ids[i];
        rects.push_back(r);
    }
    const QImage shot = d.grab().toImage();
    EXPECT_FALSE(shot.isNull());
    shot.save(QStringLiteral("/tmp/font_default_dlg.png"));
}
