#pragma once
#include <QPoint>
#include <Qt>

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

// Synthetic user input for offscreen widget tests.
namespace zt {

void press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier);
void release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier);
void move_to(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier);
// Press and release.
void click_at(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier);
// Press, release, double-click and release, as the window system sends them.
void double_click_at(QWidget* w, QPoint pos, Qt::KeyboardModifiers m = Qt::NoModifier);
void wheel(QWidget* w, QPoint pos, int delta_y, Qt::KeyboardModifiers m = Qt::NoModifier);
// A key press and release delivered to `w`.
void key(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier);

// Chooses the item with this item data as the user does (the combo's
// user-action signals fire); false when no item has it.
bool pick(QComboBox* combo, int code);
// Replaces the text as the user's typing does (textEdited fires).
void type_text(QLineEdit* edit, const QString& text);

} // namespace zt
