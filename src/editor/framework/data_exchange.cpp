/*
 * Moves values between a dialog's members and its controls, in one direction for each object.
 * Loading writes each member into its control with the control's signals blocked; saving reads the
 * control back and checks it. Every call finds its control through the owner's item lookup. Once a
 * field is refused, every later call does nothing. Text fields keep what loading wrote in a widget
 * property, so saving can skip a number the user never touched.
 */
#include "framework/data_exchange.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QVariant>
#include <algorithm>

#include "framework/code_combo.h"
#include "framework/dialog.h"
#include "framework/number_text.h"
#include "framework/up_down.h"

namespace framework {
namespace {

// Line edits, plain text edits, labels and combo boxes hold text; any other control raises
// std::logic_error.
QString read_text(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    throw std::logic_error("control " + w->objectName().toStdString() + " holds no text");
}

// What loading last put into a field, so that saving can tell the user's
// edits from the dialog's own text.
constexpr const char* shown_property = "zorvan_shown_text";

// A field that loading never wrote has no property, so its text is always read.
bool still_shown(QWidget* w, const QString& text) {
    const QVariant shown = w->property(shown_property);
    return shown.isValid() && shown.toString() == text;
}

void write_text(QWidget* w, const QString& t) {
    const QSignalBlocker quiet(w);
    w->setProperty(shown_property, t);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(t);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
    else if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable()) c->setEditText(t);
    else throw std::logic_error("control " + w->objectName().toStdString() + " holds no text");
}

} // namespace

data_exchange::data_exchange(dialog& owner, bool save) : owner_(owner), save_(save) {}

// Sets the failed flag before the message shows, so every later exchange returns at once.
// Selecting a line edit's text lets the user type straight over it.
void data_exchange::refuse(QWidget* field, const QString& message) {
    failed_ = true;
    ui().message(&owner_, message);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(field)) e->selectAll();
}

bool data_exchange::integer(int id, long long& value, long long min, long long max) {
    if (!active()) return false;
    QWidget* w = owner_.item(id);
    if (!save_) {
        write_text(w, QString::number(value));
        return false;
    }
    const QString typed = read_text(w);
    // Returning false here means number leaves the member unassigned.
    if (still_shown(w, typed)) return false;
    const std::optional<long long> v = parse_integer(typed);
    // A failed parse is refused the same way as a value out of range; with min 0 and max 255,
    // typing 300 shows the range message.
    if (!v || *v < min || *v > max) {
        refuse(w, range_message(min, max));
        return false;
    }
    value = *v;
    return true;
}

void data_exchange::real(int id, double& value, int decimals, double min, double max) {
    // Always shows the set number of decimals, whereas exact_real drops trailing zeros.
    fraction(id, value, format_real(value, decimals), min, max);
}

void data_exchange::exact_real(int id, double& value, int max_decimals, double min, double max) {
    fraction(id, value, format_real_trimmed(value, max_decimals), min, max);
}

void data_exchange::fraction(int id, double& value, const QString& shown, double min, double max) {
    if (!active()) return;
    QWidget* w = owner_.item(id);
    if (!save_) {
        write_text(w, shown);
        return;
    }
    const QString typed = read_text(w);
    // A shown fraction may be rounded: reading it back would change the value.
    if (still_shown(w, typed)) return;
    const std::optional<double> v = parse_real(typed);
    if (!v || *v < min || *v > max) {
        refuse(w, real_range_message(min, max));
        return;
    }
    value = *v;
}

void data_exchange::reciprocal(int id, std::uint8_t& divisor, int decimals, double min, double max) {
    if (!active()) return;
    QWidget* w = owner_.item(id);
    if (!save_) {
        // Divisor 0 leaves the box empty; divisor 4 with 2 decimals shows "0.25".
        write_text(w, divisor == 0 ? QString() : format_real(1.0 / divisor, decimals));
        return;
    }
    const QString typed = read_text(w);
    if (still_shown(w, typed)) return;
    const std::optional<double> v = parse_real(typed);
    // A rate of zero or below is refused whatever min allows, since 1 / rate needs a positive
    // rate.
    if (!v || *v <= 0 || *v < min || *v > max) {
        refuse(w, real_range_message(min, max));
        return;
    }
    // The quotient is truncated and capped at 255: a rate of 0.3 gives 3, and a rate of 0.001
    // gives 255.
    divisor = static_cast<std::uint8_t>(std::min(255.0, 1.0 / *v));
}

void data_exchange::text(int id, QString& value) {
    if (!active()) return;
    QWidget* w = owner_.item(id);
    if (save_) value = read_text(w);
    else write_text(w, value);
}

void data_exchange::text(int id, std::string& utf8) {
    QString t = QString::fromStdString(utf8);
    text(id, t);
    // Copies back only while saving and not failed, so a string behind a refused field keeps its
    // value.
    if (save_ && active()) utf8 = t.toStdString();
}

void data_exchange::check(int id, bool& value) {
    if (!active()) return;
    auto* b = owner_.item<QAbstractButton>(id);
    if (save_) {
        value = b->isChecked();
    } else {
        const QSignalBlocker quiet(b);
        b->setChecked(value);
    }
}

void data_exchange::radio(std::initializer_list<int> ids, int& index) {
    if (!active()) return;
    std::vector<QAbstractButton*> buttons;
    for (int id : ids) buttons.push_back(owner_.item<QAbstractButton>(id));
    if (save_) {
        // With no button checked the result is -1; if several are checked, the last one wins.
        index = -1;
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked()) index = static_cast<int>(i);
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QAbstractButton* b = buttons[i];
        const QSignalBlocker quiet(b);
        // Unchecking the checked one of an exclusive group needs the group let go.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(static_cast<int>(i) == index);
        b->setAutoExclusive(exclusive);
    }
}

bool data_exchange::combo_code(int id, long long& code) {
    if (!active()) return false;
    auto* c = owner_.item<QComboBox>(id);
    if (save_) {
        // With nothing selected this returns false, so combo_data leaves the member alone.
        if (c->currentIndex() < 0) return false;
        code = c->currentData().toLongLong();
        return true;
    }
    if (auto* cc = qobject_cast<code_combo*>(c)) {
        // A code_combo selects the item or adds a placeholder for an unknown value. A plain combo
        // with no matching item gets index -1 and shows no selection.
        cc->show_value(static_cast<int>(code));
    } else {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(c->findData(static_cast<int>(code)));
    }
    return false;
}

void data_exchange::combo_index(int id, int& index) {
    if (!active()) return;
    auto* c = owner_.item<QComboBox>(id);
    if (save_) {
        index = c->currentIndex();
    } else {
        const QSignalBlocker quiet(c);
        c->setCurrentIndex(index);
    }
}

void data_exchange::position(int id, int& value) {
    if (!active()) return;
    QWidget* w = owner_.item(id);
    // QAbstractSlider covers every slider type, so sliders, dials and scroll bars all take this
    // branch.
    if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
        if (save_) value = s->value();
        else {
            const QSignalBlocker quiet(s);
            s->setValue(value);
        }
    } else if (auto* u = qobject_cast<up_down*>(w)) {
        if (save_) value = u->pos();
        else u->set_pos(value);
    } else {
        throw std::logic_error("control " + w->objectName().toStdString() + " has no position");
    }
}

} // namespace framework
