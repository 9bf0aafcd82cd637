#pragma once
#include <QString>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "framework/scoped_services.h"
#include "framework/services.h"

namespace framework {
class dialog;
}

namespace zt {

// The services of a test: installed while it lives (the previous ones come
// back after), it records every message box, file chooser, address and
// context menu, answers them from the script, and fails the test on a box or
// dialog the script did not expect, and on script lines left unused. Outside
// a test's own scripted services an empty script is in force, so nothing a
// test forgot ever opens a real modal loop.
//
//   zt::scripted_services ui;
//   ui.expect_message("保存成功");
//   ui.answer_yes_no(framework::IDYES);
//   ui.answer_save("/tmp/x.nes");
//   ui.on_dialog(133, [](framework::dialog& d) { d.click(1053); });
class scripted_services : public framework::services {
public:
    enum class buttons { ok, yes_no };
    struct message_record {
        QString text;
        QString caption;
        buttons kind;
    };
    struct menu_line {
        QString text;
        int id;
        bool enabled;
    };
    using dialog_script = std::function<void(framework::dialog&)>;

    scripted_services();
    ~scripted_services() override;

    // ---- the script
    // An OK box with this text (and, when given, this caption) is expected next.
    void expect_message(const QString& text, const QString& caption = {});
    // OK boxes are all right, whatever they say (they are still recorded).
    void allow_messages(bool on = true) { allow_messages_ = on; }
    // The next Yes/No question gets this answer (IDYES or IDNO); with a text,
    // the question must be that one.
    void answer_yes_no(int answer, const QString& text = {});
    void answer_open(const QString& path, int filter_index = 1);
    void answer_save(const QString& path, int filter_index = 1);
    void cancel_open();
    void cancel_save();
    // The next modal dialog of this template runs `script` after its
    // OnInitDialog; the script ends it (button or EndDialog).
    void on_dialog(int template_id, dialog_script script);
    // Every modal dialog that has no script of its own runs this one (after
    // its OnInitDialog); it stays in force until replaced.
    void on_every_dialog(dialog_script script) { every_dialog_ = std::move(script); }
    // The next context menu chooses this command (0 dismisses it).
    void answer_menu(int command);

    // ---- what happened
    const std::vector<message_record>& messages() const { return messages_; }
    QStringList message_texts() const;
    const std::vector<QString>& opened_urls() const { return urls_; }
    const std::vector<QString>& file_filters() const { return filters_; }
    const std::vector<QString>& default_suffixes() const { return suffixes_; }
    const std::vector<int>& dialogs_run() const { return dialogs_; }
    // The lines of the context menus shown, last one last.
    const std::vector<std::vector<menu_line>>& menus() const { return menus_; }

    // ---- services
    using services::ask_yes_no;
    using services::message;
    void message(QWidget* owner, const QString& text, const QString& caption) override;
    int ask_yes_no(QWidget* owner, const QString& text, const QString& caption) override;
    framework::file_choice open_file(QWidget* owner, const QString& filter) override;
    framework::file_choice save_file(QWidget* owner, const QString& filter, const QString& default_suffix) override;
    void open_url(const QString& address) override;
    int run_modal(framework::dialog& d) override;
    int popup_menu(QWidget* owner, QMenu& menu, const QPoint& global_pos) override;

private:
    struct expected_message {
        QString text;
        QString caption;
    };
    struct yes_no {
        int answer;
        QString text;
    };

    framework::scoped_services installed_;
    bool allow_messages_ = false;
    std::deque<expected_message> expected_messages_;
    std::deque<yes_no> answers_;
    std::deque<framework::file_choice> opens_;
    std::deque<framework::file_choice> saves_;
    std::map<int, std::deque<dialog_script>> dialog_scripts_;
    dialog_script every_dialog_;
    std::deque<int> menu_answers_;

    std::vector<message_record> messages_;
    std::vector<QString> urls_;
    std::vector<QString> filters_;
    std::vector<QString> suffixes_;
    std::vector<int> dialogs_;
    std::vector<std::vector<menu_line>> menus_;
};

} // namespace zt
