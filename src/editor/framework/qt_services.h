#pragma once
#include "framework/services.h"

namespace framework {

// The services of the running program: Qt message boxes, Qt's own
// (non-native) file dialogs, the desktop's URL handler, and modal loops.
class qt_services : public services {
public:
    using services::ask_yes_no;
    using services::message;

    void message(QWidget* owner, const QString& text, const QString& caption) override;
    int ask_yes_no(QWidget* owner, const QString& text, const QString& caption) override;
    file_choice open_file(QWidget* owner, const QString& filter) override;
    file_choice save_file(QWidget* owner, const QString& filter, const QString& default_suffix) override;
    void open_url(const QString& address) override;
    int run_modal(dialog& d) override;
};

} // namespace framework
