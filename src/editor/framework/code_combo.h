#pragma once
#include <QComboBox>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/code_list_model.h"

namespace framework {

class text_widths;

// A drop-down list of codes: filled in code order by appending, item data =
// code, selected by item data (never by text: names repeat). Filling and
// selecting from code fire nothing; `picked` reports the user's choices only.
// Filling selects nothing: the dialog selects what the record holds.
//
// The box is as wide as its entries up to the width of a usual entry ("FF "
// and a name of `usual_characters` characters): names from the image may be
// long or damaged, and a box that grew with them would carry its dialog off
// the screen. A longer entry is elided in the closed box and shown whole in
// the open list.
//
// Opening a dialog of a few thousand entries must stay cheap: the entries
// live in a light model that a fill takes in one insertion, and each text's
// width is measured once per font (the same codes and names fill many
// boxes) instead of at every change; the open list is measured when it opens.
class code_combo : public QComboBox {
    Q_OBJECT
public:
    explicit code_combo(QWidget* parent = nullptr);

    // "%02X".
    void add_code(int code);
    // "%02X %s".
    void add_code(int code, const QString& name);
    // Any text; the data is the code.
    void add_item(const QString& text, int code);
    // Codes with their names, "%02X %s", appended in one insertion: a list
    // filled item by item pays an insertion, and the box's bookkeeping, for
    // each.
    struct named_code_t {
        int code;
        QString name;
    };
    void add_codes(const std::vector<named_code_t>& codes);
    // Codes first..last, "%02X".
    void fill_codes(int first, int last);
    // Codes first..last, "%02X %s" with the callback's name of each code.
    void fill(int first, int last, const std::function<QString(int)>& name_of);
    // Numbers first..last in decimal, for values the user reads as numbers
    // (levels, rates). The list is then a decimal one: a value it does not
    // hold shows in decimal too, not as a hex code among numbers.
    void fill_numbers(int first, int last);
    // Every row of a name table (an ordered map from code to name, as the
    // program's name tables are), "%02X %s", or "%02X" without names.
    template <class Table>
    void fill_table(const Table& table, bool with_names = true) {
        entries_t entries;
        for (const auto& [code, name] : table) {
            const int c = static_cast<int>(code);
            entries.push_back({with_names ? code_text(c, as_text(name)) : code_text(c), c});
        }
        add_entries(std::move(entries));
    }
    // Every row of a name table, the name alone.
    template <class Table>
    void fill_names(const Table& table) {
        entries_t entries;
        for (const auto& [code, name] : table) entries.push_back({as_text(name), static_cast<int>(code)});
        add_entries(std::move(entries));
    }
    // Empties the list (placeholder included); a later fill states its base again.
    void remove_all();

    // Selects the item whose data is `code`; with none, nothing is selected
    // and false is returned.
    bool select_code(int code);
    // Selects `value`'s item, or shows the raw value as a placeholder item
    // ("%02X", or "%d" in a list of numbers) so that a value no item names
    // is kept as it is.
    void show_value(int value);
    // The data of the selected item, or `none` when nothing is selected.
    int code(int none = -1) const;
    // True while the placeholder is the selection (the user has not picked).
    bool placeholder_selected() const;

    // How many characters of a name the closed box makes room for.
    static constexpr int usual_characters = 12;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

signals:
    void picked(int code);

private:
    using entries_t = std::vector<code_list_model::entry>;

    // Appends the entries in one insertion, selecting nothing new.
    void add_entries(entries_t entries);
    static QString code_text(int code);
    static QString code_text(int code, const QString& name);
    void drop_placeholder();
    // The width of the box showing a usual entry.
    int usual_width() const;
    // Keeps the widest entry's text width as entries come and go, and tells
    // the layout when the box's size changes with it.
    void rows_inserted(int first, int last);
    void contents_changed();
    text_widths& widths() const;
    int measured_width(int row) const;
    int widest_text() const;

    code_list_model* model_ = nullptr;
    // The widths of the font the box shows; null until first needed.
    mutable text_widths* widths_ = nullptr;
    // The text width of a usual entry in that font; -1 until first needed.
    mutable int usual_advance_ = -1;
    int widest_ = 0;
    // Filled by fill_numbers: placeholders are shown in decimal.
    bool decimal_ = false;
    static QString as_text(const QString& s) { return s; }
    static QString as_text(const std::string& utf8) { return QString::fromStdString(utf8); }
    static QString as_text(const std::wstring& w) { return QString::fromStdWString(w); }
    static QString as_text(const char* utf8) { return QString::fromUtf8(utf8); }
    static QString as_text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
    static QString as_text(const wchar_t* w) { return QString::fromWCharArray(w); }
};

} // namespace framework
