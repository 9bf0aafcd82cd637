/*
 * Implements the up-down control. The auto-repeating arrow buttons and the Up and Down keys of a
 * buddy edit all end in step. That method re-reads a typed number from a writing buddy, announces
 * the step, clamps the new position to the range and, when it moved, writes the buddy and reports
 * the change. set_range and set_pos only clamp and emit nothing.
 */
#include "framework/up_down.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/number_text.h"

namespace framework {

up_down::up_down(QWidget* parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    for (QToolButton* b : {up_, down_}) {
        // Auto-repeat makes a held arrow step again and again; with no focus of their own, the
        // buttons leave the caret in the buddy edit.
        b->setAutoRepeat(true);
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        box->addWidget(b);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void up_down::set_range(int min, int max) {
    // Reversed bounds are swapped: set_range(10, 0) gives 0 to 10, and a position of 20 is pulled
    // down to 10.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
}

void up_down::set_pos(int pos) { pos_ = std::clamp(pos, min_, max_); }

void up_down::set_buddy(QLineEdit* edit, bool writes_buddy) {
    // The filter moves from the old buddy to the new one, so only the current edit's arrow keys
    // step this control.
    if (buddy_) buddy_->removeEventFilter(this);
    buddy_ = edit;
    writes_buddy_ = writes_buddy;
    if (buddy_) buddy_->installEventFilter(this);
}

void up_down::step(int delta) {
    if (buddy_ && writes_buddy_) {
        // The user may have typed in the edit since the last step.
        if (auto typed = parse_integer(buddy_->text()); typed && *typed >= min_ && *typed <= max_)
            pos_ = static_cast<int>(*typed);
    }
    emit delta_pos(pos_, delta);
    // Range 0 to 10 at position 10, step +1: delta_pos(10, 1) still fires, next stays 10, and
    // nothing is written or reported.
    const int next = std::clamp(pos_ + delta, min_, max_);
    if (next == pos_) return;
    pos_ = next;
    if (buddy_ && writes_buddy_) {
        buddy_->setText(QString::number(pos_));
        // A step is the user's doing: the edit's "user typed" handlers follow it.
        emit buddy_->textEdited(buddy_->text());
    }
    emit value_changed(pos_);
}

bool up_down::eventFilter(QObject* watched, QEvent* e) {
    if (watched == buddy_ && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            step(k == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace framework
