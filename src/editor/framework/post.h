#pragma once
#include <QMetaObject>
#include <QObject>
#include <utility>

namespace framework {

// A "posted" call: runs `call` on `context`'s thread once the event loop is
// back, after the handler that posted it has returned. Dropped when `context`
// is destroyed first.
template <class F>
void post(QObject* context, F&& call) {
    QMetaObject::invokeMethod(context, std::forward<F>(call), Qt::QueuedConnection);
}

} // namespace framework
