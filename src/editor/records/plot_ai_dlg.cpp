/*
 * Edits the plot AI table: four option categories, rows of four thresholds, a random value and
 * sixteen success-rate bytes. The table is built from the image on opening and changed live.
 * Category and threshold pickers write straight into it, and typed numbers are stored when they
 * parse and fall in range. OK runs the full exchange, which checks every number box, and only then
 * saves the table.
 */
#include "records/plot_ai_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/name_tables.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/number_text.h"
#include "framework/report_list.h"
#include "records/plot_ai_table.h"

namespace {

// First box id of each group of four success_rates entries: 0-3 smarter differences, 4-7 smarter
// rates, 8-11 dumber differences, 12-15 dumber rates.
constexpr int first_ids[4] = {PlotAIDlg::IDC_SMARTER_DIFF0, PlotAIDlg::IDC_SMARTER_RATE0, PlotAIDlg::IDC_DUMBER_DIFF0,
                              PlotAIDlg::IDC_DUMBER_RATE0};

// One of the two groups: four steps of a difference and its rate.
QGroupBox* steps_box(framework::dialog& d, const QString& title, int diff0, int rate0) {
    // Row k holds the difference box diff0 + k and the rate box rate0 + k, so each difference sits
    // beside its rate.
    auto* box = new QGroupBox(title, &d);
    auto* grid = new QGridLayout(box);
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(QStringLiteral("智力差："), box), k, 0);
        grid->addWidget(d.add_digits_edit(diff0 + k), k, 1);
        grid->addWidget(new QLabel(QStringLiteral("成功率："), box), k, 2);
        grid->addWidget(d.add_digits_edit(rate0 + k), k, 3);
        grid->addWidget(new QLabel(QStringLiteral("/15"), box), k, 4);
    }
    return box;
}

} // namespace

// For example, i = 9 falls in group 9 / 4 = 2, the dumber differences, which gives 1020 + 1 =
// 1021.
int PlotAIDlg::rate_box(int i) { return first_ids[i / 4] + i % 4; }

PlotAIDlg::PlotAIDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("计策AI决策"), parent), rom_(image) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("AI计策决策表，一共12档。根据剩余兵士数做选择一档执行。"), this));
    auto* rule = new QLabel(QStringLiteral("生成一个随机值，然后判断是否小于最左谋略方案，如果小于则执行，"
                                           "如果大于则与第二栏谋略方案比较，小于则执行，大于则以此类推。"),
                            this);
    // A fixed width gives the wrapped text a height the layout can count on.
    rule->setWordWrap(true);
    rule->setFixedWidth(480);
    rule->setMinimumHeight(rule->heightForWidth(480));
    column->addWidget(rule);

    auto* table = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        table->addWidget(add_combo(IDC_CATEGORY0 + i), 0, 1 + i);
        on_picked(IDC_CATEGORY0 + i, [this] { OnCbnSelchangeCategory(); });
    }
    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel(QStringLiteral("兵士数少"), this));
    side->addStretch();
    side->addWidget(new QLabel(QStringLiteral("兵士数多"), this));
    table->addLayout(side, 1, 0);
    framework::report_list* levels = add_report(IDC_LEVELS);
    levels->setHeaderHidden(true);
    table->addWidget(levels, 1, 1, 1, 4);
    for (int i = 0; i < 3; ++i) {
        table->addWidget(add_combo(IDC_THRESHOLD0 + i), 2, 1 + i);
        on_picked(IDC_THRESHOLD0 + i, [this] { OnCbnSelchangeThreshold(); });
    }
    // The fourth threshold gets no handler because its value is fixed.
    table->addWidget(add_combo(IDC_THRESHOLD3), 2, 4);
    column->addLayout(table);

    auto* random = new QHBoxLayout;
    random->addWidget(new QLabel(QStringLiteral("随机值："), this));
    random->addWidget(add_digits_edit(IDC_RANDOM));
    random->addStretch();
    column->addLayout(random);

    auto* rates = new QGroupBox(QStringLiteral("智力差成功率"), this);
    auto* both = new QHBoxLayout(rates);
    both->addWidget(steps_box(*this, QStringLiteral("使用者智力更高"), IDC_SMARTER_DIFF0, IDC_SMARTER_RATE0));
    both->addWidget(steps_box(*this, QStringLiteral("使用者智力更低"), IDC_DUMBER_DIFF0, IDC_DUMBER_RATE0));
    column->addWidget(rates);
    column->addWidget(add_button(IDOK, QStringLiteral("应用")), 0, Qt::AlignRight);

    connect(levels, &framework::report_list::selection_changed, this, [this](int key) { OnLevelSelected(key); });
    on_edited(IDC_RANDOM, [this] { OnEnChangeRandom(); });
    // Each of the 16 boxes passes its own index, so the handler knows which entry and which range
    // apply.
    for (int i = 0; i < 16; ++i) on_edited(rate_box(i), [this, i] { OnEnChangeRate(i); });
}

PlotAIDlg::~PlotAIDlg() = default;

