/*
 * Stands in for the framework's user-interface services during tests. Every message box, question,
 * file chooser, address, modal dialog and context menu the code under test asks for is recorded,
 * then answered from queues the test fills beforehand. Each request pops the front of its own
 * queue, so answers are used in the order the requests arrive. A request that finds its queue
 * empty fails the test and returns No, cancel, an empty choice or 0 instead of blocking. The
 * destructor reports every queued answer that was never used.
 */
#include "scripted_services.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

#include "framework/dialog.h"

namespace zt {
namespace {

// Between the tests' own scripts, services with an empty script are in force:
// a message box or dialog that a test forgot to script fails that test
// instead of waiting for a user who never comes.
class strict_services_environment : public ::testing::Environment {
public:
    // Runs once before the first test, so an empty-script instance is installed for the whole run
    // and each test's own instance is constructed on top of it.
    void SetUp() override { services_ = std::make_unique<scripted_services>(); }
    void TearDown() override { services_.reset(); }

private:
    std::unique_ptr<scripted_services> services_;
};

// gtest takes ownership of the environment, and registering it during static initialisation makes
// it take effect before RUN_ALL_TESTS starts.
[[maybe_unused]] ::testing::Environment* const strict_environment =
    ::testing::AddGlobalTestEnvironment(new strict_services_environment);

} // namespace

// Installation happens in the initializer list, so the instance answers requests from the moment
// it exists.
scripted_services::scripted_services() : installed_(*this) {}

// Runs while still installed and inside the test that owns the instance, so each leftover
// expectation is charged to that test as a separate failure.
scripted_services::~scripted_services() {
    for (const auto& m : expected_messages_)
        ADD_FAILURE() << "expected message never shown: " << m.text.toStdString();
    for (const auto& a : answers_)
        ADD_FAILURE() << "expected Yes/No question never asked: " << a.text.toStdString();
    if (!opens_.empty()) ADD_FAILURE() << opens_.size() << " open-file answer(s) never used";
    if (!saves_.empty()) ADD_FAILURE() << saves_.size() << " save-file answer(s) never used";
    for (const auto& [id, scripts] : dialog_scripts_)
        if (!scripts.empty()) ADD_FAILURE() << "dialog " << id << " expected but never run";
    if (!menu_answers_.empty()) ADD_FAILURE() << menu_answers_.size() << " context menu answer(s) never used";
}

void scripted_services::expect_message(const QString& text, const QString& caption) {
    expected_messages_.push_back({text, caption});
}

void scripted_services::answer_yes_no(int answer, const QString& text) { answers_.push_back({answer, text}); }
void scripted_services::answer_open(const QString& path, int filter_index) { opens_.push_back({true, path, filter_index}); }
void scripted_services::answer_save(const QString& path, int filter_index) { saves_.push_back({true, path, filter_index}); }
// A cancelled choice carries the not-chosen flag and an empty path; the filter index 1 only
// mirrors the default of answer_open.
void scripted_services::cancel_open() { opens_.push_back({false, {}, 1}); }
void scripted_services::cancel_save() { saves_.push_back({false, {}, 1}); }
// Scripts for one template run in the order they were added, one per dialog run.
void scripted_services::on_dialog(int template_id, dialog_script script) {
    dialog_scripts_[template_id].push_back(std::move(script));
}
void scripted_services::answer_menu(int command) { menu_answers_.push_back(command); }

QStringList scripted_services::message_texts() const {
    QStringList texts;
    for (const auto& m : messages_) texts << m.text;
    return texts;
}

// The message is recorded before any check, so messages() lists it even when it fails the test.
void scripted_services::message(QWidget*, const QString& text, const QString& caption) {
    messages_.push_back({text, caption, buttons::ok});
    // A queued expectation is matched before allow_messages_ is consulted, so allowing messages
    // never skips or consumes the queue.
    if (!expected_messages_.empty()) {
        const expected_message e = expected_messages_.front();
        expected_messages_.pop_front();
        EXPECT_EQ(e.text.toStdString(), text.toStdString()) << "message box with another text than expected";
        // An empty expected caption means any caption is accepted.
        if (!e.caption.isEmpty()) {
            EXPECT_EQ(e.caption.toStdString(), caption.toStdString()) << "message box with another caption";
        }
        return;
    }
    if (!allow_messages_)
        ADD_FAILURE() << "unexpected message box: \"" << text.toStdString() << "\" (caption \""
                      << caption.toStdString() << "\")";
}

// The question is recorded as a yes_no record whether or not an answer is queued.
int scripted_services::ask_yes_no(QWidget*, const QString& text, const QString& caption) {
    messages_.push_back({text, caption, buttons::yes_no});
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected Yes/No question: \"" << text.toStdString() << "\"";
        // IDNO lets the code under test carry on along its refusal path after the failure is
        // recorded.
        return framework::IDNO;
    }
    const yes_no a = answers_.front();
    answers_.pop_front();
    // An answer queued without text accepts whatever question comes next.
    if (!a.text.isEmpty()) {
        EXPECT_EQ(a.text.toStdString(), text.toStdString()) << "another question than expected";
    }
    return a.answer;
}

