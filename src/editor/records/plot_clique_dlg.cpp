/*
 * Edits the plot schools, where each school is a list of plot numbers. The report list shows one
 * row per school, keyed by its index, with the plot names in brackets. Selecting a row loads its
 * first six numbers into the six pickers. Picking writes all six back into that school and redraws
 * its row text. OK saves the table and closes.
 */
#include "records/plot_clique_dlg.h"

#include <QGridLayout>
#include <QPushButton>

#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/plot.h"
#include "records/plot_clique_table.h"
#include "records/plot_entry_text.h"

PlotCliqueDlg::PlotCliqueDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                             const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("敌计策流派信息"), parent), rom_(image), codec_(codec), plots_(plots) {
    auto* grid = new QGridLayout(this);
    framework::report_list* schools = add_report(IDC_SCHOOLS);
    schools->setMinimumSize(380, 320);
    grid->addWidget(schools, 0, 0, 1, 3);
    for (int i = 0; i < 6; ++i) {
        // Two rows of three under the list: slot 4 lands in grid row 2, column 1.
        grid->addWidget(add_combo(slot_ids[i]), 1 + i / 3, i % 3);
        on_picked(slot_ids[i], [this] { OnCbnSelchangeSlot(); });
    }
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 3, Qt::AlignRight);
    // The keyboard moves the selection as the mouse does: the lists follow it.
    connect(schools, &framework::report_list::selection_changed, this, [this](int key) { OnSchoolSelected(key); });
}

PlotCliqueDlg::~PlotCliqueDlg() = default;

QString PlotCliqueDlg::school_text(int school) const {
    QString text;
    // Covers every byte of the school, each as "[name] " with a trailing space.
    for (std::uint8_t n : table_->schools[static_cast<std::size_t>(school)])
        text += QLatin1Char('[') + plot_text::name(codec_, plots_, n) + QStringLiteral("] ");
    return text;
}

bool PlotCliqueDlg::OnInitDialog() {
    table_ = nes::make_plot_clique_table(rom_);
    dialog::OnInitDialog();
    for (int id : slot_ids) {
        auto* c = item<framework::code_combo>(id);
        // Every picker lists all plots, with the plot index as its code.
        for (int n = 0; n < static_cast<int>(plots_.size()); ++n) c->add_item(plot_text::entry(codec_, plots_, n), n);
    }
    auto* schools = item<framework::report_list>(IDC_SCHOOLS);
    schools->set_columns({{QStringLiteral("序号"), 50}, {QStringLiteral("拥有计策"), 300}});
    // Rows are keyed by school index, which selected_key returns in the handlers.
    for (int k = 0; k < static_cast<int>(table_->schools.size()); ++k)
        schools->add_row(k, {framework::hex2(k), school_text(k)});
    return true;
}

void PlotCliqueDlg::OnSchoolSelected(int school) {
    if (school < 0) return;
    const auto& bytes = table_->schools[static_cast<std::size_t>(school)];
    // A number without a stratagem shows as itself and stays.
    for (int i = 0; i < 6; ++i) item<framework::code_combo>(slot_ids[i])->show_value(bytes[static_cast<std::size_t>(i)]);
}

void PlotCliqueDlg::OnCbnSelchangeSlot() {
    auto* schools = item<framework::report_list>(IDC_SCHOOLS);
    const int school = schools->selected_key();
    if (school < 0) return;
    auto& bytes = table_->schools[static_cast<std::size_t>(school)];
    for (int i = 0; i < 6; ++i) {
        const int code = item<framework::code_combo>(slot_ids[i])->code();
        // All six pickers are read; a negative code leaves that byte unchanged.
        if (code >= 0) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(code);
    }
    // Column 1 is the plot-name text, rebuilt from the updated bytes.
    schools->set_cell(schools->selected_row(), 1, school_text(school));
}

void PlotCliqueDlg::OnOK() {
    // The pickers already wrote into the table, so OK only saves.
    table_->save();
    EndDialog(IDOK);
}
