/*
 * Keeps a code combo's entries in a flat vector and offers them as a one-column list model. Each
 * entry's text answers the display and edit roles, its code answers code_role and its placeholder
 * flag answers placeholder_role. append adds a whole batch behind a single begin/end insertion
 * pair. insertRows and removeRows wrap every change in the same begin/end calls, so attached views
 * stay in step with the vector.
 */
#include "framework/code_list_model.h"

#include <iterator>

namespace framework {

code_list_model::code_list_model(QObject* parent) : QAbstractListModel(parent) {}

void code_list_model::append(std::vector<entry> entries) {
    // An empty batch returns here, because beginInsertRows would otherwise get a last row that
    // comes before its first.
    if (entries.empty()) return;
    const int first = static_cast<int>(entries_.size());
    // For example, three entries appended after five existing ones are announced as rows 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(entries.size()) - 1);
    entries_.insert(entries_.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
}

int code_list_model::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

bool code_list_model::valid(const QModelIndex& index) const {
    return index.isValid() && !index.parent().isValid() && index.column() == 0 && index.row() >= 0 &&
           index.row() < static_cast<int>(entries_.size());
}

QVariant code_list_model::data(const QModelIndex& index, int role) const {
    if (!valid(index)) return {};
    const entry& e = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return e.text;
    case code_role:
        return e.code;
    case placeholder_role:
        // An ordinary entry answers with an invalid QVariant rather than false.
        return e.placeholder ? QVariant(true) : QVariant();
    default:
        return {};
    }
}

bool code_list_model::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!valid(index)) return false;
    entry& e = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        e.text = value.toString();
        break;
    case code_role:
        e.code = value;
        break;
    case placeholder_role:
        e.placeholder = value.toBool();
        break;
    default:
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags code_list_model::flags(const QModelIndex& index) const {
    if (!valid(index)) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool code_list_model::insertRows(int row, int count, const QModelIndex& parent) {
    // A row equal to rowCount() appends at the end; new entries have empty text, an invalid code
    // and no placeholder flag.
    if (parent.isValid() || count <= 0 || row < 0 || row > rowCount()) return false;
    beginInsertRows({}, row, row + count - 1);
    entries_.insert(entries_.begin() + row, static_cast<std::size_t>(count), entry{});
    endInsertRows();
    return true;
}

bool code_list_model::removeRows(int row, int count, const QModelIndex& parent) {
    // Refuses a range that runs past the last row, such as row 4 with count 3 in a list of 6.
    if (parent.isValid() || count <= 0 || row < 0 || row + count > rowCount()) return false;
    beginRemoveRows({}, row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    endRemoveRows();
    return true;
}

} // namespace framework
