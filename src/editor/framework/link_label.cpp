/*
 * A plain-text label drawn as a blue, underlined link with a hand cursor. A left-button release
 * inside it emits link_clicked with the stored address; open_through_services forwards that
 * address to the services' open_url when it is not empty.
 */
#include "framework/link_label.h"

#include <QMouseEvent>

#include "framework/cursors.h"
#include "framework/services.h"

namespace framework {

link_label::link_label(const QString& text, const QString& address, QWidget* parent) : QLabel(parent) {
    setCursor(hand_cursor());
    setTextFormat(Qt::PlainText);
    setStyleSheet(QStringLiteral("color: #0645AD; text-decoration: underline;"));
    set_link(text, address);
}

void link_label::set_link(const QString& text, const QString& address) {
    address_ = address;
    setText(text);
}

void link_label::open_through_services() {
    connect(this, &link_label::link_clicked, this, [](const QString& a) {
        if (!a.isEmpty()) ui().open_url(a);
    });
}

void link_label::mouseReleaseEvent(QMouseEvent* e) {
    // The release position must lie inside rect(), so pressing on the label and releasing outside
    // it emits nothing. The base handler runs in either case.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit link_clicked(address_);
    QLabel::mouseReleaseEvent(e);
}

} // namespace framework
