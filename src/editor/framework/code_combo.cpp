#include "framework/code_combo.h"

#include <QSignalBlocker>

#include "framework/number_text.h"

namespace framework {
namespace {
constexpr int placeholder_role = Qt::UserRole + 1;
}

code_combo::code_combo(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(itemData(index).toInt()); });
}

void code_combo::add_code(int code) { add_item(hex2(code), code); }
void code_combo::add_code(int code, const QString& name) { add_item(hex2_name(code, name), code); }

void code_combo::add_item(const QString& text, int code) {
    const QSignalBlocker quiet(this);
    // Qt selects the first item added to an empty list; a list that is only
    // being filled keeps showing no selection until the dialog chooses one.
    const int selected = currentIndex();
    addItem(text, code);
    if (selected < 0) setCurrentIndex(-1);
}

void code_combo::fill_codes(int first, int last) {
    for (int c = first; c <= last; ++c) add_code(c);
}

void code_combo::fill(int first, int last, const std::function<QString(int)>& name_of) {
    for (int c = first; c <= last; ++c) add_code(c, name_of(c));
}

void code_combo::remove_all() {
    const QSignalBlocker quiet(this);
    clear();
}

void code_combo::drop_placeholder() {
    for (int i = count() - 1; i >= 0; --i)
        if (itemData(i, placeholder_role).toBool()) removeItem(i);
}

bool code_combo::select_code(int code) {
    const QSignalBlocker quiet(this);
    drop_placeholder();
    const int i = findData(code);
    setCurrentIndex(i);
    return i >= 0;
}

void code_combo::show_value(int value) {
    if (select_code(value)) return;
    const QSignalBlocker quiet(this);
    addItem(hex2(value), value);
    setItemData(count() - 1, true, placeholder_role);
    setCurrentIndex(count() - 1);
}

int code_combo::code(int none) const {
    return currentIndex() < 0 ? none : currentData().toInt();
}

bool code_combo::placeholder_selected() const {
    return currentIndex() >= 0 && itemData(currentIndex(), placeholder_role).toBool();
}

} // namespace framework
