#pragma once
#include <QComboBox>
#include <functional>
#include <string>
#include <string_view>

namespace framework {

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
    // Codes first..last, "%02X".
    void fill_codes(int first, int last);
    // Codes first..last, "%02X %s" with the callback's name of each code.
    void fill(int first, int last, const std::function<QString(int)>& name_of);
    // Every row of a name table (an ordered map from code to name, as the
    // program's name tables are), "%02X %s", or "%02X" without names.
    template <class Table>
    void fill_table(const Table& table, bool with_names = true) {
        for (const auto& [code, name] : table) {
            if (with_names) add_code(static_cast<int>(code), as_text(name));
            else add_code(static_cast<int>(code));
        }
    }
    // Every row of a name table, the name alone.
    template <class Table>
    void fill_names(const Table& table) {
        for (const auto& [code, name] : table) add_item(as_text(name), static_cast<int>(code));
    }
    // Empties the list (placeholder included).
    void remove_all();

    // Selects the item whose data is `code`; with none, nothing is selected
    // and false is returned.
    bool select_code(int code);
    // Selects `value`'s item, or shows the raw value as a placeholder item
    // "%02X" so that a value no item names is kept as it is.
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

signals:
    void picked(int code);

private:
    void drop_placeholder();
    // The width of the box showing a usual entry.
    int usual_width() const;
    static QString as_text(const QString& s) { return s; }
    static QString as_text(const std::string& utf8) { return QString::fromStdString(utf8); }
    static QString as_text(const std::wstring& w) { return QString::fromStdWString(w); }
    static QString as_text(const char* utf8) { return QString::fromUtf8(utf8); }
    static QString as_text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
    static QString as_text(const wchar_t* w) { return QString::fromWCharArray(w); }
};

} // namespace framework
