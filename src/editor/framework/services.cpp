#include "framework/services.h"

#include <QAction>
#include <QMenu>

#include "framework/qt_services.h"

namespace framework {
namespace {

services*& current() {
    static services* in_force = nullptr;
    return in_force;
}

} // namespace

services& ui() {
    // The Qt implementation lives as long as the program; it is made on the
    // first use so that no widget code runs before the application object.
    static qt_services real;
    services* s = current();
    return s ? *s : real;
}

services* install_services(services* s) {
    services* previous = current();
    current() = s;
    return previous;
}

int services::popup_menu(QWidget* owner, QMenu& menu, const QPoint& global_pos) {
    (void)owner;
    QAction* chosen = menu.exec(global_pos);
    return chosen ? chosen->data().toInt() : 0;
}

} // namespace framework
