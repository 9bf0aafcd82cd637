/*
 * Implements the dialog base: controls are kept in a map from integer id to guarded pointer and
 * fetched back by id and kind, while the builders create, register and wire the common controls.
 * Each run goes through start_run, which resets the end state, attaches any menu bar and calls
 * OnInitDialog once per DoModal, init_for_test or Create; EndDialog records the result and ends
 * the Qt dialog. Key presses of the whole window pass an application-wide event filter, are
 * offered to PreTranslateMessage of each dialog from the focused widget up to this one, and are
 * otherwise delivered once. The menu bar and context menus dispatch through the shared commands_
 * map, with enabling kept in disabled_commands_.
 */
#include "framework/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QTextEdit>

#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/paint_area.h"
#include "framework/report_list.h"
#include "framework/up_down.h"

namespace framework {

dialog::dialog(int template_id, const QString& caption, QWidget* parent)
    : QDialog(parent), template_id_(template_id) {
    setWindowTitle(caption);
    // Every key of the window passes PreTranslateMessage first, whichever
    // child has the focus (see eventFilter).
    qApp->installEventFilter(this);
}

dialog::~dialog() {
    qApp->removeEventFilter(this);
}

void dialog::register_item(int id, QWidget* w) {
    // A null control is a programming error, reported with both the dialog's template id and the
    // control id.
    if (!w) throw std::logic_error("dialog " + std::to_string(template_id_) + ": control " + std::to_string(id) + " is null");
    // A parentless widget is adopted so the dialog owns it; a widget that already has a parent,
    // such as the pieces of add_spin_edit's row, keeps it.
    if (!w->parentWidget()) w->setParent(this);
    // A missing object name becomes "item_<id>", so id 1004 gives "item_1004"; a name already set
    // is kept.
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("item_%1").arg(id));
    // Registering an id again replaces the earlier control.
    items_[id] = w;
}

QWidget* dialog::find_widget(int id) const {
    auto it = items_.find(id);
    // QPointer reads null once its widget is destroyed, so a deleted control counts as absent.
    return it == items_.end() ? nullptr : it->second.data();
}

void dialog::missing_item(int id, const char* kind) const {
    throw std::logic_error("dialog " + std::to_string(template_id_) + " has no control " + std::to_string(id) +
                           " of kind " + kind);
}

// Linear scan over the registered controls; 0 when none matches.
int dialog::id_of(const QWidget* w) const {
    for (const auto& [id, p] : items_)
        if (p.data() == w) return id;
    return 0;
}

// ---------------------------------------------------------------- builders

QPushButton* dialog::add_button(int id, const QString& text) {
    auto* b = add(id, new QPushButton(text, this));
    // The OK button becomes the default button, and both OK and Cancel call the virtual hooks, so
    // overrides run.
    if (id == IDOK) {
        b->setDefault(true);
        connect(b, &QPushButton::clicked, this, [this] { OnOK(); });
    } else if (id == IDCANCEL) {
        connect(b, &QPushButton::clicked, this, [this] { OnCancel(); });
    }
    return b;
}

QLineEdit* dialog::add_edit(int id) { return add(id, new QLineEdit(this)); }

