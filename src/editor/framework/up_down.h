#pragma once
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace framework {

// An up-down control: two arrow buttons stepping a position within a range.
// With a buddy edit it reads the position from the edit's number and writes
// the new one back ("%d") after each step, and the arrow keys in the edit
// step it too. Without one the dialog serves `delta_pos` itself.
class up_down : public QWidget {
    Q_OBJECT
public:
    explicit up_down(QWidget* parent = nullptr);

    void set_range(int min, int max);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    void set_pos(int pos);  // silent
    int pos() const { return pos_; }
    // `writes_buddy` false: the buddy is only its partner (handlers write it).
    void set_buddy(QLineEdit* edit, bool writes_buddy = true);
    QLineEdit* buddy() const { return buddy_; }

    // One user step: +1 up, -1 down (as clicking the arrows does).
    void step(int delta);

signals:
    // Before the position moves: the position and the step.
    void delta_pos(int pos, int delta);
    // After a user step moved the position.
    void value_changed(int pos);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* buddy_ = nullptr;
    bool writes_buddy_ = false;
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};

} // namespace framework
