#include "framework/code_combo.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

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

int code_combo::usual_width() const {
    // Names are Chinese: a usual entry is the code and that many wide characters.
    const QString usual = QStringLiteral("FF ") + QString(usual_characters, QChar(0x6C49));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QSize text(fontMetrics().horizontalAdvance(usual), fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this).width();
}

QSize code_combo::sizeHint() const {
    QSize s = QComboBox::sizeHint();
    s.setWidth(std::min(s.width(), usual_width()));
    return s;
}

QSize code_combo::minimumSizeHint() const {
    QSize s = QComboBox::minimumSizeHint();
    s.setWidth(std::min(s.width(), usual_width()));
    return s;
}

void code_combo::showPopup() {
    // The open list is as wide as its longest entry, within the screen.
    QAbstractItemView* list = view();
    int widest = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems()) widest += list->verticalScrollBar()->sizeHint().width();
    if (const QScreen* s = screen()) widest = std::min(widest, s->availableGeometry().width());
    list->setMinimumWidth(std::max(widest, width()));
    QComboBox::showPopup();
}

void code_combo::paintEvent(QPaintEvent* e) {
    if (isEditable()) {
        QComboBox::paintEvent(e);
        return;
    }
    // As QComboBox paints itself, with the text elided to the box.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    painter.drawComplexControl(QStyle::CC_ComboBox, opt);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    if (!opt.currentIcon.isNull()) field.adjust(opt.iconSize.width() + 4, 0, 0, 0);
    opt.currentText = fontMetrics().elidedText(opt.currentText, Qt::ElideRight, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, opt);
}

} // namespace framework
