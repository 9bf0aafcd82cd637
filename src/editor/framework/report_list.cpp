/*
 * A QTreeWidget set up as a flat, single-selection report with grid lines. Each top-level item
 * carries an int key, and rows are found and reported by that key. Clicks, double-clicks and
 * selection changes are re-emitted as signals carrying the row's key, or -1 when there is no row.
 * Every row is created through make_item as a keyed_item, whose key is read back through data with
 * key_role.
 */
#include "framework/report_list.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

namespace framework {
namespace {

constexpr int key_role = Qt::UserRole;

// A row that keeps its key itself: a key set as item data costs every row
// allocations of its own, and lists run to thousands of rows.
class keyed_item : public QTreeWidgetItem {
public:
    keyed_item(int key, const QStringList& cells) : QTreeWidgetItem(cells), key_(key) {}
    // Only reads are overridden: column 0 with key_role answers from the member fixed at
    // construction; any other column or role goes to QTreeWidgetItem.
    QVariant data(int column, int role) const override {
        if (column == 0 && role == key_role) return key_;
        return QTreeWidgetItem::data(column, role);
    }

private:
    int key_;
};

// Draws the grid: a thin line under and right of every cell.
class grid_delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The grid is drawn after the normal cell, so it lies over the selection highlight; save
        // and restore keep the grey pen from leaking into later painting.
        QStyledItemDelegate::paint(p, option, index);
        p->save();
        p->setPen(QColor(0xD0, 0xD0, 0xD0));
        const QRect r = option.rect;
        p->drawLine(r.bottomLeft(), r.bottomRight());
        p->drawLine(r.topRight(), r.bottomRight());
        p->restore();
    }
};

} // namespace

report_list::report_list(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new grid_delegate(this));
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);

    // The list has no child items, so index.row() is the top-level row and key(row) finds that
    // item's key.
    connect(this, &QTreeWidget::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit row_double_clicked(key(index.row()));
    });
    connect(this, &QTreeWidget::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit row_clicked(key(index.row()));
    });
    // selected_key gives -1 when nothing is selected, for instance after the list is cleared.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { emit selection_changed(selected_key()); });
}

void report_list::set_columns(const std::vector<column>& columns) {
    QStringList headers;
    for (const column& c : columns) headers << c.header;
    // The column count is set before the labels and widths, so every column index used below
    // exists.
    setColumnCount(static_cast<int>(columns.size()));
    setHeaderLabels(headers);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        setColumnWidth(static_cast<int>(i), columns[i].width);
        headerItem()->setTextAlignment(static_cast<int>(i), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

QTreeWidgetItem* report_list::make_item(int key, const QStringList& cells) {
    return new keyed_item(key, cells);
}

int report_list::add_row(int key, const QStringList& cells) { return insert_row(row_count(), key, cells); }

void report_list::add_rows(int count, const std::function<row(int)>& row_at) {
    QList<QTreeWidgetItem*> items;
    // A negative count reserves nothing and the loop adds no rows.
    items.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const row r = row_at(i);
        items.append(make_item(r.key, r.cells));
    }
    // The whole batch goes in with one addTopLevelItems call rather than one insertion per row.
    addTopLevelItems(items);
}

int report_list::insert_row(int row, int key, const QStringList& cells) {
    // Out-of-range rows are clamped: -5 inserts at the top and a row past the end appends; the
    // returned row is where the item actually went.
    row = std::clamp(row, 0, row_count());
    insertTopLevelItem(row, make_item(key, cells));
    return row;
}

void report_list::set_cell(int row, int column, const QString& text) {
    // A row that does not exist is ignored.
    if (QTreeWidgetItem* it = topLevelItem(row)) it->setText(column, text);
}

QString report_list::cell(int row, int column) const {
    const QTreeWidgetItem* it = topLevelItem(row);
    return it ? it->text(column) : QString();
}

void report_list::remove_all() { clear(); }

int report_list::key(int row) const {
    const QTreeWidgetItem* it = topLevelItem(row);
    // -1 for a row that does not exist, including the -1 that selected_row gives when nothing is
    // selected.
    return it ? it->data(0, key_role).toInt() : -1;
}

int report_list::row_of(int key) const {
    // A linear scan: with duplicate keys the first matching row wins, and an absent key gives -1.
    for (int r = 0; r < row_count(); ++r)
        if (this->key(r) == key) return r;
    return -1;
}

QPixmap report_list::black_transparent(const QImage& picture) {
    // Converting to ARGB32 makes each scan line one QRgb per pixel; then every pixel whose RGB is
    // pure black becomes 0, fully transparent, whatever its alpha was.
    QImage img = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] & 0xFFFFFF) == 0) line[x] = 0;
    }
    return QPixmap::fromImage(img);
}

void report_list::set_row_icon(int row, const QImage& picture) {
    if (QTreeWidgetItem* it = topLevelItem(row)) {
        // The icon size is set for the whole list on every call, to match the picture scaled to 24
        // x 24 with its aspect ignored.
        setIconSize(QSize(24, 24));
        it->setIcon(0, QIcon(black_transparent(picture.scaled(24, 24))));
    }
}

void report_list::select_row(int row, bool take_focus) {
    QTreeWidgetItem* it = topLevelItem(row);
    // The selection is cleared before the new row is set, so single selection ends on just this
    // row; an invalid row leaves nothing selected but still clears the selection.
    if (it) scrollToItem(it);
    clearSelection();
    if (take_focus) setFocus(Qt::OtherFocusReason);
    if (it) {
        setCurrentItem(it);
        it->setSelected(true);
    }
}

void report_list::select_first_row() {
    if (row_count() > 0) select_row(0, false);
}

int report_list::selected_row() const {
    const QList<QTreeWidgetItem*> items = selectedItems();
    // With single selection there is at most one selected item, and its top-level index is the
    // row.
    return items.isEmpty() ? -1 : indexOfTopLevelItem(items.first());
}

int report_list::selected_key() const { return key(selected_row()); }

} // namespace framework
