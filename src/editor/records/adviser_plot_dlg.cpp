/*
 * Edits which stratagems each adviser school has learned. OnInitDialog loads the school table from
 * the image and fills the top list with one row per school, naming that school's generals.
 * Selecting a school fills the two lists below it: learned stratagems on the left, the learnable
 * ones on the right. Every move between the two lists replaces that school's stored list, so
 * table_ holds all edits before OK. OK then saves the table to the image and closes with IDOK.
 */
#include "records/adviser_plot_dlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "core/ansi_text.h"
#include "framework/list_pair.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/adviser_plot_table.h"
#include "records/hero_table.h"
#include "records/plot.h"
#include "records/plot_entry_text.h"
#include "text/text_codec.h"

AdviserPlotDlg::AdviserPlotDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                               const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("军师计策信息"), parent), rom_(image), codec_(codec), plots_(plots) {
    auto* grid = new QGridLayout(this);
    framework::report_list* schools = add_report(IDC_SCHOOLS);
    schools->setMinimumSize(380, 220);
    grid->addWidget(schools, 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("已会计策："), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("能学计策："), this), 1, 2);
    grid->addWidget(add_list(IDC_LEARNED, true), 2, 0);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(add_button(IDC_REMOVE, QStringLiteral(">>")));
    buttons->addWidget(add_button(IDC_ADD, QStringLiteral("<<")));
    buttons->addStretch();
    grid->addLayout(buttons, 2, 1);
    grid->addWidget(add_list(IDC_LEARNABLE, true), 2, 2);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 3, Qt::AlignRight);

    pair_ = new framework::list_pair(item<QListWidget>(IDC_LEARNED), item<QListWidget>(IDC_LEARNABLE),
                                     item<QPushButton>(IDC_REMOVE), item<QPushButton>(IDC_ADD), learned_limit,
                                     QStringLiteral("已学会计策最多52个"), this);
    // Each change is written straight back into table_ for the shown school. Without this, a move
    // would only change the widgets.
    connect(pair_, &framework::list_pair::changed, this, [this] { read_learned_list(); });
    connect(schools, &framework::report_list::selection_changed, this, [this](int key) { OnSchoolSelected(key); });
}

AdviserPlotDlg::~AdviserPlotDlg() = default;

bool AdviserPlotDlg::OnInitDialog() {
    // The school table is kept for the life of the dialog, while the hero table is read here only
    // for names and school membership.
    table_ = nes::make_adviser_plot_table(rom_);
    const nes::hero_table_t heroes(rom_);
    dialog::OnInitDialog();
    // The move buttons stay off until a school is selected, because shown_ stays -1 until then.
    enable(IDC_REMOVE, false);
    enable(IDC_ADD, false);

    auto* schools = item<framework::report_list>(IDC_SCHOOLS);
    schools->set_columns({{QStringLiteral("流派"), 50}, {QStringLiteral("武将"), 300}});
    for (const auto& [s, list] : table_->lists) {
        std::vector<const nes::hero_t*> members;
        // A school's members are the generals whose adviser_school equals the school number.
        for (const auto& [g, hero] : heroes)
            if (hero.adviser_school == s) members.push_back(&hero);
        // Strongest first; equal sums keep general order.
        const auto strength = [](const nes::hero_t* h) { return h->force + h->intelligence + h->speed; };
        std::stable_sort(members.begin(), members.end(),
                         [&](const nes::hero_t* a, const nes::hero_t* b) { return strength(a) > strength(b); });
        QString text;
        for (const nes::hero_t* h : members)
            text += QLatin1Char('[') + QString::fromStdString(nes::utf8_to_ansi(codec_.decode(h->name))) +
                    QStringLiteral("] ");
        // The row key is the school number, which OnSchoolSelected looks up in table_.
        schools->add_row(s, {framework::hex2(s), text});
    }
    return true;
}

void AdviserPlotDlg::OnSchoolSelected(int school) {
    const auto it = table_->lists.find(school);
    // A key missing from the table leaves the lists and shown_ as they were.
    if (it == table_->lists.end()) return;
    shown_ = school;
    pair_->clear();
    // Every stratagem starts as a candidate, and the learned ones are then moved across.
    for (int n = 0; n < static_cast<int>(plots_.size()); ++n) pair_->add_candidate(n, plot_text::entry(codec_, plots_, n));
    // Building a set drops repeated numbers and sorts the rest. A number listed twice therefore
    // appears once, and the learned side fills in ascending order.
    const std::set<std::uint8_t> learned(it->second.begin(), it->second.end());
    // A number without a stratagem stays among the learned ones.
    for (std::uint8_t n : learned)
        if (!pair_->take_candidate(n)) pair_->add_member(n, plot_text::entry(codec_, plots_, n));
    enable(IDC_REMOVE, true);
    enable(IDC_ADD, true);
}

void AdviserPlotDlg::read_learned_list() {
    // Before any school has been shown, there is no list to replace.
    if (shown_ < 0) return;
    std::vector<std::uint8_t> list;
    for (int n : pair_->member_codes()) list.push_back(static_cast<std::uint8_t>(n));
    table_->lists[shown_] = std::move(list);
}

void AdviserPlotDlg::OnOK() {
    // table_ already holds every move, so saving it writes all schools' edits at once.
    table_->save();
    EndDialog(IDOK);
}
