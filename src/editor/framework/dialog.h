#pragma once
// framework::dialog: the base of every dialog of the program.
//
// How a dialog is written:
//
//   class CStrengthDlg : public framework::dialog {
//   public:
//       CStrengthDlg(nes::rom_t& image, QWidget* parent)
//           : dialog(352, QStringLiteral("浮动兵力信息"), parent), rom_(image) {
//           auto* grid = new QGridLayout(this);            // Qt layouts, no coordinates
//           grid->addWidget(new QLabel(QStringLiteral("武力：")), 0, 0);
//           auto f = add_spin_edit(1004, 1017, 0, 255);   // edit 1004 with up-down 1017
//           grid->addWidget(f.row, 0, 1);
//           grid->addWidget(add_combo(1008), 1, 1);        // framework::code_combo
//           grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 2, 1);
//           on_picked(1008, [this] { OnCbnSelchangeKind(); });   // user picks only
//       }
//       // The hooks, public as in the base.
//       bool OnInitDialog() override {
//           dialog::OnInitDialog();                        // moves members into the controls
//           item<framework::code_combo>(1008)->fill(0, 15, [](int c) { return name_of(c); });
//           item<framework::code_combo>(1008)->show_value(kind_);
//           return true;
//       }
//       void DoDataExchange(framework::data_exchange& dx) override {
//           dx.number(1004, force_, 0, 255);               // refuses text outside 0-255
//       }
//       void OnOK() override {
//           if (!UpdateData(true)) return;                 // the range message was shown
//           table_.save(rom_);
//           EndDialog(IDOK);
//       }
//   };
//
// Opening it: `CStrengthDlg d(rom, this); if (d.DoModal() == IDOK) ...`.
// DoModal goes through framework::ui().run_modal, so a test answers it with
// the scripted services; or a test drives the dialog directly:
// `d.init_for_test(); d.item<QLineEdit>(1004)->setText("7"); d.click(IDOK);`.
#include <QDialog>
#include <QKeySequence>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/menu_entry.h"
#include "framework/services.h"

class QAbstractButton;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSlider;

namespace framework {

class code_combo;
class data_exchange;
class paint_area;
class report_list;
class up_down;

// What Enter and Esc do in a dialog: act as OK and Cancel, or nothing at all.
enum class enter_esc { ok_cancel, swallowed };

// An edit box with its up-down control beside it; `row` holds both for layouts.
struct spin_edit {
    QLineEdit* edit;
    up_down* spin;
    QWidget* row;
};

class dialog : public QDialog {
    Q_OBJECT
public:
    // The result codes, by their usual names inside every dialog class.
    static constexpr int IDOK = framework::IDOK;
    static constexpr int IDCANCEL = framework::IDCANCEL;
    static constexpr int IDYES = framework::IDYES;
    static constexpr int IDNO = framework::IDNO;

    dialog(int template_id, const QString& caption, QWidget* parent = nullptr);
    ~dialog() override;

    int template_id() const { return template_id_; }

    // ---- controls by id
    // Registers a control under its id (made a child of the dialog when it has
    // no parent yet) and returns it, so that creating and registering is one line.
    template <class W>
    W* add(int id, W* widget) {
        register_item(id, widget);
        return widget;
    }
    // The control of that id; throws std::logic_error when there is none or it
    // is of another kind (a programming error, loud in tests).
    template <class T = QWidget>
    T* item(int id) const {
        T* w = dynamic_cast<T*>(find_widget(id));
        if (!w) missing_item(id, typeid(T).name());
        return w;
    }
    template <class T = QWidget>
    T* find_item(int id) const { return dynamic_cast<T*>(find_widget(id)); }
    bool has_item(int id) const { return find_widget(id) != nullptr; }
    // The id a control was registered with, or 0.
    int id_of(const QWidget* w) const;

    // Builders for the common kinds; each registers the control. A button with
    // id IDOK runs OnOK and one with IDCANCEL runs OnCancel.
    QPushButton* add_button(int id, const QString& text);
    QLineEdit* add_edit(int id);
    // An edit box that takes digits only as the user types.
    QLineEdit* add_digits_edit(int id);
    // An edit box that takes a decimal fraction ("1.50") as the user types.
    QLineEdit* add_decimal_edit(int id);
    static void take_decimals(QLineEdit* edit);
    QCheckBox* add_check(int id, const QString& text);
    QRadioButton* add_radio(int id, const QString& text);
    QLabel* add_static(int id, const QString& text);
    code_combo* add_combo(int id);
    report_list* add_report(int id);
    QListWidget* add_list(int id, bool sorted = false);
    QSlider* add_slider(int id, int min, int max);
    up_down* add_up_down(int id, int min, int max);
    // Edit `edit_id` with up-down `spin_id` writing its position into it.
    spin_edit add_spin_edit(int edit_id, int spin_id, int min, int max);
    // A drawing area of the given size that hands painting and the mouse to the dialog.
    paint_area* add_paint_area(int id, QSize size);

