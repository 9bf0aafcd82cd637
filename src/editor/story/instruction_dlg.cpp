#include "story/instruction_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/name_tables.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/list_text.h"
#include "records/goods_table.h"
#include "records/hero_table.h"
#include "res/strings.h"

namespace {

constexpr int battle_count = 128;
constexpr int status_groups = 16;
constexpr int status_base = 0x6340;
constexpr std::uint8_t status_address_base = 0x40;

// Each list and the buttons that take their operand from it.
struct chosen_buttons {
    int combo;
    std::vector<int> buttons;
};
const chosen_buttons needs_choice[] = {
    {InstructionDlg::IDC_GENERAL, {InstructionDlg::IDC_DISAPPEAR, InstructionDlg::IDC_LEAVE, InstructionDlg::IDC_APPEAR}},
    {InstructionDlg::IDC_MUSIC, {InstructionDlg::IDC_MUSIC_CHANGE}},
    {InstructionDlg::IDC_GOODS, {InstructionDlg::IDC_COLLECT}},
    {InstructionDlg::IDC_STATUS_GROUP, {InstructionDlg::IDC_SET_STATUS}},
    {InstructionDlg::IDC_FIGHT, {InstructionDlg::IDC_TRIGGER}},
};

} // namespace

InstructionDlg::InstructionDlg(nes::rom_t& image, nes::text_codec_t& codec, const nes::hero_table_t& heroes,
                               QWidget* parent)
    : dialog(template_number, QStringLiteral(" 指令设置"), parent), rom_(image), codec_(codec), heroes_(heroes) {
    auto* top = new QGridLayout(this);

    auto* generals = new QGroupBox(QStringLiteral("武将"), this);
    auto* g = new QHBoxLayout(generals);
    g->addWidget(add_combo(IDC_GENERAL), 1);
    g->addWidget(add_button(IDC_DISAPPEAR, QStringLiteral("消失")));
    g->addWidget(add_button(IDC_LEAVE, QStringLiteral("离队")));
    g->addWidget(add_button(IDC_APPEAR, QStringLiteral("出现")));
    top->addWidget(generals, 0, 0, 1, 2);

    auto* music = new QGroupBox(QStringLiteral("曲子"), this);
    auto* m = new QHBoxLayout(music);
    m->addWidget(add_combo(IDC_MUSIC), 1);
    m->addWidget(add_button(IDC_MUSIC_CHANGE, QStringLiteral("切换")));
    top->addWidget(music, 1, 0);

    auto* goods = new QGroupBox(QStringLiteral("道具"), this);
    auto* i = new QHBoxLayout(goods);
    i->addWidget(add_combo(IDC_GOODS), 1);
    i->addWidget(add_button(IDC_COLLECT, QStringLiteral("收")));
    top->addWidget(goods, 1, 1);

    auto* status = new QGroupBox(QStringLiteral("战斗状态"), this);
    auto* s = new QGridLayout(status);
    s->addWidget(new QLabel(QStringLiteral("编号："), status), 0, 0);
    s->addWidget(add_combo(IDC_STATUS_GROUP), 0, 1, 1, 3);
    s->addWidget(add_static(IDC_STATUS_LABEL, QStringLiteral("战斗状态：")), 1, 0, 1, 4);
    for (int b = 0; b < 8; ++b) {
        const QString bit = QString::asprintf("%02X", 0x80 >> b);
        s->addWidget(add_check(status_checks[b], bit), 2 + b / 4, b % 4);
    }
    s->addWidget(new QLabel(QStringLiteral("勾选表示不发生或结束"), status), 4, 0, 1, 3);
    s->addWidget(add_button(IDC_SET_STATUS, QStringLiteral("设置")), 4, 3);
    top->addWidget(status, 2, 0);

    auto* fight = new QGroupBox(QStringLiteral("战斗"), this);
    auto* f = new QHBoxLayout(fight);
    f->addWidget(add_combo(IDC_FIGHT), 1);
    f->addWidget(add_button(IDC_TRIGGER, QStringLiteral("触发")));
    auto* right = new QVBoxLayout;
    right->addWidget(fight);
    right->addStretch(1);
    top->addLayout(right, 2, 1);

    top->addWidget(add_list(IDC_LIST), 3, 0, 1, 2);
    top->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 4, 0, 1, 2, Qt::AlignRight);

    on_clicked(IDC_DISAPPEAR, [this] { AddGeneralInstruction<nes::hero_disappear_instruction_t>("消失"); });
    on_clicked(IDC_LEAVE, [this] { AddGeneralInstruction<nes::hero_leave_instruction_t>("离开"); });
    on_clicked(IDC_APPEAR, [this] { AddGeneralInstruction<nes::hero_appear_instruction_t>("出现"); });
    on_clicked(IDC_MUSIC_CHANGE, [this] {
        AddChosen<nes::change_music_instruction_t>(IDC_MUSIC, [](int c) { return QString::asprintf("切换曲子 0X%02X", c); });
    });
    on_clicked(IDC_TRIGGER, [this] {
        AddChosen<nes::trigger_fight_instruction_t>(IDC_FIGHT, [](int c) { return QString::asprintf("触发战斗 0X%02X", c); });
    });
    on_clicked(IDC_COLLECT, [this] {
        AddChosen<nes::collect_goods_instruction_t>(IDC_GOODS, [this](int c) {
            return QStringLiteral("获得 ") + QString::asprintf("0X%02X ", c) + goods_name(c) + QStringLiteral(" 道具");
        });
    });
    on_clicked(IDC_SET_STATUS, [this] { OnBnClickedSetFightStatus(); });
    on_picked(IDC_STATUS_GROUP, [this] { OnCbnSelchangeStatusGroup(); });
    on_clicked(IDC_APPLY, [this] { OnOK(); });
    for (const chosen_buttons& c : needs_choice)
        connect(item<QComboBox>(c.combo), &QComboBox::currentIndexChanged, this, [this] { EnableAddButtons(); });
}

