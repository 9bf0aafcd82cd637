/*
 * Edits two stratagem lists held in the image: those whose success rate is halved and the special
 * ones usable in battle. The constructor pairs a member list with a candidate list for each, each
 * pair given a size limit and the message for it. OnInitDialog reads both tables from the image
 * and fills the lists. Every change a pair reports is copied into its table object at once, and
 * only OnOK saves the tables to the image. OnInitDialog must run before any change arrives,
 * because the store handlers use halved_ and table_.
 */
#include "records/plot_other_dlg.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/list_pair.h"
#include "framework/list_pair_box.h"
#include "records/halved_plot_list.h"
#include "records/other_plot_table.h"
#include "records/plot.h"
#include "records/plot_entry_text.h"
#include "res/strings.h"

namespace {
// Narrows each member code to one byte, the form the tables take.
std::vector<std::uint8_t> as_bytes(const std::vector<int>& codes) { return {codes.begin(), codes.end()}; }
bool contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }
} // namespace

PlotOtherDlg::PlotOtherDlg(nes::rom_t& image, const nes::text_codec_t& codec, const std::vector<nes::plot_t>& plots,
                           QWidget* parent)
    : dialog(template_number, QStringLiteral("策略其他信息"), parent), rom_(image), codec_(codec), plots_(plots) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(framework::add_list_pair_box(*this, QStringLiteral("成功率减半计策"), IDC_HALVED,
                                                   IDC_HALVED_REMOVE, IDC_HALVED_ADD, IDC_HALVED_CANDIDATES));
    column->addWidget(framework::add_list_pair_box(*this, QStringLiteral("战斗中可用特殊计策"), IDC_BATTLE,
                                                   IDC_BATTLE_REMOVE, IDC_BATTLE_ADD, IDC_BATTLE_CANDIDATES));
    column->addWidget(add_button(IDOK, QStringLiteral("应用")), 0, Qt::AlignRight);

    halved_pair_ = new framework::list_pair(item<QListWidget>(IDC_HALVED), item<QListWidget>(IDC_HALVED_CANDIDATES),
                                            item<QPushButton>(IDC_HALVED_REMOVE), item<QPushButton>(IDC_HALVED_ADD),
                                            5, QStringLiteral("最多只能设置5个成功率减半计策"), this);
    // The battle list may hold as many entries as the table has slots.
    battle_pair_ = new framework::list_pair(
        item<QListWidget>(IDC_BATTLE), item<QListWidget>(IDC_BATTLE_CANDIDATES), item<QPushButton>(IDC_BATTLE_REMOVE),
        item<QPushButton>(IDC_BATTLE_ADD), static_cast<int>(nes::other_plot_table_t::count),
        QString::fromUtf8(res::battle_plots_full), this);
    // A full list says so even with no candidate selected.
    halved_pair_->set_limit_first();
    battle_pair_->set_limit_first();
    connect(halved_pair_, &framework::list_pair::changed, this, [this] { store_halved_plots(); });
    connect(battle_pair_, &framework::list_pair::changed, this, [this] { store_battle_plots(); });
}

PlotOtherDlg::~PlotOtherDlg() = default;

bool PlotOtherDlg::OnInitDialog() {
    halved_ = nes::make_halved_plot_list(rom_);
    table_ = nes::make_other_plot_table(rom_);
    dialog::OnInitDialog();
    const auto entry = [this](int n) { return plot_text::entry(codec_, plots_, n); };
    // Zero marks an empty slot in the halved list, so it is skipped.
    for (std::uint8_t n : halved_->plots)
        if (n != 0x00) halved_pair_->add_member(n, entry(n));
    // Stratagems that always succeed are not offered, but stay when listed.
    const std::vector<int> halved = halved_pair_->member_codes();
    // Candidates start at 1, so number 0 is never offered, and they leave out every number already
    // listed, so no stratagem shows on both sides.
    for (int n = 1; n < static_cast<int>(plots_.size()); ++n)
        if (!contains(halved, n) && !plots_[static_cast<std::size_t>(n)].always_success)
            halved_pair_->add_candidate(n, entry(n));

    // Both 0x00 and 0xFF count as empty battle slots.
    for (std::uint8_t n : table_->battle_plots)
        if (n != 0x00 && n != 0xFF) battle_pair_->add_member(n, entry(n));
    const std::vector<int> battle = battle_pair_->member_codes();
    // Only scheme-type stratagems are offered for battle, but a listed member of another type is
    // kept.
    for (int n = 1; n < static_cast<int>(plots_.size()); ++n)
        if (!contains(battle, n) && plots_[static_cast<std::size_t>(n)].type == static_cast<std::uint8_t>(nes::plot_type_t::scheme))
            battle_pair_->add_candidate(n, entry(n));
    return true;
}

void PlotOtherDlg::store_halved_plots() { halved_->set_plots(as_bytes(halved_pair_->member_codes())); }
void PlotOtherDlg::store_battle_plots() { table_->set_battle_plots(as_bytes(battle_pair_->member_codes())); }

// The change handlers already copied both lists into the tables, so OK only saves them.
void PlotOtherDlg::OnOK() {
    halved_->save();
    table_->save();
    EndDialog(IDOK);
}
