/*
 * A label styled as a blue caption bar that drags its panel. A left press records the cursor's
 * offset from the panel and raises the panel. While dragging_ is set, each move places the panel
 * at that offset, clamped to the host. A release of any button ends the drag.
 */
#include "framework/panel_title.h"

#include <QMouseEvent>
#include <algorithm>

namespace framework {

panel_title::panel_title(const QString& caption, QWidget* panel) : QLabel(caption, panel), panel_(panel) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 84, 153));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    setContentsMargins(4, 2, 4, 2);
    setCursor(Qt::SizeAllCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void panel_title::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    dragging_ = true;
    // The offset is the global cursor position less the panel's position in its parent;
    // subtracting it from later global positions keeps the grabbed point under the cursor.
    grab_ = e->globalPosition().toPoint() - panel_->pos();
    panel_->raise();
}

void panel_title::mouseMoveEvent(QMouseEvent* e) {
    if (!dragging_) return;
    QPoint to = e->globalPosition().toPoint() - grab_;
    // Keep the strip inside the window so the panel can always be grabbed again.
    if (QWidget* host = panel_->parentWidget()) {
        // The max(0, ...) keeps the clamp range valid when the host is smaller than the strip,
        // since std::clamp needs low <= high.
        to.setX(std::clamp(to.x(), 0, std::max(0, host->width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, host->height() - height())));
    }
    panel_->move(to);
}

void panel_title::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

} // namespace framework
