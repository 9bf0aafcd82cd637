/*
 * Edits the special stratagem rules held in one table: the stratagems the silence formation
 * blocks, the generals immune to assassination, the categories two formations weaken and
 * strengthen, and the revived soldier count. The two lists use list_pair and copy their members
 * into the table on each change. The two category combos and the revived box write into the table
 * from their handlers. OnInitDialog reads the table from the image and must run before any
 * handler, because every handler dereferences table_. Only OnOK saves.
 */
#include "records/plot_rules_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "core/ansi_text.h"
#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/list_pair.h"
#include "framework/list_pair_box.h"
#include "framework/number_text.h"
#include "records/hero_table.h"
#include "records/plot.h"
#include "records/plot_entry_text.h"
#include "records/plot_rules_table.h"
#include "text/text_codec.h"

namespace {

// Wraps one field in a titled group box with a label to its left, and the field takes the row's
// stretch.
QGroupBox* labelled_box(framework::dialog& d, const QString& title, const QString& label, QWidget* field) {
    auto* box = new QGroupBox(title, &d);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(label, box));
    row->addWidget(field, 1);
    return box;
}

std::vector<std::uint8_t> as_bytes(const std::vector<int>& codes) {
    return {codes.begin(), codes.end()};
}

bool contains(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

} // namespace

PlotSpecialDlg::PlotSpecialDlg(nes::rom_t& image, const nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                               const std::vector<nes::plot_t>& plots, QWidget* parent)
    : dialog(template_number, QStringLiteral("特殊计策信息"), parent),
      rom_(image), codec_(codec), heroes_(heroes), plots_(plots) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(framework::add_list_pair_box(*this, QStringLiteral("寂静阵限制计策"), IDC_SILENCE,
                                                 IDC_SILENCE_REMOVE, IDC_SILENCE_ADD, IDC_SILENCE_CANDIDATES),
                    0, 0, 1, 3);
    grid->addWidget(framework::add_list_pair_box(*this, QStringLiteral("免暗杀武将"), IDC_IMMUNE, IDC_IMMUNE_REMOVE,
                                                 IDC_IMMUNE_ADD, IDC_IMMUNE_CANDIDATES),
                    1, 0, 1, 3);
    grid->addWidget(labelled_box(*this, QStringLiteral("白马阵"), QStringLiteral("威力减弱计策类型："),
                                 add_combo(IDC_WEAKENED)),
                    2, 0);
    grid->addWidget(labelled_box(*this, QStringLiteral("背水阵"), QStringLiteral("威力加强计策类型："),
                                 add_combo(IDC_STRENGTHENED)),
                    2, 1);
    grid->addWidget(labelled_box(*this, QStringLiteral("招魂计"), QStringLiteral("复活兵士数："),
                                 add_digits_edit(IDC_REVIVED)),
                    2, 2);
    grid->addWidget(add_button(IDOK, QStringLiteral("应用")), 3, 0, 1, 3, Qt::AlignRight);
    item(IDC_REVIVED)->setMinimumWidth(80);  // room for five digits

    // The silence list takes a limit of 13 stratagems and the immune list a limit of 7 generals,
    // each with the message for its limit.
    silence_ = new framework::list_pair(item<QListWidget>(IDC_SILENCE), item<QListWidget>(IDC_SILENCE_CANDIDATES),
                                        item<QPushButton>(IDC_SILENCE_REMOVE), item<QPushButton>(IDC_SILENCE_ADD),
                                        13, QStringLiteral("最多只能设置13个无效计策"), this);
    immune_ = new framework::list_pair(item<QListWidget>(IDC_IMMUNE), item<QListWidget>(IDC_IMMUNE_CANDIDATES),
                                       item<QPushButton>(IDC_IMMUNE_REMOVE), item<QPushButton>(IDC_IMMUNE_ADD), 7,
                                       QStringLiteral("最多只能设置7个免暗杀武将"), this);
    // A full list says so even with no candidate selected.
    silence_->set_limit_first();
    immune_->set_limit_first();
    connect(silence_, &framework::list_pair::changed, this, [this] { store_silence_plots(); });
    connect(immune_, &framework::list_pair::changed, this, [this] { store_immune_heroes(); });
    // Each pick is stored into the table at once, narrowed to a byte.
    on_picked(IDC_WEAKENED, [this] {
        table_->weakened_category = static_cast<std::uint8_t>(item<framework::code_combo>(IDC_WEAKENED)->code());
    });
    on_picked(IDC_STRENGTHENED, [this] {
        table_->strengthened_category =
            static_cast<std::uint8_t>(item<framework::code_combo>(IDC_STRENGTHENED)->code());
    });
    on_edited(IDC_REVIVED, [this] { OnEnChangeRevived(); });
}

