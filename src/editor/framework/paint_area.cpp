/*
 * A widget whose painting and mouse input go to the on_paint and on_mouse callbacks its owning
 * dialog sets. Each Qt mouse or wheel event is repackaged as one mouse_event carrying its kind,
 * position, buttons, Shift and Ctrl state, and wheel delta.
 */
#include "framework/paint_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QWheelEvent>

namespace framework {

paint_area::paint_area(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);  // moves without a button reach the dialog too
    // Opaque painting tells Qt not to clear the background first, which is why paintEvent fills
    // black when no on_paint is set.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

QScrollArea* paint_area::in_scroll_area(QWidget* parent) {
    auto* s = new QScrollArea(parent);
    s->setWidget(this);
    s->setWidgetResizable(false);
    return s;
}

void paint_area::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (on_paint) on_paint(p);
    else p.fillRect(rect(), Qt::black);
}

void paint_area::hand_over(mouse_kind kind, QMouseEvent* e) {
    if (!on_mouse) return;
    // Mouse events carry no wheel delta, so it is passed as 0.
    on_mouse({kind, e->position().toPoint(), e->button(), e->buttons(), e->modifiers().testFlag(Qt::ShiftModifier),
              e->modifiers().testFlag(Qt::ControlModifier), 0});
}

void paint_area::mousePressEvent(QMouseEvent* e) { hand_over(mouse_kind::press, e); }
void paint_area::mouseMoveEvent(QMouseEvent* e) { hand_over(mouse_kind::move, e); }
void paint_area::mouseReleaseEvent(QMouseEvent* e) { hand_over(mouse_kind::release, e); }
void paint_area::mouseDoubleClickEvent(QMouseEvent* e) { hand_over(mouse_kind::double_click, e); }

void paint_area::wheelEvent(QWheelEvent* e) {
    if (!on_mouse) return;
    // Only the vertical wheel component is passed, and since a wheel event names no single button,
    // button is Qt::NoButton.
    on_mouse({mouse_kind::wheel, e->position().toPoint(), Qt::NoButton, e->buttons(),
              e->modifiers().testFlag(Qt::ShiftModifier), e->modifiers().testFlag(Qt::ControlModifier),
              e->angleDelta().y()});
}

} // namespace framework