// The filter is recorded before the queue is checked, so file_filters() also lists choosers the
// test did not expect.
framework::file_choice scripted_services::open_file(QWidget*, const QString& filter) {
    filters_.push_back(filter);
    if (opens_.empty()) {
        ADD_FAILURE() << "unexpected open-file dialog, filter " << filter.toStdString();
        return {};
    }
    const framework::file_choice c = opens_.front();
    opens_.pop_front();
    return c;
}

framework::file_choice scripted_services::save_file(QWidget*, const QString& filter, const QString& default_suffix) {
    filters_.push_back(filter);
    suffixes_.push_back(default_suffix);
    if (saves_.empty()) {
        ADD_FAILURE() << "unexpected save-file dialog, filter " << filter.toStdString();
        return {};
    }
    const framework::file_choice c = saves_.front();
    saves_.pop_front();
    return c;
}

void scripted_services::open_url(const QString& address) { urls_.push_back(address); }

// The template id is recorded first, so dialogs_run() includes dialogs that fail as unexpected.
int scripted_services::run_modal(framework::dialog& d) {
    dialogs_.push_back(d.template_id());
    auto it = dialog_scripts_.find(d.template_id());
    dialog_script script;
    if (it != dialog_scripts_.end() && !it->second.empty()) {
        script = std::move(it->second.front());
        it->second.pop_front();
    } else if (every_dialog_) {
        // Copied rather than moved, so the catch-all script stays in force for later dialogs.
        script = every_dialog_;
    } else {
        ADD_FAILURE() << "unexpected dialog " << d.template_id() << " \"" << d.windowTitle().toStdString() << "\"";
        // Returns without init_for_test, so an unexpected dialog is never initialised.
        return framework::IDCANCEL;
    }
    // The script sees the dialog after its initialisation, as a user would; if initialisation
    // already ended the dialog, the script is skipped.
    d.init_for_test();
    if (!d.ended()) script(d);
    // Ending the dialog here gives modal_result() a defined value, IDCANCEL, even when the script
    // forgot to end it.
    if (!d.ended()) {
        ADD_FAILURE() << "the script left dialog " << d.template_id() << " open";
        d.EndDialog(framework::IDCANCEL);
    }
    return d.modal_result();
}

int scripted_services::popup_menu(QWidget*, QMenu& menu, const QPoint&) {
    std::vector<menu_line> lines;
    // The walk needs std::function because a lambda cannot refer to itself; submenu entries are
    // descended into but not recorded as lines.
    std::function<void(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->menu()) walk(a->menu());
            else if (!a->isSeparator()) lines.push_back({a->text(), a->data().toInt(), a->isEnabled()});
        }
    };
    walk(&menu);
    menus_.push_back(lines);
    if (menu_answers_.empty()) {
        ADD_FAILURE() << "unexpected context menu";
        return 0;
    }
    const int chosen = menu_answers_.front();
    menu_answers_.pop_front();
    // A dismissal returns 0 without looking at the lines, so it is valid for any menu.
    if (chosen == 0) return 0;
    for (const menu_line& l : lines)
        if (l.id == chosen) {
            if (!l.enabled) ADD_FAILURE() << "the script chose disabled command " << chosen;
            return l.enabled ? chosen : 0;
        }
    ADD_FAILURE() << "the script chose command " << chosen << ", which the menu does not hold";
    return 0;
}

} // namespace zt
