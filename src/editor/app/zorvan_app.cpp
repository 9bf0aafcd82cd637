/*
 * Names the application, sets its icon and installs Qt's translation, then runs the main dialog
 * modally. An exception thrown while building or running that dialog is shown in an ownerless
 * message box, and the process exits with 1.
 */
#include "app/zorvan_app.h"

#include <QApplication>
#include <QIcon>
#include <exception>

#include "framework/qt_translation.h"
#include "framework/services.h"
#include "mainwnd/zorvan_dlg.h"

int CZorvanApp::InitInstance() {
    QApplication::setApplicationName(QStringLiteral("Zorvan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvan.png")));
    // Before any window exists, so Qt's own buttons and choosers are Chinese too.
    const auto qt_translation = framework::install_qt_translation();
    try {
        CZorvanDlg window;
        window.DoModal();
    } catch (const std::exception& e) {
        framework::ui().message(nullptr, QString::fromUtf8(e.what()), QStringLiteral("error"));
        return 1;
    }
    return 0;
}
