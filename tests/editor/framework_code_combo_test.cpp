#include <QAbstractItemView>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>
#include <memory>
#include <QKeyEvent>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "framework/code_combo.h"
#include "test_input.h"

namespace {
QString name_of(int code) {
    static const char* names[] = {"平地", "森林", "山地", "森林"};  // names repeat
    return QString::fromUtf8(names[code]);
}
} // namespace

TEST(framework_code_combo, fills_in_code_order_and_selects_by_data_silently) {
    framework::code_combo c;
    int picks = 0, changes = 0;
    QObject::connect(&c, &framework::code_combo::picked, [&] { ++picks; });
    QObject::connect(&c, &QComboBox::currentIndexChanged, [&] { ++changes; });
    c.fill(0, 3, name_of);
    c.fill_codes(0x10, 0x11);
    c.add_codes({{0x30, QStringLiteral("1")}, {0x21, QStringLiteral("2")}});
    ASSERT_EQ(c.count(), 8);
    EXPECT_EQ(c.currentIndex(), -1);  // filling chooses nothing
    EXPECT_EQ(c.itemText(0), QStringLiteral("00 平地"));
    EXPECT_EQ(c.itemText(3), QStringLiteral("03 森林"));
    EXPECT_EQ(c.itemText(5), QStringLiteral("11"));
    EXPECT_EQ(c.itemData(5).toInt(), 0x11);
    EXPECT_EQ(c.itemText(7), QStringLiteral("21 2"));  // in the order given
    EXPECT_EQ(c.itemData(7).toInt(), 0x21);
    EXPECT_TRUE(c.select_code(3));  // the second "森林", not the first
    EXPECT_EQ(c.currentIndex(), 3);
    EXPECT_EQ(c.code(), 3);
    EXPECT_FALSE(c.select_code(0x40));
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.code(), -1);
    EXPECT_EQ(picks, 0);
    EXPECT_EQ(changes, 0);
}

// Codes are whole bytes: 45 is C5 without its high bit, so a code cut to
// seven bits would be taken for it, and a selection of either would find the other.
TEST(framework_code_combo, named_codes_from_80_up_keep_their_whole_byte) {
    const struct {
        int code;
        const char* name;
        const char* text;
    } cases[] = {
        {0x80, "张飞", "80 张飞"},
        {0xC5, "关羽", "C5 关羽"},
        {0x45, "赵云", "45 赵云"},
        {0xFF, "马超", "FF 马超"},
    };
    framework::code_combo c;
    std::vector<framework::code_combo::named_code_t> codes;
    for (const auto& t : cases) codes.push_back({t.code, QString::fromUtf8(t.name)});
    c.add_codes(codes);
    ASSERT_EQ(c.count(), int(std::size(cases)));
    for (int i = 0; i < c.count(); ++i) {
        const auto& t = cases[i];
        SCOPED_TRACE(t.text);
        EXPECT_EQ(c.itemText(i), QString::fromUtf8(t.text));
        EXPECT_EQ(c.itemData(i).toInt(), t.code);
        EXPECT_TRUE(c.select_code(t.code));
        EXPECT_EQ(c.currentIndex(), i);
        EXPECT_EQ(c.code(), t.code);
        // Shown from nothing selected, the value finds its item, not a placeholder.
        c.select_code(-1);
        c.show_value(t.code);
        EXPECT_EQ(c.currentIndex(), i);
        EXPECT_FALSE(c.placeholder_selected());
        EXPECT_EQ(c.count(), int(std::size(cases)));
    }
}

TEST(framework_code_combo, fills_from_a_name_table_in_code_order) {
    const std::map<std::uint8_t, std::wstring> plot_types = {{0x0E, L"计谋"}, {0x00, L"火计"}, {0x03, L"恢复"}};
    framework::code_combo named, bare;
    named.fill_table(plot_types);
    bare.fill_table(plot_types, false);
    ASSERT_EQ(named.count(), 3);
    EXPECT_EQ(named.itemText(0), QStringLiteral("00 火计"));
    EXPECT_EQ(named.itemText(2), QStringLiteral("0E 计谋"));
    EXPECT_EQ(named.itemData(2).toInt(), 0x0E);
    EXPECT_EQ(bare.itemText(1), QStringLiteral("03"));
}

TEST(framework_code_combo, an_unknown_value_shows_a_placeholder_until_the_user_picks) {
    framework::code_combo c;
    c.fill_codes(0, 0x0A);
    c.show_value(0x0C);
    EXPECT_EQ(c.currentText(), QStringLiteral("0C"));
    EXPECT_EQ(c.code(), 0x0C);  // kept as it is
    EXPECT_TRUE(c.placeholder_selected());
    // Showing a value that has an item drops the placeholder again.
    c.show_value(2);
    EXPECT_EQ(c.count(), 11);
    EXPECT_FALSE(c.placeholder_selected());
}