bool PlotAIDlg::OnInitDialog() {
    // Built first, because DoDataExchange and every handler dereference table_.
    table_ = nes::make_plot_ai_table(rom_);
    dialog::OnInitDialog();
    for (int i = 0; i < 4; ++i) {
        auto* c = item<framework::code_combo>(IDC_CATEGORY0 + i);
        for (const auto& [code, name] : nes::plot_category_names)
            c->add_item(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), code);
        c->show_value(table_->option_categories[static_cast<std::size_t>(i)]);
    }
    auto* levels = item<framework::report_list>(IDC_LEVELS);
    levels->set_columns({{QString(), 72}, {QString(), 72}, {QString(), 72}, {QString(), 72}});
    // Row r shows levels[4r] to levels[4r + 3]; for example, row 2 holds entries 8 to 11.
    for (int r = 0; r < static_cast<int>(nes::plot_ai_table_t::level_count); ++r) {
        levels->add_row(r, {QString(), QString(), QString(), QString()});
        show_level_row(r);
    }
    // Just the twelve rows, so the side labels stand beside the first and the last.
    levels->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    levels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Width is four 72-pixel columns plus the frame on both sides. Height is twelve times the
    // first row's height plus the frames and two pixels, which needs the rows added above.
    levels->setFixedSize(4 * 72 + 2 * levels->frameWidth(),
                         12 * levels->visualItemRect(levels->topLevelItem(0)).height() + 2 * levels->frameWidth() + 2);
    // Makes the layout take the new fixed size into account.
    layout()->invalidate();
    // Thresholds take 0-15, the same range the random value is held to.
    for (int i = 0; i < 3; ++i) item<framework::code_combo>(IDC_THRESHOLD0 + i)->fill_codes(0, 15);
    auto* last = item<framework::code_combo>(IDC_THRESHOLD3);
    last->add_code(nes::plot_ai_table_t::last_threshold);
    last->select_code(nes::plot_ai_table_t::last_threshold);
    // The last threshold is shown but cannot be changed; OnCbnSelchangeThreshold writes it back
    // each time.
    enable(IDC_THRESHOLD3, false);
    return true;
}

void PlotAIDlg::DoDataExchange(framework::data_exchange& dx) {
    // Range 0-15, matching the threshold codes.
    dx.number(IDC_RANDOM, table_->random_value, 0, 15);
    // Each difference beside its rate, the smarter user's steps first.
    for (int half : {0, 8})
        for (int k = 0; k < 4; ++k)
            for (int i : {half + k, half + 4 + k})
                dx.byte(rate_box(i), table_->success_rates[static_cast<std::size_t>(i)], 0, rate_max(i));
}

void PlotAIDlg::show_level_row(int level) {
    auto* levels = item<framework::report_list>(IDC_LEVELS);
    for (int k = 0; k < 4; ++k)
        levels->set_cell(level, k, framework::hex2(table_->levels[static_cast<std::size_t>(4 * level + k)]));
}

void PlotAIDlg::OnCbnSelchangeCategory() {
    // A category no name has shows as its number and stays.
    for (int i = 0; i < 4; ++i) {
        // All four lists are read each time, not just the one that changed; a negative code skips
        // that slot.
        const int code = item<framework::code_combo>(IDC_CATEGORY0 + i)->code();
        if (code >= 0) table_->option_categories[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(code);
    }
}

void PlotAIDlg::OnLevelSelected(int level) {
    if (level < 0) return;
    // Only the first three are shown; the fourth picker keeps last_threshold.
    for (int i = 0; i < 3; ++i)
        item<framework::code_combo>(IDC_THRESHOLD0 + i)
            ->show_value(table_->levels[static_cast<std::size_t>(4 * level + i)]);
}

void PlotAIDlg::OnCbnSelchangeThreshold() {
    const int level = item<framework::report_list>(IDC_LEVELS)->selected_key();
    if (level < 0) return;
    for (int i = 0; i < 3; ++i) {
        const int code = item<framework::code_combo>(IDC_THRESHOLD0 + i)->code();
        // For level 5 the three pickers write levels[20] to levels[22].
        if (code >= 0) table_->levels[static_cast<std::size_t>(4 * level + i)] = static_cast<std::uint8_t>(code);
    }
    // The last option always applies.
    table_->levels[static_cast<std::size_t>(4 * level + 3)] = nes::plot_ai_table_t::last_threshold;
    // Refreshes the row so the list matches the table.
    show_level_row(level);
}

void PlotAIDlg::OnEnChangeRandom() {
    const auto v = framework::parse_integer(item<QLineEdit>(IDC_RANDOM)->text());
    // An unparsable or out-of-range value is left for OK's exchange to report, and the table keeps
    // its last valid value.
    if (v && *v >= 0 && *v <= 15) table_->random_value = static_cast<std::uint8_t>(*v);
}

void PlotAIDlg::OnEnChangeRate(int i) {
    // While the user types, only a valid value of the box being typed in is taken.
    const auto v = framework::parse_integer(item<QLineEdit>(rate_box(i))->text());
    if (v && *v >= 0 && *v <= rate_max(i)) table_->success_rates[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(*v);
}

void PlotAIDlg::OnOK() {
    // Picker values are already in the table. This reads the number boxes again with their ranges
    // and stops OK on a failure.
    if (!UpdateData(true)) return;
    table_->save();
    EndDialog(IDOK);
}
