/*
 * Edits the stratagem-book table: a report list shows one row per book with its plot, category and
 * target, and three combos edit the selected book. Selecting a row copies the book's codes into
 * the combos through show_book. Picking in any combo copies all three codes back through
 * OnCbnSelchange and redraws that row with write_row. Edits live only in the books_ copy until OK
 * saves it to the image.
 */
#include "records/goods_books_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "framework/list_text.h"

namespace {

// An entry with no name in its name table shows as its hex code instead of an empty cell.
QString name_or_code(std::string_view name, std::uint8_t code) {
    return name.empty() ? framework::hex2(code) : QString::fromUtf8(name.data(), qsizetype(name.size()));
}

} // namespace

GoodsSpecialDlg::GoodsSpecialDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                                 const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("特殊道具"), parent), codec_(codec), plots_(plots), books_(image) {
    auto* top = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("兵法书"));
    auto* inner = new QHBoxLayout(group);
    auto* list = add_report(IDC_BOOKS);
    list->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("计策"), 80}, {QStringLiteral("模式"), 80},
                       {QStringLiteral("范围"), 80}});
    list->setMinimumWidth(310);
    inner->addWidget(list);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("计策："), add_combo(IDC_PLOT));
    form->addRow(QStringLiteral("模式："), add_combo(IDC_MODE));
    form->addRow(QStringLiteral("范围："), add_combo(IDC_RANGE));
    inner->addLayout(form);
    top->addWidget(group);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    connect(list, &framework::report_list::selection_changed, this, [this](int book) { show_book(book); });
    on_picked(IDC_PLOT, [this] { OnCbnSelchange(); });
    on_picked(IDC_MODE, [this] { OnCbnSelchange(); });
    on_picked(IDC_RANGE, [this] { OnCbnSelchange(); });
}

// Codes past the end of the plot list have no name to show, so only the hex code is returned;
// otherwise the name is decoded with the codec.
QString GoodsSpecialDlg::plot_text(std::uint8_t plot) const {
    if (plot >= plots_.size()) return framework::hex2(plot);
    return framework::hex2_name(plot, framework::game_text(codec_, plots_[plot].name));
}

void GoodsSpecialDlg::write_row(int book) {
    auto* list = item<framework::report_list>(IDC_BOOKS);
    const nes::plot_book_t& b = books_.books.at(static_cast<std::size_t>(book));
    // row_of maps the book key to its row; column 0 holds the index set by add_row and is left as
    // it is.
    const int row = list->row_of(book);
    list->set_cell(row, 1, plot_text(b.plot));
    list->set_cell(row, 2, name_or_code(nes::get_plot_category_name(b.mode), b.mode));
    list->set_cell(row, 3, name_or_code(nes::get_target_name(b.range), b.range));
}

bool GoodsSpecialDlg::OnInitDialog() {
    // Reloads the table from the image it was built on, so each initialization starts from the
    // stored bytes and drops edits not yet saved.
    books_ = nes::plot_book_table_t(*books_.rom);
    auto* plots = item<framework::code_combo>(IDC_PLOT);
    // The combo code of each plot is its index in plots_, which is the value a book stores.
    for (std::size_t n = 0; n < plots_.size(); ++n) plots->add_code(int(n), framework::game_text(codec_, plots_[n].name));
    item<framework::code_combo>(IDC_MODE)->fill_names(nes::plot_category_names);
    item<framework::code_combo>(IDC_RANGE)->fill_names(nes::target_names);
    auto* list = item<framework::report_list>(IDC_BOOKS);
    // Each row's key is the book index; selected_key and row_of rely on this.
    for (int i = 0; i < int(nes::plot_book_table_t::book_count); ++i) {
        list->add_row(i, {framework::hex2(i), {}, {}, {}});
        write_row(i);
    }
    list->select_first_row();
    return dialog::OnInitDialog();
}

void GoodsSpecialDlg::show_book(int book) {
    // A negative key means no row is selected.
    if (book < 0) return;
    const nes::plot_book_t& b = books_.books.at(static_cast<std::size_t>(book));
    // A value no entry names shows as a placeholder, so it is kept.
    item<framework::code_combo>(IDC_PLOT)->show_value(b.plot);
    item<framework::code_combo>(IDC_MODE)->show_value(b.mode);
    item<framework::code_combo>(IDC_RANGE)->show_value(b.range);
}

void GoodsSpecialDlg::OnCbnSelchange() {
    const int book = item<framework::report_list>(IDC_BOOKS)->selected_key();
    if (book < 0) return;
    // Every change stores all three shown selections into the book.
    nes::plot_book_t& b = books_.books.at(static_cast<std::size_t>(book));
    // A negative code leaves that field as it was, so a combo with nothing chosen never overwrites
    // the book.
    auto take = [this](int id, std::uint8_t& value) {
        const int code = item<framework::code_combo>(id)->code();
        if (code >= 0) value = static_cast<std::uint8_t>(code);
    };
    take(IDC_PLOT, b.plot);
    take(IDC_MODE, b.mode);
    take(IDC_RANGE, b.range);
    write_row(book);
}

void GoodsSpecialDlg::OnOK() {
    // Nothing is checked before saving, because every stored value came either from a combo code
    // or from the image.
    books_.save();
    EndDialog(IDOK);
}
