#include "framework/code_combo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QtMath>
#include <algorithm>

#include "framework/number_text.h"
#include "framework/text_widths.h"

namespace framework {

code_combo::code_combo(QWidget* parent) : QComboBox(parent) {
    model_ = new code_list_model(this);
    setModel(model_);
    // The box sizes itself to its entries (sizeHint below) and keeps Qt's
    // default adjust policy: setting one, or adjusting to the contents,
    // builds the open list at once and measures every entry at each change.
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int index) { emit picked(itemData(index).toInt()); });
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_inserted(first, last); });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this] { contents_changed(); });
    connect(model_, &QAbstractItemModel::dataChanged, this, [this] { contents_changed(); });
}

QString code_combo::code_text(int code) { return hex2(code); }
QString code_combo::code_text(int code, const QString& name) { return hex2_name(code, name); }

void code_combo::add_code(int code) { add_item(code_text(code), code); }
void code_combo::add_code(int code, const QString& name) { add_item(code_text(code, name), code); }

void code_combo::add_item(const QString& text, int code) { add_entries({{text, code}}); }

void code_combo::add_codes(const std::vector<named_code_t>& codes) {
    entries_t entries;
    entries.reserve(codes.size());
    for (const named_code_t& c : codes) entries.push_back({code_text(c.code, c.name), c.code});
    add_entries(std::move(entries));
}

void code_combo::add_entries(entries_t entries) {
    const QSignalBlocker quiet(this);
    // Qt selects the first item added to an empty list; a list that is only
    // being filled keeps showing no selection until the dialog chooses one.
    const int selected = currentIndex();
    model_->append(std::move(entries));
    if (selected < 0) setCurrentIndex(-1);
}

void code_combo::fill_codes(int first, int last) {
    entries_t entries;
    for (int c = first; c <= last; ++c) entries.push_back({code_text(c), c});
    add_entries(std::move(entries));
}

void code_combo::fill(int first, int last, const std::function<QString(int)>& name_of) {
    entries_t entries;
    for (int c = first; c <= last; ++c) entries.push_back({code_text(c, name_of(c)), c});
    add_entries(std::move(entries));
}

void code_combo::fill_numbers(int first, int last) {
    entries_t entries;
    for (int v = first; v <= last; ++v) entries.push_back({QString::number(v), v});
    decimal_ = true;
    add_entries(std::move(entries));
}

void code_combo::remove_all() {
    const QSignalBlocker quiet(this);
    clear();
    decimal_ = false;
}

void code_combo::drop_placeholder() {
    for (int i = count() - 1; i >= 0; --i)
        if (model_->placeholder(i)) removeItem(i);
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
    model_->append({{decimal_ ? QString::number(value) : hex2(value), value, true}});
    setCurrentIndex(count() - 1);
}

int code_combo::code(int none) const {
    return currentIndex() < 0 ? none : currentData().toInt();
}

bool code_combo::placeholder_selected() const {
    return currentIndex() >= 0 && model_->placeholder(currentIndex());
}

// ---------------------------------------------------------------- size

text_widths& code_combo::widths() const {
    if (!widths_) widths_ = &text_widths::of(font(), fontMetrics());
    return *widths_;
}

int code_combo::measured_width(int row) const { return widths().bounding_width(model_->text(row)); }

int code_combo::widest_text() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, measured_width(i));
    return widest;
}

void code_combo::rows_inserted(int first, int last) {
    const bool was_empty = count() == last - first + 1;
    int widest = was_empty ? 0 : widest_;
    for (int i = first; i <= last; ++i) widest = std::max(widest, measured_width(i));
    // The first entries end the empty box's default width.
    if (widest == widest_ && !was_empty) return;
    widest_ = widest;
    updateGeometry();
}

void code_combo::contents_changed() {
    widest_ = widest_text();
    updateGeometry();
}

void code_combo::changeEvent(QEvent* e) {
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        widths_ = nullptr;
        usual_advance_ = -1;
        contents_changed();
    }
}

int code_combo::usual_width() const {
    if (usual_advance_ < 0) {
        // Names are Chinese: a usual entry is the code and that many wide characters.
        const QString usual = QStringLiteral("FF ") + QString(usual_characters, QChar(0x6C49));
        usual_advance_ = widths().advance(usual);
    }
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    const QSize text(usual_advance_, fontMetrics().height());
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, this).width();
}

QSize code_combo::sizeHint() const {
    // A box told to make room for a set number of characters sizes itself
    // as Qt does, which measures no entry.
    if (sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon) return QComboBox::sizeHint();
    // As Qt sizes a box to its contents: the widest entry's text (seven
    // 'x' without entries) and a line of text, with the style's frame.
    const QFontMetrics& fm = fontMetrics();
    QSize s(count() == 0 ? 7 * fm.horizontalAdvance(QLatin1Char('x')) : widest_,
            std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    s = style()->sizeFromContents(QStyle::CT_ComboBox, &opt, s, this);
    s.setWidth(std::min(s.width(), usual_width()));
    return s;
}

QSize code_combo::minimumSizeHint() const {
    if (sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon) return QComboBox::minimumSizeHint();
    return sizeHint();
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