QLineEdit* dialog::add_digits_edit(int id) {
    QLineEdit* e = add_edit(id);
    // The whole text must be digits; empty text passes, and signs are refused.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}
QLineEdit* dialog::add_decimal_edit(int id) {
    QLineEdit* e = add_edit(id);
    take_decimals(e);
    return e;
}

void dialog::take_decimals(QLineEdit* edit) {
    // Accepts text such as "1.50", ".5", "12." or "", and refuses a second dot.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), edit));
}

QCheckBox* dialog::add_check(int id, const QString& text) { return add(id, new QCheckBox(text, this)); }
QRadioButton* dialog::add_radio(int id, const QString& text) { return add(id, new QRadioButton(text, this)); }
QLabel* dialog::add_static(int id, const QString& text) { return add(id, new QLabel(text, this)); }
code_combo* dialog::add_combo(int id) { return add(id, new code_combo(this)); }
report_list* dialog::add_report(int id) { return add(id, new report_list(this)); }

QListWidget* dialog::add_list(int id, bool sorted) {
    auto* l = add(id, new QListWidget(this));
    l->setSortingEnabled(sorted);
    return l;
}

QSlider* dialog::add_slider(int id, int min, int max) {
    auto* s = add(id, new QSlider(Qt::Horizontal, this));
    s->setRange(min, max);
    return s;
}

up_down* dialog::add_up_down(int id, int min, int max) {
    auto* u = add(id, new up_down(this));
    u->set_range(min, max);
    return u;
}

// The edit and up-down are children of `row`, so registering them keeps that parent; the row's
// layout has no margins or spacing, and only the edit stretches.
spin_edit dialog::add_spin_edit(int edit_id, int spin_id, int min, int max) {
    auto* row = new QWidget(this);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    QLineEdit* e = add(edit_id, new QLineEdit(row));
    up_down* u = add(spin_id, new up_down(row));
    u->set_range(min, max);
    u->set_buddy(e);
    box->addWidget(e, 1);
    box->addWidget(u);
    return {e, u, row};
}

paint_area* dialog::add_paint_area(int id, QSize size) {
    auto* a = add(id, new paint_area(this));
    a->setFixedSize(size);
    return a;
}

// item throws when the id is not a button; click emits clicked just as a press by the user does.
void dialog::click(int id) { item<QAbstractButton>(id)->click(); }
void dialog::enable(int id, bool on) { item(id)->setEnabled(on); }
void dialog::show_item(int id, bool on) { item(id)->setVisible(on); }

// ---------------------------------------------------------------- handlers

void dialog::on_clicked(int id, std::function<void()> handler) {
    // The connection's context is this dialog, so it goes away with the dialog.
    connect(item<QAbstractButton>(id), &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
}

// The signal is chosen by the control's kind: textEdited fires for typing but not for setText, and
// an editable combo is watched through its line edit; any other kind throws.
void dialog::on_edited(int id, std::function<void()> handler) {
    QWidget* w = item(id);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        connect(e, &QLineEdit::textEdited, this, [h = std::move(handler)] { h(); });
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [h = std::move(handler)] { h(); });
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        // Data exchange fills it with its signals blocked, so what is left is the user's.
        connect(p, &QPlainTextEdit::textChanged, this, [h = std::move(handler)] { h(); });
    else
        missing_item(id, "QLineEdit");
}

void dialog::on_picked(int id, std::function<void()> handler) {
    // activated fires on the user's choice, not on a programmatic change of the current index.
    connect(item<QComboBox>(id), &QComboBox::activated, this, [h = std::move(handler)] { h(); });
}

// ---------------------------------------------------------------- life

void dialog::start_run() {
    // A run that ends without EndDialog therefore reads as cancelled.
    ended_ = false;
    result_ = IDCANCEL;
    attach_menu_bar();
    // Callers clear initialised_ before start_run, so OnInitDialog runs once per run.
    if (!initialised_) {
        initialised_ = true;
        OnInitDialog();
    }
}

// The services' run_modal then drives run_modal_loop, so a test may answer it instead.
int dialog::DoModal() {
    initialised_ = false;
    return ui().run_modal(*this);
}

int dialog::run_modal_loop() {
    start_run();
    if (ended_) return result_;  // ended while it set itself up
    exec();
    return result_;
}

void dialog::init_for_test() {
    initialised_ = false;
    start_run();
    // A dialog that ended during OnInitDialog is not shown.
    if (!ended_) show();
}

void dialog::Create(QWidget* parent, QPoint pos, bool embedded) {
    // Embedded means a plain child widget inside the parent; otherwise it becomes a tool window
    // with its own title.
    setParent(parent, embedded ? Qt::Widget : (Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint));
    move(pos);
    initialised_ = false;
    start_run();
    show();
}

void dialog::EndDialog(int result) {
    // result_ and ended_ are set before done, so they hold even when EndDialog runs during
    // OnInitDialog, before exec has started.
    result_ = result;
    ended_ = true;
    QDialog::done(result);
}

bool dialog::OnInitDialog() {
    // The load direction: members into controls.
    UpdateData(false);
    return true;
}

void dialog::DoDataExchange(data_exchange&) {}

bool dialog::UpdateData(bool save_and_validate) {
    // The exchange's direction comes from save_and_validate; the override moves each field, and a
    // refused field marks the exchange failed.
    data_exchange dx(*this, save_and_validate);
    DoDataExchange(dx);
    return !dx.failed();
}

std::optional<long long> dialog::checked_number(int id, long long min, long long max) {
    // A temporary exchange in the save direction for one field; text outside min..max fails it,
    // and nullopt follows.
    data_exchange dx(*this, true);
    long long value = 0;
    dx.number(id, value, min, max);
    if (dx.failed()) return std::nullopt;
    return value;
}

void dialog::OnOK() {
    // When validation fails the dialog stays open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void dialog::OnCancel() { EndDialog(IDCANCEL); }
void dialog::OnClose() { OnCancel(); }

// Qt's own accept and reject paths are routed to the hooks, so overrides of OnOK and OnCancel see
// them too.
void dialog::accept() { OnOK(); }
void dialog::reject() { OnCancel(); }

void dialog::closeEvent(QCloseEvent* e) {
    // The close box asks the dialog; whether it ends is OnClose's decision.
    e->ignore();
    OnClose();
}

// ---------------------------------------------------------------- keys

bool dialog::eventFilter(QObject* watched, QEvent* e) {
    // Only key presses of a top-level dialog are handled; embedded panels get keys through their
    // window's pretranslate_chain, and forwarding_ lets our own resend pass untouched.
    if (e->type() != QEvent::KeyPress || forwarding_ || !isWindow() || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    // The filter is application-wide, so keys meant for other windows are left alone.
    if (target->window() != this) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    // A handler may destroy the dialog or the target; if either is gone, the key counts as
    // consumed.
    QPointer<dialog> self(this);
    QPointer<QWidget> still_there(target);
    if (pretranslate_chain(target, key) || !self || !still_there) {
        e->accept();
        return true;
    }
    // Qt hands an unaccepted key to each parent in turn, and this filter would
    // see it again at every step: deliver it once ourselves instead.
    forwarding_ = true;
    QApplication::sendEvent(target, e);
    // When the dialog was destroyed during delivery, its members are not touched.
    if (self) forwarding_ = false;
    e->accept();
    return true;
}

bool dialog::pretranslate_chain(QWidget* target, QKeyEvent* key) {
    // Panels embedded in this window see the key first, then their parents.
    for (QWidget* w = target; w; w = w->parentWidget()) {
        // Each dialog on the chain is asked, the panels first; the walk stops at this dialog, so
        // its own parents are not asked.
        if (auto* d = qobject_cast<dialog*>(w); d && d->PreTranslateMessage(key)) return true;
        if (w == this) break;
    }
    return false;
}

bool dialog::PreTranslateMessage(QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    // Only the first matching shortcut runs, and it does not swallow the key: Enter and Esc
    // handling still follows.
    for (const auto& [keys, handler] : shortcuts_)
        if (keys == pressed) {
            handler();
            break;
        }
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    const bool esc = k == Qt::Key_Escape;
    if (!enter && !esc) return false;
    QWidget* focus = window()->focusWidget();
    // Text editors of several lines keep their Enter.
    if (enter && (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))) return false;
    if (!isWindow()) return false;  // the window the panel sits in decides
    // In swallowed mode, Enter and Esc do nothing and reach no control.
    if (keys_ == enter_esc::swallowed) return true;
    if (esc) {
        OnCancel();
        return true;
    }
    // A push button of this dialog that has the focus handles Enter itself.
    if (qobject_cast<QPushButton*>(focus) && isAncestorOf(focus)) return false;  // Enter presses it
    // Enter clicks OK only while it is enabled; a disabled OK leaves Enter swallowed and doing
    // nothing, and without an OK button OnOK runs directly.
    if (auto* ok = find_item<QAbstractButton>(IDOK)) {
        if (ok->isEnabled()) ok->click();
    } else {
        OnOK();
    }
    return true;
}

void dialog::add_shortcut(const QKeySequence& keys, std::function<void()> handler) {
    shortcuts_.emplace_back(keys, std::move(handler));
}

// ---------------------------------------------------------------- commands

void dialog::set_menu(const std::vector<menu_entry>& table) {
    // The bar is created once and rebuilt on each call.
    if (!menu_bar_) menu_bar_ = new QMenuBar(this);
    menu_bar_->clear();
    menu_actions_.clear();
    for (const menu_entry& top : table) {
        // A top entry without children is a plain action on the bar.
        if (top.children.empty()) {
            QAction* a = menu_bar_->addAction(top.text);
            a->setData(top.id);
            menu_actions_[top.id] = a;
        } else {
            fill_menu(menu_bar_->addMenu(top.text), top.children, menu_actions_);
        }
    }
    // Each collected action gets its current enabling and triggers run_command, which checks
    // enabling again.
    for (auto& [id, action] : menu_actions_) {
        const int command = id;
        action->setEnabled(command_enabled(command));
        connect(action, &QAction::triggered, this, [this, command] { run_command(command); });
    }
    // When there is no layout yet, start_run attaches the bar later.
    attach_menu_bar();
}

void dialog::attach_menu_bar() {
    // Repeated calls change nothing once the bar is the layout's menu bar.
    if (menu_bar_ && layout() && layout()->menuBar() != menu_bar_) layout()->setMenuBar(menu_bar_);
}

// A second handler for the same id replaces the first.
void dialog::on_command(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }

bool dialog::run_command(int id) {
    auto it = commands_.find(id);
    if (it == commands_.end() || !command_enabled(id)) return false;
    auto handler = it->second;  // the handler may replace itself
    handler();
    return true;
}

void dialog::enable_command(int id, bool on) {
    // The state is kept even for ids without a menu action, so run_command and a later set_menu
    // respect it.
    disabled_commands_[id] = !on;
    if (auto it = menu_actions_.find(id); it != menu_actions_.end()) it->second->setEnabled(on);
}

bool dialog::command_enabled(int id) const {
    auto it = disabled_commands_.find(id);
    // An id never disabled counts as enabled.
    return it == disabled_commands_.end() || !it->second;
}

int dialog::context_menu(const std::vector<menu_entry>& table, QPoint global_pos, const std::set<int>& disabled) {
    // A local menu and action map, so the menu bar's actions and enabling stay untouched.
    QMenu menu(this);
    std::map<int, QAction*> actions;
    fill_menu(&menu, table, actions);
    for (auto& [id, action] : actions) action->setEnabled(!disabled.count(id));
    // Shown through the services, so tests can answer the popup.
    const int chosen = ui().popup_menu(this, menu, global_pos);
    // A cancelled menu, a disabled id or an id not in this menu gives 0 and runs nothing.
    if (chosen == 0 || disabled.count(chosen) || !actions.count(chosen)) return 0;
    // A context menu's commands are dispatched like the menu bar's, but they
    // are enabled by this menu alone.
    if (auto it = commands_.find(chosen); it != commands_.end()) {
        auto handler = it->second;
        handler();
    }
    // The chosen id is returned even when no handler is registered for it.
    return chosen;
}

} // namespace framework
