#include "story/init_status_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ansi_text.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "records/hero_table.h"
#include "text/text_codec.h"

namespace {

constexpr int IDC_GENERAL = 1013;
constexpr int IDC_MONEY = 1003;
constexpr int IDC_LEVEL = 1004;
constexpr int IDC_SP = 1005;

} // namespace

InitStatusDlg::InitStatusDlg(const map_models_t& map, const nes::hero_table_t& heroes, QWidget* parent)
    : dialog(template_number, QStringLiteral("初始状态信息"), parent), map_(map), heroes_(heroes),
      places_(*this, map, QStringLiteral("初始点"), {{{1006, 1008, 1053}, {1007, 1009, 1054}, {1010, 1011, 1055}}}),
      start_(nes::read_location_triple(map.rom, start_at)), money_(map.rom.byte(money_at)),
      level_(map.rom.byte(level_at)), sp_(map.rom.byte(sp_at)) {
    map.rom.require(general_at, 1, "starting general");
    auto* top = new QGridLayout(this);
    auto* state = new QGridLayout;
    state->addWidget(new QLabel(QStringLiteral("人物：")), 0, 0);
    state->addWidget(add_combo(IDC_GENERAL), 0, 1, 1, 3);
    const std::pair<int, const char*> numbers[] = {{IDC_MONEY, "金钱："}, {IDC_LEVEL, "等级："}, {IDC_SP, "SP："}};
    int column = 0;
    for (const auto& [id, label] : numbers) {
        state->addWidget(new QLabel(QString::fromUtf8(label)), 1, column++);
        state->addWidget(add_digits_edit(id), 1, column++);
    }
    top->addLayout(state, 0, 0);
    auto* group = new QGroupBox(QStringLiteral("坐标"), this);
    auto* places = new QGridLayout(group);
    places_.add_to(places, 0,
                   {QStringLiteral("初始宫殿/房间："), QStringLiteral("初始城市/村庄："), QStringLiteral("大地图：")});
    top->addWidget(group, 1, 0);
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    top->addWidget(ok, 2, 0, Qt::AlignRight);

    places_.on_pick([this](place_rows::place_t which) { PickPlace(which); });
}

bool InitStatusDlg::OnInitDialog() {
    auto* generals = item<framework::code_combo>(IDC_GENERAL);
    generals->remove_all();
    for (const auto& [number, hero] : heroes_)
        generals->add_code(number, QString::fromStdString(nes::utf8_to_ansi(map_.codec.decode(hero.name))));
    generals->show_value(map_.rom.byte(general_at));
    places_.fill_maps(false);
    places_.show(start_);
    return dialog::OnInitDialog();
}

void InitStatusDlg::DoDataExchange(framework::data_exchange& dx) {
    dx.byte(IDC_MONEY, money_);
    dx.byte(IDC_LEVEL, level_);
    dx.byte(IDC_SP, sp_);
}

void InitStatusDlg::PickPlace(place_rows::place_t which) { places_.pick(which, start_); }

void InitStatusDlg::OnOK() {
    if (!UpdateData(true)) return;
    nes::rom_t& image = map_.rom;
    image.set_byte(general_at, static_cast<std::uint8_t>(item<framework::code_combo>(IDC_GENERAL)->code(image.byte(general_at))));
    image.set_byte(money_at, money_);
    image.set_byte(level_at, level_);
    image.set_byte(sp_at, sp_);
    // The world map follows from the world coordinate and is not stored.
    nes::write_location_triple(image, start_at, start_);
    EndDialog(IDOK);
}
