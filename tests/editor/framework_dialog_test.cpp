/*
 * Exercises framework::dialog through small subclasses: controls registered under numeric ids,
 * data exchange between member fields and controls, the ways a dialog ends, Enter and Esc
 * handling, window shortcuts, modal runs, modeless panels and change handlers. Each test builds a
 * dialog and starts it with init_for_test, or with DoModal so that the installed
 * zt::scripted_services can act as the user, keyed by template id. The test then acts on the
 * controls and reads ended(), modal_result() and the member fields. A scripted_services object
 * must be alive across any step that shows a message box, or the test fails on the unexpected box.
 */
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <QComboBox>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "scripted_services.h"
#include "test_input.h"

using framework::IDCANCEL;
using framework::IDOK;

namespace {

// A small dialog of the usual shape: one number field, OK and Cancel.
class level_dlg : public framework::dialog {
public:
    // Template id 140 and the title go to the base class. Each add_* call registers a control
    // under its id and returns the widget, so it can go straight into the layout. IDOK and
    // IDCANCEL are ids like any other, which is how click(IDOK) finds the OK button.
    explicit level_dlg(QWidget* parent = nullptr) : dialog(140, QStringLiteral("等级"), parent) {
        auto* box = new QVBoxLayout(this);
        box->addWidget(add_edit(1003));
        box->addWidget(add_check(1004, QStringLiteral("特殊攻击")));
        box->addWidget(add_button(IDOK, QStringLiteral("应用")));
        box->addWidget(add_button(IDCANCEL, QStringLiteral("取消")));
    }
    // DoDataExchange moves this member to and from edit 1003. Tests expect 7 back whenever the
    // dialog is cancelled or its OK is refused.
    int level = 7;
    // Counts how often the overrides run; the tests use them to show that init runs once per start
    // and OnClose runs once per close box.
    int init_calls = 0;
    int close_calls = 0;

protected:
    // The base call is the step that moves members into controls. After init_for_test the edit
    // reads "7".
    bool OnInitDialog() override {
        ++init_calls;
        return dialog::OnInitDialog();
    }
    // The only mapping in this dialog joins edit 1003 and level, with 1 and 99 as the bounds. On
    // OK, a value such as 100 brings the range message and leaves level unchanged.
    void DoDataExchange(framework::data_exchange& dx) override { dx.number(1003, level, 1, 99); }
    // Counts the call, then lets the base class end the dialog, which leaves IDCANCEL as the
    // result.
    void OnClose() override {
        ++close_calls;
        dialog::OnClose();
    }
};

} // namespace

// For a wrong id, or a control of another type, item<T> throws std::logic_error, while
// find_item<T> returns null and has_item returns false. Use the last two for probing.
TEST(framework_dialog, registry_finds_controls_by_id_and_kind) {
    level_dlg d;
    EXPECT_EQ(d.template_id(), 140);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("等级"));
    EXPECT_NE(d.item<QLineEdit>(1003), nullptr);
    EXPECT_EQ(d.id_of(d.item(1004)), 1004);
    EXPECT_EQ(d.find_item<QLineEdit>(1004), nullptr);  // a check box, not an edit
    EXPECT_THROW(d.item<QLineEdit>(1004), std::logic_error);
    EXPECT_THROW(d.item(9999), std::logic_error);
    EXPECT_FALSE(d.has_item(9999));
}

// Round trip: init writes level 7 into the edit as text, and OK parses the edited "42" back into
// level and ends with IDOK.
TEST(framework_dialog, init_moves_members_into_controls_and_ok_takes_them_back) {
    level_dlg d;
    d.init_for_test();
    EXPECT_EQ(d.init_calls, 1);
    EXPECT_EQ(d.item<QLineEdit>(1003)->text(), QStringLiteral("7"));
    d.item<QLineEdit>(1003)->setText(QStringLiteral("42"));
    d.click(IDOK);
    EXPECT_TRUE(d.ended());
    EXPECT_EQ(d.modal_result(), IDOK);
    EXPECT_EQ(d.level, 42);
}

// The script expects the range message under the application caption and fails the test if it is
// not shown. A refused OK leaves ended() false and level at 7.
TEST(framework_dialog, refused_ok_keeps_the_dialog_open) {
    zt::scripted_services ui;
    ui.expect_message(QStringLiteral("请输入一个介于 1 和 99 之间的整数。"), QStringLiteral("Zorvan"));
    level_dlg d;
    d.init_for_test();
    d.item<QLineEdit>(1003)->setText(QStringLiteral("100"));
    d.click(IDOK);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(d.level, 7);
}

