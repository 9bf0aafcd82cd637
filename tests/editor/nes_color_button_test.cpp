/*
 * Checks the colour button over the 64-entry master palette. Setting an index from code updates
 * the swatch and the grid's checks without sending a signal. A pick in the popup grid signals
 * once, updates the button and hides the popup. An index past the palette is kept but drawn black,
 * and the grid is laid out sixteen cells to a row.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFrame>
#include <QImage>

#include "core/master_palette.h"
#include "framework/nes_color_button.h"

namespace {

// Renders the icon at its own size and samples its centre pixel.
QRgb swatch_pixel(const framework::nes_color_button& b) {
    return b.icon().pixmap(b.iconSize()).toImage().pixel(b.iconSize().width() / 2, b.iconSize().height() / 2);
}

// Builds a QRgb from the colorref channel accessors so it can be compared with pixels read back
// from Qt.
QRgb rgb_of(nes::colorref c) { return qRgb(nes::red_of(c), nes::green_of(c), nes::blue_of(c)); }

TEST(NesColorButton, SettingFromCodeFiresNothingAndPickingReportsTheIndex) {
    framework::nes_color_button button;
    std::vector<int> picked;
    QObject::connect(&button, &framework::nes_color_button::index_picked, [&](int i) { picked.push_back(i); });

    button.set_index(0x30);
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(button.index(), 0x30);
    EXPECT_EQ(swatch_pixel(button), rgb_of(0xFEFFFF));
    EXPECT_TRUE(button.cell(0x30)->isChecked());

    // Clicking the button opens the popup rather than picking a colour.
    button.click();  // opens the grid
    ASSERT_TRUE(button.popup()->isVisible());
    button.cell(0x16)->click();
    EXPECT_EQ(picked, std::vector<int>{0x16});
    EXPECT_EQ(button.index(), 0x16);
    EXPECT_EQ(button.color(), nes::master_palette[0x16]);
    EXPECT_EQ(swatch_pixel(button), rgb_of(nes::master_palette[0x16]));
    EXPECT_FALSE(button.popup()->isVisible());
    EXPECT_TRUE(button.cell(0x16)->isChecked());
    EXPECT_FALSE(button.cell(0x30)->isChecked());
}

TEST(NesColorButton, RawValuePastThePaletteShowsBlackAndIsKept) {
    framework::nes_color_button button;
    int signals_seen = 0;
    QObject::connect(&button, &framework::nes_color_button::index_picked, [&](int) { ++signals_seen; });
    button.set_index(0x45);
    button.show_popup();
    button.popup()->hide();  // closed without a pick
    EXPECT_EQ(button.index(), 0x45);
    // color() reports 0 for an index that has no palette entry, and the loop below finds no cell
    // checked.
    EXPECT_EQ(button.color(), 0u);
    EXPECT_EQ(swatch_pixel(button), qRgb(0, 0, 0));
    for (int i = 0; i < 64; ++i) EXPECT_FALSE(button.cell(i)->isChecked()) << i;
    EXPECT_EQ(signals_seen, 0);
}

TEST(NesColorButton, GridHoldsTheSixtyFourColoursSixteenToARow) {
    framework::nes_color_button button;
    button.set_index(0x2D);
    button.show_popup();
    EXPECT_EQ(button.cell(64), nullptr);
    for (int i = 0; i < 64; ++i) {
        QAbstractButton* c = button.cell(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->toolTip(), QString::asprintf("%02X", i));
        // Each cell sits i / 16 row steps below cell i % 16, where a step is the gap from cell 0
        // to cell 16. For example, cell 0x21 (33) lies two steps below cell 1, in the same column.
        EXPECT_EQ(c->y(), button.cell(i % 16)->y() + (i / 16) * (button.cell(16)->y() - button.cell(0)->y()));
        EXPECT_EQ(c->x(), button.cell(i % 16)->x());
        if (i % 16) {
            EXPECT_GT(c->x(), button.cell(i - 1)->x());
        }
    }
    EXPECT_GT(button.cell(16)->y(), button.cell(0)->y());
    // Only the cells: no extra entry for automatic or further colours.
    EXPECT_EQ(button.popup()->findChildren<QAbstractButton*>().size(), 64);
    // The cell is painted in its palette colour.
    EXPECT_EQ(button.popup()->grab().toImage().pixel(button.cell(0x21)->geometry().center()),
              rgb_of(nes::master_palette[0x21]));
    button.popup()->grab().save(QStringLiteral("/tmp/color_button.png"));
}

} // namespace
