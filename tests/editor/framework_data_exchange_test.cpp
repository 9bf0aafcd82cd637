/*
 * Tests the dialog data exchange and the number text helpers. fields_dlg holds one member for each
 * exchange kind. init_for_test loads the members into the controls, and UpdateData(true) reads
 * them back in DoDataExchange order, stopping at the first refused field. Further tests check that
 * loading fires no change signals and that a combo value with no item stays as it is. They also
 * check that a field still showing its loaded text keeps its member, and that parsing and
 * formatting ignore the locale.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "framework/number_text.h"
#include "scripted_services.h"

namespace {

class fields_dlg : public framework::dialog {
public:
    fields_dlg() : dialog(133, QStringLiteral("武将信息")) {
        auto* box = new QVBoxLayout(this);
        for (int id : {1004, 1005, 1006, 1007, 1008}) box->addWidget(add_edit(id));
        box->addWidget(add_check(1035, QStringLiteral("三倍会心")));
        box->addWidget(add_radio(1072, QStringLiteral("Radio1")));
        box->addWidget(add_radio(1073, QStringLiteral("Radio1")));
        box->addWidget(add_combo(1016));
    }
    std::uint8_t force = 200;
    std::uint16_t price = 1000;
    int chapter = 3;
    double rate = 0.33;
    QString name = QStringLiteral("关羽");
    bool critical = true;
    int flag = 1;
    int palette = 5;

protected:
    // The order here sets how far an exchange gets: a refusal at 1004 leaves every later member,
    // 1008's name among them, untouched.
    void DoDataExchange(framework::data_exchange& dx) override {
        dx.byte(1004, force);
        dx.word(1005, price);
        dx.number(1006, chapter, 0, 6);
        dx.real(1007, rate, 2, 0, 1);
        dx.text(1008, name);
        dx.check(1035, critical);
        dx.radio({1072, 1073}, flag);
        dx.combo_data(1016, palette);
    }
};

} // namespace

TEST(framework_data_exchange, moves_every_kind_both_ways) {
    fields_dlg d;
    auto* palettes = d.item<framework::code_combo>(1016);
    // Items are added before init_for_test so the combo can select palette 5 on load.
    for (int v : {0, 5, 10, 15}) palettes->add_item(QString::number(v, 16).toUpper(), v);
    d.init_for_test();
    EXPECT_EQ(d.item<QLineEdit>(1004)->text(), QStringLiteral("200"));
    EXPECT_EQ(d.item<QLineEdit>(1005)->text(), QStringLiteral("1000"));
    EXPECT_EQ(d.item<QLineEdit>(1007)->text(), QStringLiteral("0.33"));
    EXPECT_EQ(d.item<QLineEdit>(1008)->text(), QStringLiteral("关羽"));
    EXPECT_TRUE(d.item<QCheckBox>(1035)->isChecked());
    EXPECT_TRUE(d.item<QRadioButton>(1073)->isChecked());
    EXPECT_EQ(palettes->currentText(), QStringLiteral("5"));

    // Surrounding spaces are accepted, so ' 255 ' reads as 255.
    d.item<QLineEdit>(1004)->setText(QStringLiteral(" 255 "));
    d.item<QLineEdit>(1005)->setText(QStringLiteral("65535"));
    d.item<QLineEdit>(1007)->setText(QStringLiteral("0.5"));
    d.item<QLineEdit>(1008)->setText(QStringLiteral("张飞"));
    d.item<QCheckBox>(1035)->setChecked(false);
    d.item<QRadioButton>(1072)->setChecked(true);
    palettes->setCurrentIndex(3);
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.force, 255);
    EXPECT_EQ(d.price, 65535);
    EXPECT_DOUBLE_EQ(d.rate, 0.5);
    EXPECT_EQ(d.name, QStringLiteral("张飞"));
    EXPECT_FALSE(d.critical);
    // Checking the first radio sets flag to its index 0 in {1072, 1073}. Flag 1 had checked 1073
    // on load.
    EXPECT_EQ(d.flag, 0);
    EXPECT_EQ(d.palette, 15);
}

TEST(framework_data_exchange, refuses_bad_numbers_with_the_range_message_and_keeps_the_old_value) {
    struct row {
        int id;
        const char* text;
        const char* message;
    };
    const row rows[] = {
        {1004, "256", "请输入一个介于 0 和 255 之间的整数。"},
        {1004, "-1", "请输入一个介于 0 和 255 之间的整数。"},
        {1004, "12a", "请输入一个介于 0 和 255 之间的整数。"},
        {1004, "", "请输入一个介于 0 和 255 之间的整数。"},
        {1005, "65536", "请输入一个介于 0 和 65535 之间的整数。"},
        {1006, "7", "请输入一个介于 0 和 6 之间的整数。"},
        {1007, "1,5", "请输入一个介于 0 和 1 之间的数。"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        zt::scripted_services ui;
        ui.expect_message(QString::fromUtf8(r.message), QStringLiteral("Zorvan"));
        fields_dlg d;
        d.init_for_test();
        d.item<QLineEdit>(r.id)->setText(QString::fromUtf8(r.text));
        // The name is typed after the refused field so the test can see that the exchange never
        // reached 1008.
        d.item<QLineEdit>(1008)->setText(QStringLiteral("张飞"));  // after the refused field
        EXPECT_FALSE(d.UpdateData(true));
        EXPECT_EQ(d.force, 200);
        EXPECT_EQ(d.price, 1000);
        EXPECT_EQ(d.chapter, 3);
        EXPECT_EQ(d.name, QStringLiteral("关羽"));  // the exchange stopped at the refusal
        // Focus is moved to the refused field.
        EXPECT_EQ(d.focusWidget(), d.item(r.id));
    }
}

TEST(framework_data_exchange, loading_fires_no_change_handler) {
    fields_dlg d;
    int changes = 0;
    QObject::connect(d.item<QLineEdit>(1004), &QLineEdit::textChanged, [&] { ++changes; });
    QObject::connect(d.item<QCheckBox>(1035), &QCheckBox::toggled, [&] { ++changes; });
    d.init_for_test();
    EXPECT_EQ(d.item<QLineEdit>(1004)->text(), QStringLiteral("200"));
    // Change handlers are connected before loading, and loading must trigger neither.
    EXPECT_EQ(changes, 0);
}

TEST(framework_data_exchange, a_value_no_combo_item_has_stays_unchanged) {
    fields_dlg d;
    d.palette = 7;
    auto* palettes = d.item<framework::code_combo>(1016);
    for (int v : {0, 5, 10, 15}) palettes->add_item(QString::number(v, 16).toUpper(), v);
    d.init_for_test();
    // 7 has no item, so a placeholder shows it as two hex digits, '07', and reading it back gives
    // 7 unchanged.
    EXPECT_EQ(palettes->currentText(), QStringLiteral("07"));
    EXPECT_TRUE(palettes->placeholder_selected());
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.palette, 7);
}

TEST(framework_number_text, parsing_and_formatting_ignore_the_locale) {
    const QLocale saved;
    // The German locale writes decimals with a comma, yet the helpers keep the dot: '1,5' and
    // '1.000' are refused.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(framework::format_real(0.333, 2), QStringLiteral("0.33"));
    for (auto [v, text] : {std::pair{384 / 256.0, "1.5"}, {767 / 256.0, "2.99609375"}, {3.0, "3"}, {0.0, "0"},
                           {1 / 256.0, "0.00390625"}})
        EXPECT_EQ(framework::format_real_trimmed(v, 8), QString::fromLatin1(text));
    EXPECT_EQ(framework::parse_real(QStringLiteral("1.5")), 1.5);
    EXPECT_FALSE(framework::parse_real(QStringLiteral("1,5")));
    EXPECT_EQ(framework::parse_integer(QStringLiteral("1000")), 1000);
    EXPECT_FALSE(framework::parse_integer(QStringLiteral("1.000")));
    QLocale::setDefault(saved);

    EXPECT_EQ(framework::parse_integer(QStringLiteral("+12")), 12);
    EXPECT_EQ(framework::parse_integer(QStringLiteral("1A"), 16), 0x1A);
    EXPECT_FALSE(framework::parse_integer(QStringLiteral("-")));
    // A number too large for the integer result is refused rather than wrapped.
    EXPECT_FALSE(framework::parse_integer(QStringLiteral("99999999999999999999999")));
    EXPECT_EQ(framework::parse_byte(QStringLiteral("255")), 255);
    for (const char* not_a_byte : {"256", "-1", "", "0x10"})
        EXPECT_FALSE(framework::parse_byte(QString::fromLatin1(not_a_byte))) << not_a_byte;
    EXPECT_EQ(framework::hex2(5), QStringLiteral("05"));
    EXPECT_EQ(framework::hex2_name(0x1F, QStringLiteral("火计")), QStringLiteral("1F 火计"));
}

TEST(framework_number_text, coordinates_read_back_as_scanf_reads_them) {
    const std::array<std::uint8_t, 4> c{0x1F, 0x0A, 0x50, 0x03};
    EXPECT_EQ(framework::format_coord(c), QStringLiteral("1F 0A 50 03"));
    EXPECT_EQ(framework::parse_coord(QStringLiteral("1F 0A 50 03")), c);
    EXPECT_EQ(framework::parse_coord(QStringLiteral("1f a 50 3")), c);
    // Each field is read as a wider hex number and only its low byte is kept, so 0x11F becomes
    // 0x1F.
    EXPECT_EQ(framework::parse_coord(QStringLiteral("11F 0A 50 03")), c);  // the low byte is kept
    EXPECT_FALSE(framework::parse_coord(QStringLiteral("1F 0A 50")));
    EXPECT_FALSE(framework::parse_coord(QStringLiteral("zz 0A 50 03")));
}

TEST(framework_data_exchange, a_live_handler_takes_one_field_with_the_range_check) {
    zt::scripted_services ui;
    fields_dlg d;
    d.init_for_test();
    d.item<QLineEdit>(1006)->setText(QStringLiteral("4"));
    // checked_number returns the field's value only when it lies in range. It leaves the members
    // alone, so force stays 200 after the refusal.
    EXPECT_EQ(d.checked_number(1006, 0, 6), 4);
    ui.expect_message(QStringLiteral("请输入一个介于 0 和 255 之间的整数。"));
    d.item<QLineEdit>(1004)->setText(QStringLiteral("300"));
    EXPECT_FALSE(d.checked_number(1004, 0, 255));
    EXPECT_EQ(d.force, 200);
}

TEST(framework_data_exchange, a_field_still_showing_its_loaded_text_keeps_its_member) {
    fields_dlg d;
    // 256/255 is about 1.0039, so reading the shown text back would lose the difference.
    d.rate = 256.0 / 255;  // shown as 1.00, which reads back as 1
    d.chapter = 9;         // out of the field's range, but nobody touched it
    d.init_for_test();
    EXPECT_EQ(d.item<QLineEdit>(1007)->text(), QStringLiteral("1.00"));
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.rate, 256.0 / 255);
    EXPECT_EQ(d.chapter, 9);
    // Typing the same text back counts as unchanged; any other text is read.
    d.item<QLineEdit>(1007)->setText(QStringLiteral("1.0"));
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.rate, 1.0);
}

TEST(framework_number_text, trimmed_fractions_show_binary_fractions_exactly) {
    EXPECT_EQ(framework::format_real_trimmed(1.0 / 256, 8), QStringLiteral("0.00390625"));
    EXPECT_EQ(framework::format_real_trimmed(2.5, 8), QStringLiteral("2.5"));
    // 255 + 255/256 needs all eight decimals, and the trimming drops none of them.
    EXPECT_EQ(framework::format_real_trimmed(255.99609375, 8), QStringLiteral("255.99609375"));
    EXPECT_EQ(framework::format_real_trimmed(3, 8), QStringLiteral("3"));
    EXPECT_EQ(framework::format_real_trimmed(0, 8), QStringLiteral("0"));
}
