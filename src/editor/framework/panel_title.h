#pragma once
#include <QLabel>
#include <QPoint>

namespace framework {

// The caption strip of a panel embedded in a window: it shows the panel's
// title and moves the panel within the window while the user drags it.
class panel_title : public QLabel {
    Q_OBJECT
public:
    panel_title(const QString& caption, QWidget* panel);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QWidget* panel_;
    QPoint grab_;
    bool dragging_ = false;
};

} // namespace framework
