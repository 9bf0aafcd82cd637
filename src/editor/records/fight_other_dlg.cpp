#include "records/fight_other_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <random>

#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "framework/report_list.h"

using framework::IDOK;

namespace {
constexpr int grid_columns = 16;
constexpr int grid_rows = 4;
constexpr int party_size = 5;
} // namespace

FightOtherDlg::FightOtherDlg(nes::rom_t& image, QWidget* parent)
    : dialog(template_number, QStringLiteral("其他信息"), parent), rom_(image), table_(image) {
    auto* top = new QVBoxLayout(this);
    auto labelled = [this](QGridLayout* g, int r, const char* label, int id) {
        g->addWidget(new QLabel(QString::fromUtf8(label)), r, 0);
        g->addWidget(add_combo(id), r, 1);
    };
    auto* settings = new QHBoxLayout;
    auto* chapters = new QGroupBox(QStringLiteral("战斗所属章节"), this);
    auto* cg = new QGridLayout(chapters);
    labelled(cg, 0, "章节：", IDC_CHAPTER);
    labelled(cg, 1, "起始：", IDC_FIRST);
    labelled(cg, 2, "结束：", IDC_LAST);
    settings->addWidget(chapters);
    auto* steps = new QGroupBox(QStringLiteral("遇敌步数"), this);
    auto* sg = new QGridLayout(steps);
    labelled(sg, 0, "索引：", IDC_STEP_INDEX);
    labelled(sg, 1, "步数：", IDC_STEPS);
    sg->setRowStretch(2, 1);
    settings->addWidget(steps);
    auto* wild = new QGroupBox(QStringLiteral("遇敌野怪个数"), this);
    auto* wg = new QGridLayout(wild);
    labelled(wg, 0, "索引：", IDC_WILD_INDEX);
    labelled(wg, 1, "个数：", IDC_WILD_COUNT);
    wg->setRowStretch(2, 1);
    settings->addWidget(wild);
    auto* chance = new QGroupBox(QStringLiteral("遇敌野怪武将概率"), this);
    auto* pg = new QGridLayout(chance);
    labelled(pg, 0, "概率：", IDC_CHANCE);
    pg->setRowStretch(1, 1);
    settings->addWidget(chance);
    top->addLayout(settings);

    auto* targets = new QGroupBox(QStringLiteral("敌方攻击目标"), this);
    auto* tl = new QVBoxLayout(targets);
    framework::report_list* grid = add_report(IDC_TARGETS);
    grid->header()->setMinimumSectionSize(1);  // the style's own minimum is wider than a cell
    grid->set_columns(std::vector<framework::report_list::column>(grid_columns, {QString(), 20}));
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->header()->setStretchLastSection(false);
    grid->setFixedWidth(grid_columns * 20 + 2 * grid->frameWidth());
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tl->addWidget(grid, 0, Qt::AlignHCenter);
    auto* below = new QHBoxLayout;
    below->addWidget(add_static(IDC_HINT, QStringLiteral("提示：我方队伍序号（0~4）")));
    below->addStretch(1);
    below->addWidget(add_button(IDC_RANDOMISE, QStringLiteral("随机分布")));
    tl->addLayout(below);
    top->addWidget(targets);

    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    top->addWidget(ok, 0, Qt::AlignRight);

    on_picked(IDC_CHAPTER, [this] { OnCbnSelchangeChapter(); });
    on_picked(IDC_FIRST, [this] { OnCbnSelchangeBattle(); });
    on_picked(IDC_LAST, [this] { OnCbnSelchangeBattle(); });
    on_picked(IDC_STEP_INDEX, [this] { OnCbnSelchangeStepIndex(); });
    on_picked(IDC_STEPS, [this] { OnCbnSelchangeSteps(); });
    on_picked(IDC_WILD_INDEX, [this] { OnCbnSelchangeWildIndex(); });
    on_picked(IDC_WILD_COUNT, [this] { OnCbnSelchangeWildCount(); });
    on_picked(IDC_CHANCE, [this] { OnCbnSelchangeChance(); });
    on_clicked(IDC_RANDOMISE, [this] { OnBnClickedRandomise(); });
}

int FightOtherDlg::code(int id) const { return item<framework::code_combo>(id)->code(); }