PlotSpecialDlg::~PlotSpecialDlg() = default;

bool PlotSpecialDlg::OnInitDialog() {
    table_ = nes::make_special_plot_table(rom_);
    dialog::OnInitDialog();
    // Both 0x00 and 0xFF mark empty silence slots.
    for (std::uint8_t n : table_->silence_plots)
        if (n != 0x00 && n != 0xFF) silence_->add_member(n, plot_text::entry(codec_, plots_, n));
    const std::vector<int> silenced = silence_->member_codes();
    // Number 0 is never offered, and no stratagem shows as both member and candidate.
    for (int n = 1; n < static_cast<int>(plots_.size()); ++n)
        if (!contains(silenced, n)) silence_->add_candidate(n, plot_text::entry(codec_, plots_, n));

    // Labels a general with its hex number and decoded name, looked up in heroes_ by the byte
    // value.
    const auto general = [this](int g) {
        return framework::hex2_name(
            g, QString::fromStdString(nes::utf8_to_ansi(codec_.decode(heroes_[static_cast<std::uint8_t>(g)].name))));
    };
    // Only 0x00 marks an empty immune slot, unlike the silence list, which also skips 0xFF.
    for (std::uint8_t g : table_->immune_heroes)
        if (g != 0x00) immune_->add_member(g, general(g));
    const std::vector<int> immune = immune_->member_codes();
    // Candidates come from every hero record except number 0 and those already immune.
    for (const auto& [g, hero] : heroes_)
        if (g != 0 && !contains(immune, g)) immune_->add_candidate(g, general(g));

    // Both combos list the same categories, each keyed by its category code.
    for (int id : {IDC_WEAKENED, IDC_STRENGTHENED}) {
        auto* c = item<framework::code_combo>(id);
        for (const auto& [code, name] : nes::plot_category_names)
            c->add_item(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), code);
    }
    // The stored codes are shown only after both combos are filled, so their items exist.
    item<framework::code_combo>(IDC_WEAKENED)->show_value(table_->weakened_category);
    item<framework::code_combo>(IDC_STRENGTHENED)->show_value(table_->strengthened_category);
    item<QLineEdit>(IDC_REVIVED)->setText(QString::number(table_->revived_soldiers));
    return true;
}

void PlotSpecialDlg::store_silence_plots() { table_->set_silence_plots(as_bytes(silence_->member_codes())); }
void PlotSpecialDlg::store_immune_heroes() { table_->set_immune_heroes(as_bytes(immune_->member_codes())); }

// Only whole numbers from 0 to 65535 are stored while typing. For example, 70000 is ignored and
// the last valid count stays.
void PlotSpecialDlg::OnEnChangeRevived() {
    const auto v = framework::parse_integer(item<QLineEdit>(IDC_REVIVED)->text());
    if (v && *v >= 0 && *v <= 0xFFFF) table_->revived_soldiers = static_cast<std::uint16_t>(*v);
}

void PlotSpecialDlg::OnOK() {
    // An invalid revived count blocks saving. The lists and combos are already in the table.
    if (!checked_number(IDC_REVIVED, 0, 0xFFFF)) return;
    table_->save();
    EndDialog(IDOK);
}