InstructionDlg::~InstructionDlg() = default;

bool InstructionDlg::OnInitDialog() {
    dialog::OnInitDialog();
    goods_ = nes::make_goods_table(rom_);

    auto* generals = item<framework::code_combo>(IDC_GENERAL);
    for (const auto& [g, hero] : heroes_) generals->add_code(g, framework::game_text(codec_, hero.name));
    item<framework::code_combo>(IDC_MUSIC)->fill_table(nes::music_names);
    auto* goods = item<framework::code_combo>(IDC_GOODS);
    for (const auto& [id, record] : *goods_) goods->add_code(id, framework::game_text(codec_, record.name));
    auto* groups = item<framework::code_combo>(IDC_STATUS_GROUP);
    for (int n = 0; n < status_groups; ++n)
        groups->add_item(QString::asprintf("0X%X %d~%d", status_base + n, 8 * n, 8 * n + 7), 8 * n);
    item<framework::code_combo>(IDC_FIGHT)->fill_codes(0, battle_count - 1);
    EnableAddButtons();
    return true;
}

void InstructionDlg::EnableAddButtons() {
    // A button without a choice would add nothing and say nothing.
    for (const chosen_buttons& c : needs_choice) {
        const bool chosen = item<framework::code_combo>(c.combo)->code() >= 0;
        for (const int id : c.buttons) enable(id, chosen);
    }
}

void InstructionDlg::OnOK() {
    if (instructions_.empty()) {
        framework::ui().message(this, QString::fromUtf8(res::event_without_instructions));
        return;
    }
    EndDialog(IDOK);
}

QString InstructionDlg::general_name(int g) const {
    const auto found = heroes_.heroes.find(static_cast<std::uint8_t>(g));
    return found == heroes_.heroes.end() ? QString() : framework::game_text(codec_, found->second.name);
}

QString InstructionDlg::goods_name(int id) const {
    if (!goods_) return {};
    const auto found = goods_->goods.find(static_cast<std::uint8_t>(id));
    return found == goods_->goods.end() ? QString() : framework::game_text(codec_, found->second.name);
}

template <class kind_t>
void InstructionDlg::AddChosen(int combo, const std::function<QString(int)>& text) {
    const int code = item<framework::code_combo>(combo)->code();
    if (code < 0) return;  // nothing chosen yet
    auto made = nes::make_instruction<kind_t>();
    made->set_operand(static_cast<std::uint8_t>(code));
    AddInstruction(made, text(code));
}

template <class kind_t>
void InstructionDlg::AddGeneralInstruction(const char* verb) {
    AddChosen<kind_t>(IDC_GENERAL, [this, verb](int g) {
        return QStringLiteral("武将 ") + QString::asprintf("0X%02X ", g) + general_name(g) + ' ' + QString::fromUtf8(verb);
    });
}

void InstructionDlg::AddInstruction(nes::instruction_ptr instruction, const QString& text) {
    instructions_.push_back(std::move(instruction));
    auto* row = new QListWidgetItem(text);
    row->setData(Qt::UserRole, static_cast<int>(instructions_.size() - 1));
    item<QListWidget>(IDC_LIST)->addItem(row);
}

void InstructionDlg::OnCbnSelchangeStatusGroup() {
    const int first = item<framework::code_combo>(IDC_STATUS_GROUP)->code();
    if (first < 0) return;
    item<QLabel>(IDC_STATUS_LABEL)->setText(QString::asprintf("%d~%d", first, first + 7) + QStringLiteral("场战斗状态："));
    for (const int id : status_checks) item<QCheckBox>(id)->setChecked(false);
}

void InstructionDlg::OnBnClickedSetFightStatus() {
    const int first = item<framework::code_combo>(IDC_STATUS_GROUP)->code();
    if (first < 0) return;
    std::uint8_t status = 0;
    QString bits;
    for (int b = 0; b < 8; ++b) {
        const bool on = item<QCheckBox>(status_checks[b])->isChecked();
        if (on) status |= static_cast<std::uint8_t>(0x80 >> b);
        bits += on ? '1' : '0';
    }
    auto made = nes::make_instruction<nes::fight_status_instruction_t>(
        static_cast<std::uint8_t>(status_address_base + first / 8));
    made->set_operand(status);
    AddInstruction(made, QStringLiteral("设置") + QString::asprintf("%d~%d", first, first + 7) +
                             QStringLiteral("场战斗状态 ") + bits);
}
