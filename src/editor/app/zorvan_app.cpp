#include "app/zorvan_app.h"

#include <QApplication>
#include <QIcon>
#include <exception>

#include "framework/services.h"
#include "mainwnd/zorvan_dlg.h"

int CZorvanApp::InitInstance() {
    QApplication::setApplicationName(QStringLiteral("Zorvan"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvan.png")));
    try {
        CZorvanDlg window;
        window.DoModal();
    } catch (const std::exception& e) {
        framework::ui().message(nullptr, QString::fromUtf8(e.what()), QStringLiteral("error"));
        return 1;
    }
    return 0;
}
