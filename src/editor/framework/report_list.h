#pragma once
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace framework {

// A report-style list: columns with pixel widths, full-row selection, grid
// lines, no sorting, and a key per row kept as item data (the editors read
// the key, never the row text).
class report_list : public QTreeWidget {
    Q_OBJECT
public:
    struct column {
        QString header;
        int width;
    };

    explicit report_list(QWidget* parent = nullptr);

    void set_columns(const std::vector<column>& columns);

    struct row {
        int key;
        QStringList cells;
    };

    // Appends a row; returns its index.
    int add_row(int key, const QStringList& cells);
    // Appends rows 0 to count - 1 as `row_at` makes them, in one insertion:
    // for a list of thousands of rows, one insertion a row costs more than
    // making the rows.
    void add_rows(int count, const std::function<row(int)>& row_at);
    // Inserts a row before `row` (at the end when `row` is past it).
    int insert_row(int row, int key, const QStringList& cells);
    void set_cell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    void remove_all();
    int row_count() const { return topLevelItemCount(); }

    // The key of a row, -1 for a row that does not exist.
    int key(int row) const;
    // The first row with that key, -1 for none.
    int row_of(int key) const;

    // A 24x24 picture in front of the row's first cell; black pixels are transparent.
    void set_row_icon(int row, const QImage& picture);

    // Scrolls the row into view, clears every other selection, takes the
    // focus (unless told not to) and selects the row; a row that does not
    // exist leaves no selection.
    void select_row(int row, bool take_focus = true);
    // Selects the first row, as a click on it would, leaving the focus where
    // it is. Dialogs call it at open so that the boxes that follow the
    // selection show a row's values and what is typed there has a row to go
    // to; without it the list only draws row 0 as current once it has the
    // focus. An empty list stays without a selection.
    void select_first_row();
    int selected_row() const;
    int selected_key() const;

    // The picture with its black pixels made transparent.
    static QPixmap black_transparent(const QImage& picture);

signals:
    // A double-click on a row (the Enter key does not count).
    void row_double_clicked(int key);
    // A click on a row (not on the empty space below the rows).
    void row_clicked(int key);
    // The selection moved, by mouse, keyboard or select_row; -1 for none.
    void selection_changed(int key);

private:
    static QTreeWidgetItem* make_item(int key, const QStringList& cells);
};

} // namespace framework
