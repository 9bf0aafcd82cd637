/*
 * Edits the recovery amount of each recovery stratagem. OnInitDialog reads the table from the
 * image and lists its stratagems in a combo. Picking one shows its amount. Each valid edit writes
 * straight into the table's amounts, so switching between stratagems keeps earlier edits. Only
 * OnOK saves to the image.
 */
#include "records/plot_recorver_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "records/plot_entry_text.h"
#include "records/recovery_plot_table.h"
#include "res/strings.h"

PlotRecorverDlg::PlotRecorverDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                                 const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("恢复计策信息"), parent), rom_(image), codec_(codec), plots_(plots) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("计策："), this), 0, 0);
    grid->addWidget(add_combo(IDC_PLOT), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8(res::recovery_amount_label), this), 1, 0);
    grid->addWidget(add_digits_edit(IDC_AMOUNT), 1, 1);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 2, 0, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    on_picked(IDC_PLOT, [this] { OnCbnSelchangePlot(); });
    on_edited(IDC_AMOUNT, [this] { OnEnChangeAmount(); });
}

PlotRecorverDlg::~PlotRecorverDlg() = default;

int PlotRecorverDlg::chosen() const { return item<framework::code_combo>(IDC_PLOT)->code(); }

bool PlotRecorverDlg::OnInitDialog() {
    table_ = nes::make_recovery_plot_table(rom_, plots_);
    dialog::OnInitDialog();
    auto* plots = item<framework::code_combo>(IDC_PLOT);
    // Each combo item is keyed by its stratagem number and follows the table's own order.
    for (const auto& [n, amount] : table_->amounts) plots->add_item(plot_text::entry(codec_, plots_, n), n);
    // Without a recovery stratagem there is nothing to edit.
    const bool any = !table_->amounts.empty();
    enable(IDC_AMOUNT, any);
    if (any) {
        // Selecting the first entry and filling its amount ensures the enabled box never starts
        // blank.
        plots->select_code(table_->amounts.begin()->first);
        OnCbnSelchangePlot();
    }
    return true;
}

void PlotRecorverDlg::OnCbnSelchangePlot() {
    const auto it = table_->amounts.find(static_cast<std::uint8_t>(chosen()));
    // A code with no entry leaves the box untouched.
    if (it == table_->amounts.end()) return;
    item<QLineEdit>(IDC_AMOUNT)->setText(QString::number(it->second));
}

void PlotRecorverDlg::OnEnChangeAmount() {
    const auto it = table_->amounts.find(static_cast<std::uint8_t>(chosen()));
    if (it == table_->amounts.end()) return;
    // While the user types, only a valid amount is taken.
    const auto v = framework::parse_integer(item<QLineEdit>(IDC_AMOUNT)->text());
    // Unparsable or out-of-range text is ignored, and the table keeps the last valid amount. For
    // example, typing 70000 leaves the previous value.
    if (v && *v >= 0 && *v <= 0xFFFF) it->second = static_cast<std::uint16_t>(*v);
}

void PlotRecorverDlg::OnOK() {
    // With no stratagems the amount box is disabled and not checked. Otherwise an invalid amount
    // blocks saving.
    if (!table_->amounts.empty() && !checked_number(IDC_AMOUNT, 0, 0xFFFF)) return;
    table_->save();
    EndDialog(IDOK);
}