// Cancel drops the edit, so the typed 50 never reaches level. close() goes through OnClose, which
// counts once and ends with IDCANCEL, the same result as the Cancel button.
TEST(framework_dialog, cancel_and_close_box_end_with_idcancel) {
    {
        level_dlg d;
        d.init_for_test();
        d.item<QLineEdit>(1003)->setText(QStringLiteral("50"));
        d.click(IDCANCEL);
        EXPECT_EQ(d.modal_result(), IDCANCEL);
        EXPECT_EQ(d.level, 7);
    }
    {
        level_dlg d;
        d.init_for_test();
        d.close();
        EXPECT_EQ(d.close_calls, 1);
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.modal_result(), IDCANCEL);
    }
}

// By default Return in a child control acts as OK and Escape acts as Cancel, both ending the
// dialog.
TEST(framework_dialog, enter_and_esc_act_as_ok_and_cancel_or_are_swallowed) {
    {
        level_dlg d;
        d.init_for_test();
        zt::key(d.item(1003), Qt::Key_Return);
        EXPECT_TRUE(d.ended());
        EXPECT_EQ(d.modal_result(), IDOK);
    }
    {
        level_dlg d;
        d.init_for_test();
        zt::key(d.item(1003), Qt::Key_Escape);
        EXPECT_EQ(d.modal_result(), IDCANCEL);
        EXPECT_TRUE(d.ended());
    }
    {
        // Enter on a focused button presses that button, not OK.
        level_dlg d;
        // add registers a widget built outside the add_* helpers under id 1054; it is put into the
        // dialog's layout separately.
        auto* other = d.add(1054, new QPushButton(QStringLiteral("导入"), &d));
        d.layout()->addWidget(other);
        int imports = 0;
        // The handler is attached before init_for_test and counts presses of the extra button.
        d.on_clicked(1054, [&] { ++imports; });
        d.init_for_test();
        other->setFocus();
        // Return on a focused push button clicks only that button: imports rises to 1 and the
        // dialog stays open.
        zt::key(other, Qt::Key_Return);
        EXPECT_EQ(imports, 1);
        EXPECT_FALSE(d.ended());
    }
    {
        level_dlg d;
        // In swallowed mode neither key ends the dialog, whether the key goes to a child or to the
        // dialog itself.
        d.set_enter_esc(framework::enter_esc::swallowed);
        d.init_for_test();
        zt::key(d.item(1003), Qt::Key_Return);
        zt::key(d.item(1003), Qt::Key_Escape);
        zt::key(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.ended());
    }
}

// Shortcuts added on the dialog fire while a child has the focus: F3 from the edit and Ctrl+Z from
// the check box both reach the dialog.
TEST(framework_dialog, window_shortcuts_work_while_a_child_has_the_focus_and_keys_go_on) {
    level_dlg d;
    int finds = 0, undos = 0;
    d.add_shortcut(QKeySequence(Qt::Key_F3), [&] { ++finds; });
    d.add_shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), [&] { ++undos; });
    d.init_for_test();
    auto* edit = d.item<QLineEdit>(1003);
    zt::key(edit, Qt::Key_F3);
    zt::key(d.item(1004), Qt::Key_Z, Qt::ControlModifier);
    zt::key(edit, Qt::Key_F3);
    EXPECT_EQ(finds, 2);  // once per press, though Qt offers an unused key to every parent
    EXPECT_EQ(undos, 1);
    // The key then takes its usual way: the edit still sees typed text.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Clears the edit so that its text is exactly the one typed character.
    edit->clear();
    QApplication::sendEvent(edit, &a);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

// DoModal hands the run to the installed services. The script registered for template 140 acts on
// the started dialog, and the template id is recorded in dialogs_run.
TEST(framework_dialog, do_modal_runs_through_the_services_and_scripts_act_on_it) {
    zt::scripted_services ui;
    ui.on_dialog(140, [](framework::dialog& d) {
        d.item<QLineEdit>(1003)->setText(QStringLiteral("12"));
        d.click(IDOK);
    });
    level_dlg d;
    // The scripted OK takes in the typed 12, so DoModal returns IDOK and level is 12. OnInitDialog
    // still runs exactly once.
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.level, 12);
    EXPECT_EQ(d.init_calls, 1);
    EXPECT_EQ(ui.dialogs_run(), std::vector<int>{140});
}

namespace {
// A dialog that opens another one from a button, as editors open sub-editors.
class outer_dlg : public framework::dialog {
public:
    // The button handler runs a level_dlg modally, with this dialog as its parent, and copies the
    // result and level into fields the test reads.
    outer_dlg() : dialog(130, QStringLiteral("外")) {
        auto* box = new QVBoxLayout(this);
        box->addWidget(add_button(1053, QStringLiteral("设定")));
        on_clicked(1053, [this] {
            // inner lives only inside the handler, so its values are copied out before it is
            // destroyed.
            level_dlg inner(this);
            inner_result = inner.DoModal();
            inner_level = inner.level;
        });
    }
    int inner_result = 0;
    int inner_level = 0;
};
} // namespace

