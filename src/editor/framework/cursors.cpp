/*
 * Gives the paint windows their pointer shapes. Two are Qt's built-in cursors; the pan cursor is a
 * 32 by 32 pixmap drawn on first use and reused after that.
 */
#include "framework/cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace framework {
namespace {

QPixmap draw_pan_picture() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Four arrow heads around a cross, pointing away from the hot spot (16, 16).
    const auto head = [&path](QPointF tip, QPointF a, QPointF b) {
        path.moveTo(tip);
        path.lineTo(a);
        path.lineTo(b);
        path.closeSubpath();
    };
    head({16, 2}, {11, 8}, {21, 8});
    head({16, 30}, {11, 24}, {21, 24});
    head({2, 16}, {8, 11}, {8, 21});
    head({30, 16}, {24, 11}, {24, 21});
    path.addRect(14.5, 7, 3, 18);
    path.addRect(7, 14.5, 18, 3);
    // Winding fill makes the crossing bars and the arrow heads fill as one shape, without holes
    // where they overlap.
    path.setFillRule(Qt::WindingFill);
    // The white outline is stroked first and the black fill is drawn over it, so only a white rim
    // stays outside the shape.
    p.setPen(QPen(Qt::white, 2));
    p.drawPath(path);
    p.fillPath(path, Qt::black);
    return pm;
}

} // namespace

QCursor arrow_cursor() { return QCursor(Qt::ArrowCursor); }
QCursor hand_cursor() { return QCursor(Qt::PointingHandCursor); }

QCursor pan_cursor() {
    static const QPixmap picture = draw_pan_picture();
    return QCursor(picture, 16, 16);
}

} // namespace framework
