/*
 * Tests the small framework controls. spins_dlg builds an edit with an up-down buddy, a plain
 * edit, a lone up-down and a slider, and exchanges the edit and the slider with its members. Other
 * tests check colour and picture conversions, calls posted to an object, and link labels that open
 * their address through the scripted services.
 */
#include <QCoreApplication>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "framework/colors.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "framework/link_label.h"
#include "framework/post.h"
#include "framework/up_down.h"
#include "scripted_services.h"
#include "test_input.h"

namespace {

class spins_dlg : public framework::dialog {
public:
    spins_dlg() : dialog(347, QStringLiteral("阵型信息")) {
        auto* box = new QVBoxLayout(this);
        // The spin edit registers the edit under 1035 and its up-down under 1033, both held to
        // 0-255; only the row widget goes into the layout.
        box->addWidget(add_spin_edit(1035, 1033, 0, 255).row);
        box->addWidget(add_edit(1048));
        box->addWidget(add_up_down(1049, 1, 10));
        box->addWidget(add_slider(1059, 60, 120));
    }
    // Starts one below the top, so the first step reaches 255 and the next meets the limit.
    int count = 254;
    int position = 90;

protected:
    // Only the buddied edit and the slider are exchanged; 1048 and 1049 are left for the tests to
    // drive by hand.
    void DoDataExchange(framework::data_exchange& dx) override {
        dx.number(1035, count, 0, 255);
        dx.position(1059, position);
    }
};

} // namespace

TEST(framework_up_down, an_edit_with_its_up_down_registers_both_ids_and_steps_the_edit) {
    spins_dlg d;
    d.init_for_test();
    auto* edit = d.item<QLineEdit>(1035);
    auto* spin = d.item<framework::up_down>(1033);
    EXPECT_EQ(spin->buddy(), edit);
    int edits = 0;
    QObject::connect(edit, &QLineEdit::textEdited, [&] { ++edits; });
    spin->step(1);
    EXPECT_EQ(edit->text(), QStringLiteral("255"));
    spin->step(1);  // stays at the top of the range
    EXPECT_EQ(edit->text(), QStringLiteral("255"));
    edit->setText(QStringLiteral("10"));  // typed by the user meanwhile
    zt::key(edit, Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("9"));
    // The two edits are 254 to 255 and the Down key's 10 to 9. The step held at 255 and the direct
    // setText emit none.
    EXPECT_EQ(edits, 2);  // a step counts as the user's edit
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.count, 9);
}

TEST(framework_up_down, without_a_buddy_the_dialog_serves_each_step) {
    spins_dlg d;
    d.init_for_test();
    auto* spin = d.item<framework::up_down>(1049);
    auto* edit = d.item<QLineEdit>(1048);
    edit->setText(QStringLiteral("1.50"));
    // Without a buddy, up_down only reports delta_pos and the handler does the stepping: 1.50 plus
    // two steps of 0.1 gives 1.70.
    QObject::connect(spin, &framework::up_down::delta_pos, [&](int, int delta) {
        edit->setText(QString::number(edit->text().toDouble() + 0.1 * delta, 'f', 2));
    });
    spin->step(1);
    spin->step(1);
    EXPECT_EQ(edit->text(), QStringLiteral("1.70"));
    EXPECT_EQ(spin->minimum(), 1);
    EXPECT_EQ(spin->maximum(), 10);
}

TEST(framework_slider, sliders_exchange_their_position) {
    spins_dlg d;
    d.init_for_test();
    auto* s = d.item<QSlider>(1059);
    EXPECT_EQ(s->value(), 90);
    // 200 is held to the slider's 60-120, so the exchange reads back 120.
    s->setValue(200);  // held to the range
    EXPECT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.position, 120);
}

TEST(framework_colors, colorref_and_qcolor_meet_in_one_place) {
    const nes::colorref c = nes::rgb(0x12, 0x34, 0x56);
    // rgb packs red into the low byte, so 0x12, 0x34, 0x56 become 0x563412.
    EXPECT_EQ(c, 0x563412u);
    EXPECT_EQ(framework::to_qcolor(c), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(framework::to_colorref(QColor(0x12, 0x34, 0x56)), c);
    nes::picture_t p(3, 2, nes::rgb(0, 0, 0));
    p.set(2, 1, c);
    const QImage img = framework::to_qimage(p);
    EXPECT_EQ(img.size(), QSize(3, 2));
    EXPECT_EQ(img.pixel(2, 1), qRgb(0x12, 0x34, 0x56));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
    const nes::picture_t back = framework::to_picture(img);
    EXPECT_EQ(back.pixels, p.pixels);
    EXPECT_TRUE(framework::to_qimage(nes::picture_t()).isNull());
}

TEST(framework_post, a_posted_call_runs_after_the_handler_returns) {
    QObject context;
    std::vector<int> order;
    framework::post(&context, [&] { order.push_back(2); });
    order.push_back(1);
    EXPECT_EQ(order, std::vector<int>{1});
    QCoreApplication::sendPostedEvents(&context);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    {
        auto* gone = new QObject;
        framework::post(gone, [&] { order.push_back(3); });
        delete gone;
        QCoreApplication::sendPostedEvents();
    }
    // The call posted to an object deleted before delivery never runs, so order keeps its two
    // entries.
    EXPECT_EQ(order.size(), 2u);
}

TEST(framework_link_label, a_click_opens_the_address_only_when_there_is_one) {
    zt::scripted_services ui;
    framework::link_label with(QStringLiteral("主页"), QStringLiteral("https://example.org/zorvan"));
    framework::link_label without(QStringLiteral("主页"), QString());
    with.open_through_services();
    without.open_through_services();
    with.resize(80, 20);
    without.resize(80, 20);
    zt::click_at(&with, QPoint(5, 5));
    zt::click_at(&without, QPoint(5, 5));
    EXPECT_EQ(ui.opened_urls(), std::vector<QString>{QStringLiteral("https://example.org/zorvan")});
}
