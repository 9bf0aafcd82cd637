/*
 * Drives offscreen widgets with synthetic input. Mouse, wheel and key events carry the
 * widget-local position, also mapped to global coordinates, and are delivered synchronously
 * through QApplication::sendEvent. pick and type_text set a value and then emit the signals that
 * only real user interaction raises.
 */
#include "test_input.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace zt {
namespace {

// Shared by press, release and move_to: `b` is the button whose state changes and `held` is the
// set of buttons down after the event, so a press holds `b` and a release holds none.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton b, Qt::MouseButtons held,
           Qt::KeyboardModifiers m) {
    const QPointF local(pos);
    QMouseEvent e(type, local, w->mapToGlobal(local), b, held, m);
    QApplication::sendEvent(w, &e);
}

} // namespace

void press(QWidget* w, QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    mouse(w, QEvent::MouseButtonPress, pos, b, b, m);
}

void release(QWidget* w, QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    mouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton, m);
}

void move_to(QWidget* w, QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers m) {
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, held, m);
}

void click_at(QWidget* w, QPoint pos, Qt::MouseButton b, Qt::KeyboardModifiers m) {
    press(w, pos, b, m);
    release(w, pos, b, m);
}

void double_click_at(QWidget* w, QPoint pos, Qt::KeyboardModifiers m) {
    click_at(w, pos, Qt::LeftButton, m);
    mouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton, m);
    release(w, pos, Qt::LeftButton, m);
}

void wheel(QWidget* w, QPoint pos, int delta_y, Qt::KeyboardModifiers m) {
    const QPointF local(pos);
    // Only the angle delta carries the step; the pixel delta stays empty and the direction is not
    // inverted.
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, delta_y), Qt::NoButton, m, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void key(QWidget* w, int k, Qt::KeyboardModifiers m) {
    QKeyEvent down(QEvent::KeyPress, k, m);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, k, m);
    QApplication::sendEvent(w, &up);
}

bool pick(QComboBox* combo, int code) {
    const int index = combo->findData(code);
    if (index < 0) return false;
    combo->setCurrentIndex(index);
    // setCurrentIndex emits only the index-changed signals, so the user-action signals are emitted
    // here by hand.
    emit combo->activated(index);
    emit combo->textActivated(combo->itemText(index));
    return true;
}

void type_text(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    // setText raises textChanged but not textEdited, which typing would add.
    emit edit->textEdited(text);
}

} // namespace zt
