#pragma once
#include <QCursor>

// The pointer shapes of the paint windows.
namespace framework {

QCursor arrow_cursor();
QCursor hand_cursor();
// A four-way arrow drawn by us, shown while the user drags the view.
QCursor pan_cursor();

} // namespace framework
