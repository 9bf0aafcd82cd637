/*
 * A tool button that stores an NES colour index and shows that index's colour as an icon swatch. A
 * click opens a popup grid of checkable cells, one per colour. The popup and its cells are built
 * on first need, and from then on update_swatch keeps the checked cell in step with the index.
 * Picking a cell hides the popup, stores the index and emits index_picked, while set_index alone
 * stores without emitting.
 */
#include "framework/nes_color_button.h"

#include "framework/colors.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include "core/master_palette.h"

namespace framework {

namespace {

// Two uppercase hex digits, e.g. 10 gives "0A".
QString hex_index(int index) { return QStringLiteral("%1").arg(index, 2, 16, QLatin1Char('0')).toUpper(); }

// One cell of the grid: a plain swatch, framed when it is the button's
// current colour, highlighted under the mouse or with the keyboard focus.
class color_cell : public QAbstractButton {
public:
    color_cell(int index, QWidget* parent) : QAbstractButton(parent), color_(to_qcolor(nes::index_color(index))) {
        setCheckable(true);
        setFixedSize(20, 20);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setToolTip(hex_index(index));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Pulling in the right and bottom edges by one pixel keeps the outline drawn at r inside
        // the widget.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        p.fillRect(r, color_);
        const bool marked = isChecked() || hasFocus() || underMouse();
        p.setPen(marked ? QPen(palette().color(QPalette::Highlight), 2) : QPen(QColor(0x60, 0x60, 0x60), 1));
        // The 2-pixel highlight pen is centred on its line, so the rect is shifted in by one pixel
        // at the top-left to keep the pen's width inside the cell.
        p.drawRect(marked ? r.adjusted(1, 1, 0, 0) : r);
    }

private:
    QColor color_;
};

} // namespace

nes_color_button::nes_color_button(QWidget* parent) : QToolButton(parent) {
    setIconSize(QSize(32, 16));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &nes_color_button::show_popup);
    update_swatch();
}

void nes_color_button::set_index(int index) {
    index_ = index;
    update_swatch();
}

nes::colorref nes_color_button::color() const {
    // A negative index shows the master palette's black entry; every other value goes to
    // index_color.
    return index_ >= 0 ? nes::index_color(static_cast<unsigned>(index_)) : nes::master_palette[nes::black_index];
}

void nes_color_button::update_swatch() {
    QPixmap swatch(iconSize());
    swatch.fill(to_qcolor(color()));
    {
        QPainter p(&swatch);
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    }
    setIcon(QIcon(swatch));
    setToolTip(hex_index(index_));
    // Cells exist only after the popup is built. Before that there is nothing to re-check, and
    // build_popup checks the current cell itself.
    if (popup_)
        for (int i = 0; i < colors; ++i) cells_[static_cast<std::size_t>(i)]->setChecked(i == index_);
}

void nes_color_button::build_popup() {
    // Qt::Popup makes the frame close when the user clicks outside it.
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(popup_);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);
    for (int i = 0; i < colors; ++i) {
        auto* c = new color_cell(i, popup_);
        c->setChecked(i == index_);
        connect(c, &QAbstractButton::clicked, this, [this, i] { pick(i); });
        // Index i goes to row i / 16, column i % 16, so index 33 (0x21) sits at row 2, column 1.
        grid->addWidget(c, i / columns, i % columns);
        cells_[static_cast<std::size_t>(i)] = c;
    }
}

QFrame* nes_color_button::popup() {
    if (!popup_) build_popup();
    return popup_;
}

QAbstractButton* nes_color_button::cell(int index) {
    if (index < 0 || index >= colors) return nullptr;
    // Building on demand ensures cells_ is filled before it is read.
    popup();
    return cells_[static_cast<std::size_t>(index)];
}

void nes_color_button::show_popup() {
    QFrame* p = popup();
    p->adjustSize();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The x position is clamped so the popup's right edge stays on the screen's available area
        // and its left edge does not start before that area.
        at.setX(std::max(area.left(), std::min(at.x(), area.right() - p->width())));
        // If the popup would run past the bottom of the screen, it opens above the button instead.
        if (at.y() + p->height() > area.bottom()) at.setY(mapToGlobal(QPoint(0, 0)).y() - p->height());
    }
    p->move(at);
    p->show();
    // An index outside 0-63 has no cell, so the focus goes to the first cell.
    QAbstractButton* current = cell(index_);
    (current ? current : cells_[0])->setFocus();
}

void nes_color_button::pick(int index) {
    if (popup_) popup_->hide();
    set_index(index);
    emit index_picked(index);
}

} // namespace framework
