/*
 * Drives framework::list_pair, which moves coded entries between a member list and a candidate
 * list through two buttons, and refuses an add that would go past a limit by showing a message.
 * The fixture adds six candidates, codes 0 to 5, takes codes 4 and 1 into the members and counts
 * the changed signal. Each test therefore starts with members {1, 4} and a limit of 3. Tests
 * select an entry by code, click a button, then read both code lists and the change count.
 */
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "framework/list_pair.h"
#include "scripted_services.h"

namespace {

struct framework_list_pair : ::testing::Test {
    QWidget owner;
    QListWidget* members = new QListWidget(&owner);
    QListWidget* candidates = new QListWidget(&owner);
    QPushButton* remove = new QPushButton(QStringLiteral(">>"), &owner);
    QPushButton* add = new QPushButton(QStringLiteral("<<"), &owner);
    // Arguments: the member list, the candidate list, the remove and add buttons, the member limit
    // 3, and the message shown when an add would pass that limit.
    framework::list_pair pair{members, candidates, remove, add, 3, QStringLiteral("已学会计策最多52个"), &owner};
    int changes = 0;

    void SetUp() override {
        members->setSortingEnabled(true);
        candidates->setSortingEnabled(true);
        // Each text starts with its code in two hex digits, so with sorting on, text order matches
        // code order.
        for (int c = 0; c < 6; ++c) pair.add_candidate(c, QString::asprintf("%02X 计%d", c, c));
        pair.take_candidate(4);
        pair.take_candidate(1);
        QObject::connect(&pair, &framework::list_pair::changed, [this] { ++changes; });
    }
    // Makes current the row whose Qt::UserRole data equals the code; if no row has it, nothing
    // changes.
    void select(QListWidget* l, int code) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->data(Qt::UserRole).toInt() == code) l->setCurrentRow(i);
    }
};

} // namespace

// Codes come back in list order, which is text order with sorting enabled. Each move that succeeds
// emits changed once, hence 2.
TEST_F(framework_list_pair, moves_entries_both_ways_keeping_text_order) {
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{1, 4}));
    select(candidates, 2);
    add->click();
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(pair.candidate_codes(), (std::vector<int>{0, 3, 5}));
    select(members, 1);
    remove->click();
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{2, 4}));
    EXPECT_EQ(pair.candidate_codes(), (std::vector<int>{0, 1, 3, 5}));
    EXPECT_EQ(changes, 2);
}

// From members {1, 4}, adding 0 makes three, which reaches the limit. Adding 5 then shows the
// message, moves nothing and emits no change, so changes stays 1.
TEST_F(framework_list_pair, refuses_to_add_when_the_members_are_full) {
    zt::scripted_services ui;
    ui.expect_message(QStringLiteral("已学会计策最多52个"), QStringLiteral("Zorvan"));
    select(candidates, 0);
    add->click();  // third member
    select(candidates, 5);
    add->click();  // refused
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(pair.candidate_codes(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(changes, 1);
}

TEST_F(framework_list_pair, buttons_do_nothing_without_a_selection) {
    candidates->clearSelection();
    members->clearSelection();
    add->click();
    remove->click();
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{1, 4}));
    EXPECT_EQ(changes, 0);
}

// After set_limit_first, the limit is checked before the selection: with three members, add shows
// the message even though no candidate is selected. Without it, an add with no selection does
// nothing.
TEST_F(framework_list_pair, a_limit_first_pair_refuses_a_full_list_even_without_a_selection) {
    zt::scripted_services ui;
    pair.set_limit_first();
    select(candidates, 0);
    add->click();  // third member
    candidates->clearSelection();
    ui.expect_message(QStringLiteral("已学会计策最多52个"));
    add->click();
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(pair.member_codes(), (std::vector<int>{0, 1, 4}));
}
