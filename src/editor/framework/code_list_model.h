#pragma once
#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <vector>

namespace framework {

// The entries of a code combo: a text, the item data (the code) and whether
// the entry is the placeholder of a value no item names. Lighter than a
// QStandardItemModel and able to take a whole list in one insertion, which
// is what a box of 256 names costs to fill. Entries hold text and data
// only: no icons, fonts or colours.
class code_list_model : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int code_role = Qt::UserRole;
    static constexpr int placeholder_role = Qt::UserRole + 1;

    struct entry {
        QString text;
        QVariant code;
        bool placeholder = false;
    };

    explicit code_list_model(QObject* parent = nullptr);

    // Appends the entries with one insertion.
    void append(std::vector<entry> entries);
    const QString& text(int row) const { return entries_[static_cast<std::size_t>(row)].text; }
    bool placeholder(int row) const { return entries_[static_cast<std::size_t>(row)].placeholder; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    bool valid(const QModelIndex& index) const;

    std::vector<entry> entries_;
};

} // namespace framework
