#pragma once
#include <QWidget>
#include <functional>

#include "framework/paint_area.h"

class QScrollBar;
struct map_editor_model_t;

// The map editor's drawing surface: the visible big blocks of the working
// layout with the element pictures of both element windows, the object
// layer, the edit grid, the markers and the selection, and the two scroll
// bars that move it. It reads and moves the model's view; all other mouse
// input goes to `on_mouse`.
class MapGraphView : public QWidget {
    Q_OBJECT
public:
    MapGraphView(map_editor_model_t& model, QWidget* parent);

    framework::paint_area* client() const { return client_; }
    QScrollBar* horizontal() const { return horizontal_; }
    QScrollBar* vertical() const { return vertical_; }

    // Sets both bars from the model's ranges and position.
    void sync_bars();
    void redraw();
    // Draws the whole client area.
    void paint(QPainter& p);

    std::function<void(const framework::paint_area::mouse_event&)> on_mouse;
    std::function<void()> on_client_resized;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void scroll_action(QScrollBar* bar, int action);
    void wheel(int delta);
    void paint_block(QPainter& p, std::size_t n, int x, int y);

    map_editor_model_t& model_;
    framework::paint_area* client_;
    QScrollBar* horizontal_;
    QScrollBar* vertical_;
    int wheel_pending_ = 0;
};
