#pragma once
#include <QPoint>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace framework {

class dialog;

// Results of a message box, in the values the dialogs compare against.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// The answer of a file chooser.
struct file_choice {
    bool accepted = false;
    QString path;
    int filter_index = 1;  // 1-based, as the original filter strings count
};

// Everything a test must be able to answer goes through this one seam:
// message boxes, file choosers, opening an address, and nested modal dialogs.
// The application uses the Qt implementation; tests install a scripted one.
class services {
public:
    virtual ~services() = default;

    // An OK box captioned with the application title "Zorvan".
    virtual void message(QWidget* owner, const QString& text) { message(owner, text, app_title()); }
    // An OK box with a caption of its own.
    virtual void message(QWidget* owner, const QString& text, const QString& caption) = 0;
    // A Yes/No box; returns IDYES or IDNO.
    virtual int ask_yes_no(QWidget* owner, const QString& text, const QString& caption) = 0;
    int ask_yes_no(QWidget* owner, const QString& text) { return ask_yes_no(owner, text, app_title()); }

    // `filter` uses the original syntax: "ROM File(*.nes)|*.nes||".
    virtual file_choice open_file(QWidget* owner, const QString& filter) = 0;
    // `default_suffix` (without a dot) is appended to a name without one;
    // an existing file is overwritten only after the user agrees.
    virtual file_choice save_file(QWidget* owner, const QString& filter, const QString& default_suffix) = 0;

    virtual void open_url(const QString& address) = 0;

    // Runs a dialog modally; returns what it ended with.
    virtual int run_modal(dialog& d) = 0;

    // Shows a context menu built by the framework (every action carries its
    // command id as data); returns the chosen command id, or 0 when the menu
    // was dismissed. The default runs the menu with Qt.
    virtual int popup_menu(QWidget* owner, QMenu& menu, const QPoint& global_pos);

    static QString app_title() { return QStringLiteral("Zorvan"); }
    // The caption of a box that reports an error. Boxes captioned so, or
    // "error" as at start-up, show the error icon instead of the information icon.
    static QString error_caption() { return QStringLiteral("严重错误"); }
    static bool is_error_caption(const QString& caption) {
        return caption == error_caption() || caption == QLatin1String("error");
    }
};

// The services in force. The application starts with the Qt implementation.
services& ui();
// Installs another implementation (tests); returns the previous one.
services* install_services(services* s);

} // namespace framework
