#pragma once
#include <QWidget>
#include <functional>

class QScrollArea;

namespace framework {

// A drawing area of a dialog: the dialog paints it with a QPainter and gets
// its mouse input. Qt keeps the pointer with the area from a press until the
// release, also when it leaves the area meanwhile.
class paint_area : public QWidget {
    Q_OBJECT
public:
    enum class mouse_kind { press, move, release, double_click, wheel };
    struct mouse_event {
        mouse_kind kind;
        QPoint pos;                 // in the area's coordinates
        Qt::MouseButton button;     // the button pressed or released
        Qt::MouseButtons buttons;   // held during the event
        bool shift;
        bool ctrl;
        int wheel_delta;            // positive away from the user
    };

    explicit paint_area(QWidget* parent = nullptr);

    std::function<void(QPainter&)> on_paint;
    std::function<void(const mouse_event&)> on_mouse;

    // Puts the area into a scroll area (for content bigger than the window);
    // the area keeps its own size.
    QScrollArea* in_scroll_area(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void hand_over(mouse_kind kind, QMouseEvent* e);
};

} // namespace framework
