/*
 * Builds the gallery base: a top row of four colour buttons and an export button, then a drawing
 * area beside a vertical scroll bar. The gallery keeps its own row position and maximum; scroll
 * bar actions become OnVScroll calls, which clamp the position, push it back to the bar with
 * signals blocked and repaint. Painting is shifted up by top_row so subclasses draw in client
 * coordinates, and each resize of the view reports client_size to OnSize. Export passes
 * make_export's picture to export_picture and shows a message when that fails.
 */
#include "framework/gallery_dlg.h"

#include <QFont>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/nes_color_button.h"
#include "framework/paint_area.h"
#include "framework/picture_io.h"
#include "framework/services.h"

namespace framework {

namespace {

constexpr const char* export_failed = "导出图像文件失败！";

// The drawing area, telling the gallery when its size changes.
class gallery_view : public paint_area {
public:
    gallery_view(gallery_dlg* owner) : paint_area(owner), owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* e) override {
        paint_area::resizeEvent(e);
        // The size includes the top row: a view of 540×438 reports 540×460.
        const QSize client = owner_->client_size();
        owner_->OnSize(client.width(), client.height());
    }

private:
    gallery_dlg* owner_;
};

} // namespace

gallery_dlg::gallery_dlg(const QString& title, QWidget* parent) : dialog(template_number, title, parent) {
    setWindowTitle(title);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(2, 0, 2, 0);
    for (int i = 0; i < 4; ++i) {
        // The buttons are registered as ids 1094 to 1097, and each picked index reports its
        // button's position 0 to 3.
        buttons_[i] = add(IDC_COLOR0 + i, new nes_color_button(this));
        buttons_[i]->setFixedHeight(top_row);
        row->addWidget(buttons_[i]);
        connect(buttons_[i], &nes_color_button::index_picked, this, [this, i] { OnColorPicked(i); });
    }
    QPushButton* exporter = add_button(IDC_EXPORT, QStringLiteral("导出"));
    exporter->setFixedHeight(top_row);
    // The row is 22 pixels high. Where the style's font wants a taller
    // button, the caption steps down in size until the button fits whole,
    // rather than being drawn cut.
    QFont caption = exporter->font();
    // The caption shrinks in half-point steps and never below 6 points.
    while (exporter->minimumSizeHint().height() > top_row && caption.pointSizeF() > 6) {
        caption.setPointSizeF(caption.pointSizeF() - 0.5);
        exporter->setFont(caption);
    }
    row->addWidget(exporter);
    row->addStretch(1);
    column->addLayout(row);

    auto* body = new QHBoxLayout;
    body->setSpacing(0);
    view_ = new gallery_view(this);
    view_->setMinimumSize(0, 0);
    // Ignored policy lets the view take whatever space the layout leaves and never grow the
    // window.
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view_->on_paint = [this](QPainter& p) {
        p.fillRect(view_->rect(), Qt::black);
        // With this shift, a row painted at y 22 lands on the view's first pixel row.
        p.translate(0, -top_row);
        paint(p);
    };
    body->addWidget(view_, 1);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    // Page actions change nothing in OnVScroll, so a page step of one row suffices.
    scroll_->setPageStep(1);
    body->addWidget(scroll_);
    column->addLayout(body, 1);

    connect(scroll_, &QAbstractSlider::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub: OnVScroll(scroll_action::line_up); break;
        case QAbstractSlider::SliderSingleStepAdd: OnVScroll(scroll_action::line_down); break;
        case QAbstractSlider::SliderPageStepSub: OnVScroll(scroll_action::page_up); break;
        case QAbstractSlider::SliderPageStepAdd: OnVScroll(scroll_action::page_down); break;
        case QAbstractSlider::SliderToMinimum: OnVScroll(scroll_action::top); break;
        case QAbstractSlider::SliderToMaximum: OnVScroll(scroll_action::bottom); break;
        case QAbstractSlider::SliderMove: OnVScroll(scroll_action::thumb_track, scroll_->sliderPosition()); break;
        default: break;
        }
        // The slider would apply the action itself; the gallery's own
        // position is the one that counts.
        scroll_->setSliderPosition(position_);
    });
    on_clicked(IDC_EXPORT, [this] { OnExport(); });
    resize(560, 460);
}

// at() throws std::out_of_range for an index outside 0 to 3.
nes_color_button* gallery_dlg::color_button(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }

std::array<int, 4> gallery_dlg::color_indices() const {
    return {buttons_[0]->index(), buttons_[1]->index(), buttons_[2]->index(), buttons_[3]->index()};
}

four_colors gallery_dlg::button_colors() const { return index_colors(color_indices()); }

void gallery_dlg::set_color_indices(const std::array<int, 4>& indices) {
    for (int i = 0; i < 4; ++i) buttons_[i]->set_index(indices[i]);
}

void gallery_dlg::hide_color_buttons() {
    for (auto* b : buttons_) b->hide();
}

void gallery_dlg::set_scroll_range(int maximum) {
    // A negative maximum is taken as 0.
    maximum_ = std::max(0, maximum);
    position_ = 0;
    sync_scroll_bar();
}

void gallery_dlg::OnVScroll(scroll_action action, int thumb) {
    switch (action) {
    case scroll_action::line_up: position_ = std::max(0, position_ - 1); break;
    case scroll_action::line_down: position_ = std::min(maximum_, position_ + 1); break;
    // With maximum 5, a thumb at 9 gives row 5.
    case scroll_action::thumb_track: position_ = std::clamp(thumb, 0, maximum_); break;
    case scroll_action::top: position_ = 0; break;
    case scroll_action::bottom: position_ = maximum_; break;
    case scroll_action::page_up:
    // Page moves return without syncing or repainting; the scroll bar's handler puts the bar back
    // at position_ afterwards.
    case scroll_action::page_down: return;
    }
    sync_scroll_bar();
    redraw();
}

void gallery_dlg::sync_scroll_bar() {
    // The blocker keeps setRange and setValue from emitting signals while the bar takes the
    // gallery's state.
    const QSignalBlocker quiet(scroll_);
    scroll_->setRange(0, maximum_);
    scroll_->setValue(position_);
}

QSize gallery_dlg::client_size() const { return {view_->width(), view_->height() + top_row}; }

void gallery_dlg::OnExport() {
    if (!export_picture(make_export())) ui().message(this, QString::fromUtf8(export_failed));
}

void gallery_dlg::redraw() { view_->update(); }

// By default the picked button is ignored and the whole view is repainted.
void gallery_dlg::OnColorPicked(int) { redraw(); }

} // namespace framework