// Scripts are looked up by template. The outer script's click on 1053 starts the inner run, whose
// own script cancels, and only then does the outer script end with IDOK. dialogs_run lists the
// runs in start order: 130, then 140.
TEST(framework_dialog, nested_modal_dialogs_are_scripted_by_template) {
    zt::scripted_services ui;
    ui.on_dialog(130, [](framework::dialog& d) {
        d.click(1053);
        d.EndDialog(IDOK);
    });
    ui.on_dialog(140, [](framework::dialog& d) { d.click(IDCANCEL); });
    outer_dlg d;
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(d.inner_result, IDCANCEL);
    EXPECT_EQ(d.inner_level, 7);
    EXPECT_EQ(ui.dialogs_run(), (std::vector<int>{130, 140}));
}

namespace {
// Ends itself from OnInitDialog, before any modal loop could begin.
class ends_at_once_dlg : public framework::dialog {
public:
    ends_at_once_dlg() : dialog(150, QStringLiteral("x")) {}
protected:
    bool OnInitDialog() override {
        EndDialog(IDCANCEL);
        return true;
    }
};
} // namespace

// run_modal_loop returns the result set during init at once, and the dialog is never shown.
TEST(framework_dialog, a_dialog_ended_while_it_starts_never_runs_a_loop) {
    ends_at_once_dlg d;
    EXPECT_EQ(d.run_modal_loop(), IDCANCEL);
    EXPECT_FALSE(d.isVisible());
}

// Create with a parent window makes a child widget at the given point rather than a window of its
// own, and runs OnInitDialog once.
TEST(framework_dialog, modeless_panel_lives_inside_its_window) {
    level_dlg window;
    window.init_for_test();
    auto* panel = new level_dlg(&window);
    panel->Create(&window, QPoint(10, 10));
    EXPECT_EQ(panel->init_calls, 1);
    EXPECT_FALSE(panel->isWindow());
    EXPECT_EQ(panel->pos(), QPoint(10, 10));
    EXPECT_TRUE(panel->isVisible());
    // Keys in the panel are the window's: F3 there reaches the window's shortcut.
    int finds = 0;
    // The shortcut is registered on the window after the panel exists, and F3 pressed in the
    // panel's edit still reaches it.
    window.add_shortcut(QKeySequence(Qt::Key_F3), [&] { ++finds; });
    zt::key(panel->item(1003), Qt::Key_F3);
    EXPECT_EQ(finds, 1);
}

namespace {
class handlers_dlg : public framework::dialog {
public:
    // add_digits_edit makes an edit that takes only digits. The combo is later reached as a
    // code_combo through item<>.
    handlers_dlg() : dialog(352, QStringLiteral("浮动兵力信息")) {
        auto* box = new QVBoxLayout(this);
        box->addWidget(add_digits_edit(1003));
        box->addWidget(add_combo(1008));
        on_edited(1003, [this] { ++edits; });
        on_picked(1008, [this] { ++picks; });
    }
    // Raised only by the change handlers. value and kind are the exchanged members, put into the
    // controls as 5 and 2 at init.
    int edits = 0;
    int picks = 0;
    int value = 5;
    int kind = 2;

protected:
    bool OnInitDialog() override {
        // Fills the combo with codes before the base init, so the data exchange that the base runs
        // finds entries to select.
        item<framework::code_combo>(1008)->fill_codes(0, 3);
        return dialog::OnInitDialog();
    }
    void DoDataExchange(framework::data_exchange& dx) override {
        // value is bounded between 0 and 255; kind is exchanged with combo 1008.
        dx.number(1003, value, 0, 255);
        dx.combo_data(1008, kind);
    }
};
} // namespace

// Handlers follow user input only. Filling at init and UpdateData(false) leave both counters at 0,
// while one typed character and one pick count once each.
TEST(framework_dialog, handlers_follow_the_user_and_not_the_filling) {
    handlers_dlg d;
    d.init_for_test();
    EXPECT_EQ(d.edits + d.picks, 0);
    zt::type_text(d.item<QLineEdit>(1003), QStringLiteral("9"));
    zt::pick(d.item<QComboBox>(1008), 3);
    EXPECT_EQ(d.edits, 1);
    EXPECT_EQ(d.picks, 1);
    d.UpdateData(false);
    EXPECT_EQ(d.edits + d.picks, 2);
    // A digits-only edit refuses other characters as they are typed.
    auto* e = d.item<QLineEdit>(1003);
    e->clear();
    // The minus sign is refused as it is typed, so only "7" remains in the edit.
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
    QApplication::sendEvent(e, &minus);
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(e, &seven);
    EXPECT_EQ(e->text(), QStringLiteral("7"));
}
