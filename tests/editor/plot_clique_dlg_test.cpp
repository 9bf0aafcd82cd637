/*
 * Tests the school editor of the plot side window, where school k is a six-byte record at
 * clique_base + 6 * k. The fixture reads each record twice: from the live image and from the
 * untouched original. The first test moves the selection with the keyboard and checks that the six
 * combos follow it. It then picks values in two schools and checks that OK wrote only those bytes.
 * The second test checks that a pick made with no school selected stores nothing.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/code_combo.h"
#include "framework/report_list.h"
#include "plot_side_window.h"
#include "support/plot_side_tables.h"
#include "test_input.h"

namespace {

using framework::IDOK;

struct PlotCliqueDlgTest : zt::plot_side_window {
    // school(k) and original_school(k) slice the same six bytes; for k = 4 that is clique_base +
    // 24 up to clique_base + 29.
    std::vector<std::uint8_t> school(int k) const { return at(zt::clique_base + 6 * k, 6); }
    std::vector<std::uint8_t> original_school(int k) const {
        return {original.begin() + static_cast<long>(zt::clique_base + 6 * k),
                original.begin() + static_cast<long>(zt::clique_base + 6 * k + 6)};
    }
};

TEST_F(PlotCliqueDlgTest, TheKeyboardSelectionDrivesTheSlotsAndAPickTouchesOnlyThatSchool) {
    open();
    run(32871, 158, [this](framework::dialog& d) {
        auto* schools = d.item<framework::report_list>(1002);
        ASSERT_EQ(schools->row_count(), 33);
        EXPECT_EQ(schools->cell(32, 0), "20");
        schools->select_row(3);
        // School 3's third stratagem is 0x37, which no record names: it shows as its number.
        auto* third = d.item<framework::code_combo>(1010);
        EXPECT_TRUE(third->placeholder_selected());
        EXPECT_EQ(third->currentText(), "37");
        EXPECT_TRUE(schools->cell(3, 1).contains("[37] "));
        zt::key(schools, Qt::Key_Down);
        ASSERT_EQ(schools->selected_key(), 4);
        // The six combo ids are listed in the order of the school's six bytes, so combo i must
        // show byte i of school 4 after the Down key moved the selection there.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.item<framework::code_combo>(std::array{1008, 1009, 1010, 1012, 1013, 1014}[i])->code(),
                      original_school(4)[i]);
        // The pick in school 4 has to survive switching back to school 3 before OK, and the pick
        // in school 3 must leave its unnamed 0x37 byte alone.
        zt::pick(d.item<framework::code_combo>(1013), 0x2A);
        schools->select_row(3);
        zt::pick(d.item<framework::code_combo>(1008), 0x01);
        d.click(IDOK);
    });
    auto four = original_school(4);
    four[4] = 0x2A;
    EXPECT_EQ(school(4), four);
    auto three = original_school(3);
    three[0] = 0x01;
    EXPECT_EQ(school(3), three);  // 0x37 kept
    // Puts the original bytes of schools 3 and 4 back into a copy of the image, so the comparison
    // proves that every other byte is untouched.
    auto rest = bytes();
    for (int k : {3, 4})
        for (int i = 0; i < 6; ++i) rest[zt::clique_base + 6 * k + i] = original[zt::clique_base + 6 * k + i];
    EXPECT_EQ(rest, original);
}

TEST_F(PlotCliqueDlgTest, APickWithoutASchoolStoresNothing) {
    open();
    run(32871, 158, [](framework::dialog& d) {
        // No row is selected yet, so this pick has no school to land in.
        zt::pick(d.item<framework::code_combo>(1008), 0x05);
        d.click(IDOK);
    });
    EXPECT_EQ(bytes(), original);
}

} // namespace