    // Test and program helpers: press a button by id (as the user would),
    // enable or show a control by id.
    void click(int id);
    void enable(int id, bool on = true);
    void show_item(int id, bool on = true);

    // ---- handlers (user actions only, never programmatic changes)
    void on_clicked(int id, std::function<void()> handler);  // buttons, check boxes, radios
    void on_edited(int id, std::function<void()> handler);   // edit boxes: the user's typing and up-down steps
    void on_picked(int id, std::function<void()> handler);   // combos: the user's choice

    // ---- the dialog's life
    int DoModal();
    void EndDialog(int result);
    // Runs OnInitDialog (once) and shows the dialog without a modal loop, so a
    // test can press buttons by id. EndDialog hides it again.
    void init_for_test();
    // Makes this dialog a modeless panel of `parent`: embedded in the parent's
    // area at `pos`, or as a small window of its own above the parent.
    void Create(QWidget* parent, QPoint pos, bool embedded = true);
    bool ended() const { return ended_; }
    int modal_result() const { return result_; }
    // What run_modal of the Qt services calls.
    int run_modal_loop();

    // Moves values between members and controls through DoDataExchange;
    // false when a field refused its text (the message was shown).
    bool UpdateData(bool save_and_validate = true);
    // One number field read with the range check, for handlers that take a
    // value as soon as it changes; nullopt after the refusal was shown.
    std::optional<long long> checked_number(int id, long long min, long long max);

    // ---- commands: menu bars, context menus, shortcuts
    void set_menu(const std::vector<menu_entry>& table);
    QMenuBar* menu_bar() const { return menu_bar_; }
    void on_command(int id, std::function<void()> handler);
    // Runs a command as the menu would; false when it is disabled or unhandled.
    bool run_command(int id);
    void enable_command(int id, bool on);
    bool command_enabled(int id) const;
    // Shows a context menu made from `table` at a global position, with the
    // commands in `disabled` greyed; dispatches and returns the chosen id (0: none).
    int context_menu(const std::vector<menu_entry>& table, QPoint global_pos, const std::set<int>& disabled = {});
    // A key anywhere in the window (a child control may have the focus) runs
    // `handler` before the key takes its usual way.
    void add_shortcut(const QKeySequence& keys, std::function<void()> handler);

    void set_enter_esc(enter_esc mode) { keys_ = mode; }

    // ---- the hooks a dialog overrides (public, so tests may call them)
    virtual bool OnInitDialog();
    virtual void DoDataExchange(data_exchange& dx);
    // Default: UpdateData(true) and EndDialog(IDOK) when that succeeds.
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // The close box; default: OnCancel.
    virtual void OnClose();
    // Sees every key press of the window before the control with the focus;
    // returns true to swallow it. The default runs the shortcuts and applies
    // the Enter/Esc mode; overrides call it for what they do not handle.
    virtual bool PreTranslateMessage(QKeyEvent* key);

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

public slots:
    void accept() override;
    void reject() override;

private:
    void register_item(int id, QWidget* w);
    QWidget* find_widget(int id) const;
    [[noreturn]] void missing_item(int id, const char* kind) const;
    void start_run();
    bool pretranslate_chain(QWidget* target, QKeyEvent* key);
    void attach_menu_bar();

    int template_id_;
    std::map<int, QPointer<QWidget>> items_;
    std::map<int, std::function<void()>> commands_;
    std::map<int, bool> disabled_commands_;
    std::map<int, QAction*> menu_actions_;
    std::vector<std::pair<QKeySequence, std::function<void()>>> shortcuts_;
    QMenuBar* menu_bar_ = nullptr;
    enter_esc keys_ = enter_esc::ok_cancel;
    bool initialised_ = false;
    bool ended_ = false;
    bool forwarding_ = false;
    int result_ = IDCANCEL;
};

} // namespace framework