TEST(framework_code_combo, a_placeholder_is_written_in_the_base_of_its_list) {
    const struct {
        const char* list;
        std::function<void(framework::code_combo&)> fill;
        int value;
        const char* shown;
    } cases[] = {
        {"numbers", [](framework::code_combo& c) { c.fill_numbers(1, 99); }, 200, "200"},
        {"numbers, a value below them", [](framework::code_combo& c) { c.fill_numbers(1, 99); }, 0, "0"},
        {"codes", [](framework::code_combo& c) { c.fill_codes(0, 0x0A); }, 0xC8, "C8"},
        {"names", [](framework::code_combo& c) { c.fill(0, 3, name_of); }, 9, "09"},
        {"numbers emptied, then codes",
         [](framework::code_combo& c) {
             c.fill_numbers(0, 9);
             c.remove_all();
             c.fill_codes(0x10, 0x1F);
         },
         0x0C, "0C"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.list);
        framework::code_combo c;
        t.fill(c);
        c.show_value(t.value);
        EXPECT_TRUE(c.placeholder_selected());
        EXPECT_EQ(c.currentText(), QString::fromUtf8(t.shown));
        EXPECT_EQ(c.code(), t.value);  // kept as it is
    }
}

TEST(framework_code_combo, the_user_pick_reports_the_code) {
    framework::code_combo c;
    c.fill_codes(0x20, 0x2F);
    c.select_code(0x22);
    std::vector<int> picks;
    QObject::connect(&c, &framework::code_combo::picked, [&](int code) { picks.push_back(code); });
    zt::key(&c, Qt::Key_Down);  // the keyboard on the closed list picks too
    EXPECT_EQ(picks, std::vector<int>{0x23});
    EXPECT_EQ(c.code(), 0x23);
    EXPECT_TRUE(zt::pick(&c, 0x2E));
    EXPECT_EQ(picks, (std::vector<int>{0x23, 0x2E}));
}

TEST(framework_code_combo, a_long_name_keeps_the_usual_width_and_shows_whole_in_the_open_list) {
    const QString usual = QStringLiteral("01 张飞");
    const QString long_name = QStringLiteral("02 ") + QString(60, QChar(0x5F20));
    framework::code_combo short_only, with_long;
    short_only.add_item(usual, 1);
    with_long.add_item(usual, 1);
    with_long.add_item(long_name, 2);
    with_long.select_code(2);

    // A box of short names keeps the width of its names; a long one grows
    // no further than a usual name of twelve characters.
    framework::code_combo usual_width;
    usual_width.add_item(QStringLiteral("FF ") + QString(framework::code_combo::usual_characters, QChar(0x6C49)), 0);
    EXPECT_LT(short_only.sizeHint().width(), usual_width.sizeHint().width());
    EXPECT_EQ(with_long.sizeHint().width(), usual_width.sizeHint().width());
    EXPECT_EQ(with_long.minimumSizeHint().width(), usual_width.sizeHint().width());
    EXPECT_LT(with_long.sizeHint().width(), with_long.fontMetrics().horizontalAdvance(long_name));

    // Under a style whose lists are as wide as their box, too.
    std::unique_ptr<QStyle> narrow_lists(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(narrow_lists, nullptr);
    with_long.setStyle(narrow_lists.get());
    with_long.resize(with_long.sizeHint());
    with_long.show();
    with_long.showPopup();
    EXPECT_GE(with_long.view()->width(), with_long.fontMetrics().horizontalAdvance(long_name));
    with_long.hidePopup();
}

TEST(framework_code_combo, is_as_big_as_qt_makes_a_box_of_its_entries) {
    // Entries shorter than a usual one, so that the width is not held back.
    for (const char* style_name : {"Fusion", "Windows"}) {
        SCOPED_TRACE(style_name);
        std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(style_name)));
        ASSERT_NE(style, nullptr);
        framework::code_combo c;
        c.setStyle(style.get());
        // A box Qt sizes to the same entries, made afresh: Qt keeps the
        // minimum size it first works out.
        const auto same_as_qt = [&](const char* after) {
            QComboBox qt;
            qt.setSizeAdjustPolicy(QComboBox::AdjustToContents);
            qt.setStyle(style.get());
            qt.setFont(c.font());
            for (int i = 0; i < c.count(); ++i) qt.addItem(c.itemText(i));
            EXPECT_EQ(c.sizeHint(), qt.sizeHint()) << after;
            EXPECT_EQ(c.minimumSizeHint(), qt.minimumSizeHint()) << after;
        };
        same_as_qt("nothing");
        c.fill_codes(0, 0x0F);
        same_as_qt("codes");
        c.show_value(0x1FF);
        same_as_qt("a placeholder wider than the entries");
        c.select_code(2);
        same_as_qt("the placeholder dropped");
        c.fill(0, 3, name_of);
        c.add_code(0x20, QStringLiteral("关羽"));
        same_as_qt("names");
        c.setItemText(0, QStringLiteral("00 张飞关羽赵云"));
        same_as_qt("an entry renamed");
        QFont big = c.font();
        big.setPointSize(big.pointSize() * 2);
        c.setFont(big);
        same_as_qt("a bigger font");
        c.remove_all();
        same_as_qt("emptied");
    }
}

TEST(framework_code_combo, a_box_held_to_a_number_of_characters_sizes_as_qt_does) {
    // The map editor's narrow toolbar holds its map box to six characters.
    framework::code_combo c;
    QComboBox qt;
    qt.setFont(c.font());
    for (QComboBox* box : {static_cast<QComboBox*>(&c), &qt}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(6);
    }
    c.add_code(0x0D, QStringLiteral("一个比六个字长得多的地图名字"));
    qt.addItem(c.itemText(0));
    EXPECT_EQ(c.sizeHint(), qt.sizeHint());
    EXPECT_EQ(c.minimumSizeHint(), qt.minimumSizeHint());
    EXPECT_LT(c.minimumSizeHint().width(), c.fontMetrics().horizontalAdvance(c.itemText(0)));
}