bool FightOtherDlg::OnInitDialog() {
    dialog::OnInitDialog();
    auto fill = [this](int id, int first, int last, int shown_from = 0) {
        auto* c = item<framework::code_combo>(id);
        c->remove_all();
        for (int v = first; v <= last; ++v) c->add_item(framework::hex2(v + shown_from), v);
    };
    fill(IDC_CHAPTER, 0, nes::fight_other_table_t::chapter_count - 1, 1);  // "01"-"06"
    fill(IDC_FIRST, 0, 0x7F);
    fill(IDC_LAST, 0, 0x7F);
    fill(IDC_STEP_INDEX, 0, nes::fight_other_table_t::step_count - 1);
    fill(IDC_STEPS, 0, 0xFF);
    fill(IDC_WILD_INDEX, 0, nes::fight_other_table_t::wild_count - 1);
    fill(IDC_WILD_COUNT, 1, party_size);
    fill(IDC_CHANCE, 0, 0x0F);
    for (int id : {IDC_CHAPTER, IDC_STEP_INDEX, IDC_WILD_INDEX}) item<framework::code_combo>(id)->select_code(0);
    OnCbnSelchangeChapter();
    OnCbnSelchangeStepIndex();
    OnCbnSelchangeWildIndex();
    item<framework::code_combo>(IDC_CHANCE)->show_value(table_.general_chance);
    fill_targets();
    return true;
}

void FightOtherDlg::fill_targets() {
    auto* grid = item<framework::report_list>(IDC_TARGETS);
    grid->remove_all();
    for (int r = 0; r < grid_rows; ++r) {
        QStringList cells;
        for (int c = 0; c < grid_columns; ++c)
            cells << QString::number(table_.targets[static_cast<std::size_t>(r * grid_columns + c)]);
        grid->add_row(r, cells);
    }
    // Four rows and no room for more.
    grid->setFixedHeight(grid->header()->sizeHint().height() + grid_rows * grid->sizeHintForRow(0) +
                         2 * grid->frameWidth());
}

// A value no list entry matches shows as a placeholder and stays as it is
// until the user picks another.
void FightOtherDlg::OnCbnSelchangeChapter() {
    const int c = code(IDC_CHAPTER);
    if (c < 0) return;
    item<framework::code_combo>(IDC_FIRST)->show_value(table_.first_battle[static_cast<std::size_t>(c)]);
    item<framework::code_combo>(IDC_LAST)->show_value(table_.last_battle[static_cast<std::size_t>(c)]);
}

void FightOtherDlg::OnCbnSelchangeBattle() {
    const int c = code(IDC_CHAPTER);
    const int first = code(IDC_FIRST);
    const int last = code(IDC_LAST);
    if (c < 0 || first < 0 || last < 0) return;
    table_.first_battle[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(first);
    table_.last_battle[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(last);
}

void FightOtherDlg::OnCbnSelchangeStepIndex() {
    const int i = code(IDC_STEP_INDEX);
    if (i >= 0) item<framework::code_combo>(IDC_STEPS)->show_value(table_.steps[static_cast<std::size_t>(i)]);
}

void FightOtherDlg::OnCbnSelchangeSteps() {
    const int i = code(IDC_STEP_INDEX);
    const int steps = code(IDC_STEPS);
    if (i >= 0 && steps >= 0) table_.steps[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(steps);
}

void FightOtherDlg::OnCbnSelchangeWildIndex() {
    const int i = code(IDC_WILD_INDEX);
    if (i >= 0) item<framework::code_combo>(IDC_WILD_COUNT)->show_value(table_.wild_enemies[static_cast<std::size_t>(i)]);
}

void FightOtherDlg::OnCbnSelchangeWildCount() {
    const int i = code(IDC_WILD_INDEX);
    const int count = code(IDC_WILD_COUNT);
    if (i >= 0 && count >= 0) table_.wild_enemies[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count);
}

void FightOtherDlg::OnCbnSelchangeChance() {
    const int chance = code(IDC_CHANCE);
    if (chance >= 0) table_.general_chance = static_cast<std::uint8_t>(chance);
}

void FightOtherDlg::OnBnClickedRandomise() {
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<int> position(0, party_size - 1);
    for (auto& t : table_.targets) t = static_cast<std::uint8_t>(position(generator));
    fill_targets();
}

void FightOtherDlg::OnOK() {
    table_.save(rom_);
    EndDialog(IDOK);
}
