/*
 * Tests framework::paint_area, a control that hands its painting and mouse input to callbacks set
 * by its dialog, together with the framework's cursors. preview_dlg paints the area black with a
 * white 10-pixel square at column selected × 10, and records each mouse_event. The tests check
 * pixels of a grab, the kind, position, button and modifiers of recorded events, and that the area
 * keeps the pointer from press to release.
 */
#include <QApplication>
#include <QLineEdit>
#include <QWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "framework/cursors.h"
#include "framework/dialog.h"
#include "framework/paint_area.h"
#include "test_input.h"

using mouse_kind = framework::paint_area::mouse_kind;

namespace {

class preview_dlg : public framework::dialog {
public:
    preview_dlg() : dialog(133, QStringLiteral("武将信息")) {
        auto* box = new QVBoxLayout(this);
        // Registers the area under id 1091 with a size of 48 by 48, the size the grab test reads
        // back.
        area = add_paint_area(1091, QSize(48, 48));
        box->addWidget(area);
        box->addWidget(add_edit(1003));
        area->on_paint = [this](QPainter& p) {
            p.fillRect(area->rect(), Qt::black);
            // With selected 1 the square covers x 10 to 19 and y 0 to 9, so pixel (15, 5) is white
            // and (5, 5) stays black.
            p.fillRect(QRect(selected * 10, 0, 10, 10), Qt::white);
        };
        area->on_mouse = [this](const framework::paint_area::mouse_event& e) { events.push_back(e); };
    }
    framework::paint_area* area;
    int selected = 1;
    std::vector<framework::paint_area::mouse_event> events;
};

} // namespace

TEST(framework_paint_area, the_dialog_paints_the_area) {
    preview_dlg d;
    d.init_for_test();
    const QImage shot = d.area->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(48, 48));
    EXPECT_EQ(shot.pixel(15, 5), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(5, 5), qRgb(0, 0, 0));
}

// Six calls record nine events: double_click_at accounts for four of them, indices 3 to 6, with
// the double click at 5, so the wheel is at 7 and the right press at 8.
TEST(framework_paint_area, mouse_input_reaches_the_dialog_with_shift_and_ctrl) {
    preview_dlg d;
    d.init_for_test();
    zt::press(d.area, QPoint(3, 4), Qt::LeftButton, Qt::ShiftModifier);
    zt::move_to(d.area, QPoint(5, 6), Qt::LeftButton, Qt::ControlModifier);
    zt::release(d.area, QPoint(7, 8));
    zt::double_click_at(d.area, QPoint(9, 9));
    // The wheel delta is passed through as given, -120 here, with Ctrl reported.
    zt::wheel(d.area, QPoint(1, 1), -120, Qt::ControlModifier);
    zt::press(d.area, QPoint(2, 2), Qt::RightButton);
    ASSERT_EQ(d.events.size(), 9u);
    EXPECT_EQ(d.events[0].kind, mouse_kind::press);
    EXPECT_EQ(d.events[0].pos, QPoint(3, 4));
    EXPECT_TRUE(d.events[0].shift);
    EXPECT_FALSE(d.events[0].ctrl);
    EXPECT_EQ(d.events[1].kind, mouse_kind::move);
    EXPECT_TRUE(d.events[1].ctrl);
    EXPECT_EQ(d.events[2].kind, mouse_kind::release);
    EXPECT_EQ(d.events[5].kind, mouse_kind::double_click);
    EXPECT_EQ(d.events[7].kind, mouse_kind::wheel);
    EXPECT_EQ(d.events[7].wheel_delta, -120);
    EXPECT_TRUE(d.events[7].ctrl);
    EXPECT_EQ(d.events[8].button, Qt::RightButton);
}

// Events sent to the window (as the window system does) find their widget
// under the pointer; between press and release the area keeps the pointer.
TEST(framework_paint_area, the_pointer_stays_with_the_area_from_press_to_release) {
    preview_dlg d;
    d.init_for_test();
    QWindow* window = d.windowHandle();
    ASSERT_NE(window, nullptr);
    // Turns a point in area coordinates into dialog coordinates and sends the event to the
    // QWindow, so Qt chooses the target widget as it does for real input.
    const auto send = [&](QEvent::Type type, QPoint in_area, Qt::MouseButton b, Qt::MouseButtons held) {
        const QPointF at = QPointF(d.area->mapTo(&d, in_area));
        QMouseEvent e(type, at, at, d.mapToGlobal(at), b, held, Qt::NoModifier);
        QApplication::sendEvent(window, &e);
    };
    // The edit's centre, in area coordinates; it lies outside the area.
    const QPoint over_edit = d.area->mapFrom(&d, d.item(1003)->geometry().center());
    send(QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    // Left is still held, so this move over the edit goes to the area, which took the pointer at
    // the press.
    send(QEvent::MouseMove, over_edit, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, over_edit, Qt::LeftButton, Qt::NoButton);
    // After the release the area no longer holds the pointer, and this move goes to the edit.
    send(QEvent::MouseMove, over_edit, Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(d.events.size(), 3u);  // the last move was over the edit, not the area
    EXPECT_EQ(d.events[1].kind, mouse_kind::move);
    EXPECT_EQ(d.events[1].pos, over_edit);
    EXPECT_EQ(d.events[2].kind, mouse_kind::release);
}

// pan_cursor is a bitmap cursor with its hot spot at (16, 16), opaque there and transparent at the
// corner. The hand and arrow cursors are Qt's standard shapes.
TEST(framework_cursors, pan_cursor_is_our_own_picture) {
    const QCursor pan = framework::pan_cursor();
    EXPECT_EQ(pan.shape(), Qt::BitmapCursor);
    EXPECT_EQ(pan.hotSpot(), QPoint(16, 16));
    const QImage picture = pan.pixmap().toImage();
    EXPECT_GT(qAlpha(picture.pixel(16, 16)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(framework::hand_cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(framework::arrow_cursor().shape(), Qt::ArrowCursor);
}
