/*
 * Edits one story battle through a form of widgets. The constructor builds every control and
 * connects the handlers. OnInitDialog reads the ROM tables, caches the post-battle, behead and
 * capture maps, and fills each control, so it must run before any handler. Changing a slot's
 * general redraws that slot from the hero map and those cached maps. Changing a talk's group or
 * index writes the shown references into `fight_talks_` and redraws its preview. OK gathers every
 * control into a `plot_fight_form_t`, applies it to the image, the battle and the general records,
 * and only then stores the talk references and closes.
 */
#include "story/plot_fight_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "core/ansi_text.h"
#include "core/name_tables.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/line_ends.h"
#include "framework/number_text.h"
#include "framework/up_down.h"
#include "records/drop_school_table.h"
#include "records/fixed_soldier_table.h"
#include "records/hero.h"
#include "records/hero_ext_table.h"
#include "records/hero_state_table.h"
#include "records/plot.h"
#include "records/plot_clique_table.h"
#include "res/strings.h"
#include "story/fight_formation_table.h"
#include "story/plot_fight_auto.h"
#include "story/plot_fight_death.h"
#include "story/plot_fight_limit.h"
#include "story/plot_fight_music.h"
#include "story/plot_fight_surprise.h"
#include "text/plot_fight_talks.h"
#include "text/talk_forms.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"
#include "text/talk_dlg.h"
#include "world/map_coord.h"
#include "world/map_pick.h"

using framework::code_combo;
using refusal_t = nes::plot_fight_form_t::refusal_t;

namespace {

// The ten formation stratagems follow this number.
constexpr int first_formation_plot = 21;
constexpr int formation_count = 10;

// Maps each refusal that `plot_fight_form_t::apply` can return to the message shown to the user. A
// value outside the switch gives an empty string.
QString refusal_text(refusal_t r) {
    switch (r) {
    case refusal_t::records_do_not_fit: return QString::fromUtf8(res::hero_records_do_not_fit);
    case refusal_t::music: return QStringLiteral("设置决战曲失败,已超过最大数");
    case refusal_t::only_recovery: return QStringLiteral("增加限制除恢复计战斗失败，已超过最大数");
    case refusal_t::special_invalid: return QStringLiteral("增加限制特殊计策战斗失败，已超过最大数");
    case refusal_t::surprise_ours: return QStringLiteral("设置我方奇袭失败，已超过最大数");
    case refusal_t::surprise_enemy: return QStringLiteral("设置敌方奇袭失败，已超过最大数");
    case refusal_t::automatic: return QStringLiteral("设置自动计策失败，已超过最大数");
    case refusal_t::death: return QStringLiteral("设置第二回合必死失败，已超过最大数");
    }
    return {};
}

// Blocks the edit's signals while filling it, so a value written by the dialog does not run a
// text-change handler as if the user had typed it.
void set_text(QLineEdit* edit, const QString& text) {
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

// Sets a check or radio button without emitting its signals. This keeps OnBnClickedAuto and the
// other click handlers from firing while the dialog fills its controls.
void set_checked(QAbstractButton* box, bool on) {
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

// A button without a caption tells what it sets to the screen reader and in
// its tool tip.
void name_captionless(QAbstractButton* button, const QString& name) {
    button->setAccessibleName(name);
    button->setToolTip(name);
}

// Selects which stratagems are offered as the power of the automatic stratagem: only those whose
// type byte is 0, 1 or 2.
bool is_attack_type(std::uint8_t type) { return type <= 2; }  // fire, water, stone

// A dialogue text as its preview shows it: the edit form, one line of the
// game's window a line, with the widget's own line breaks.
QString edit_form(const nes::game_text_t& text, const nes::text_codec_t& codec) {
    // Decodes the game text with the codec into its edit form, converts it from UTF-8 and turns
    // its line ends into single line feeds for the read-only preview.
    return framework::lf_text(nes::utf8_to_ansi(nes::to_edit_text(text, codec)));
}

// The control ids of one talk box, before or after the battle, so one handler can serve both
// boxes.
struct talk_controls_t {
    int group, index, flag0, edit, text;
};
// Returns the before-battle ids when `before` is true and the after-battle ids otherwise. Being
// constexpr, it adds no state that handlers could disagree on.
constexpr talk_controls_t talk_controls(bool before) {
    return before ? talk_controls_t{CPlotFight::IDC_BEFORE_GROUP, CPlotFight::IDC_BEFORE_INDEX,
                                    CPlotFight::IDC_BEFORE_FLAG0, CPlotFight::IDC_BEFORE_EDIT,
                                    CPlotFight::IDC_BEFORE_TEXT}
                  : talk_controls_t{CPlotFight::IDC_AFTER_GROUP, CPlotFight::IDC_AFTER_INDEX,
                                    CPlotFight::IDC_AFTER_FLAG0, CPlotFight::IDC_AFTER_EDIT,
                                    CPlotFight::IDC_AFTER_TEXT};
}

} // namespace

// Holds references to the image, codec, font, talk bank, heroes, plots and palettes, so each of
// them must outlive the dialog. The battle record is kept as its own member `fight_`.
CPlotFight::CPlotFight(nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                       nes::talk_texts_t& talks, const nes::plot_fight_t& fight,
                       std::map<std::uint8_t, nes::hero_t>& heroes, const std::vector<nes::plot_t>& plots,
                       nes::palette_store_t& palettes, layouts_source layouts, records_fit_check records_fit,
                       QWidget* parent)
    : dialog(IDD, QStringLiteral("剧情战信息"), parent),
      rom_(image),
      codec_(codec),
      talk_font_(talk_font),
      talks_(talks),
      fight_(fight),
      heroes_(heroes),
      plots_(plots),
      palettes_(palettes),
      layouts_(std::move(layouts)),
      records_fit_(std::move(records_fit)) {
    // The controls must exist before any handler is connected, because `on_picked` and
    // `on_clicked` look the controls up by id.
    build_layout();
    for (std::size_t k = 0; k < slot_ids.size(); ++k)
        on_picked(slot_ids[k].general, [this, k] { OnCbnSelchangeSlot(k); });
    connect(item<framework::up_down>(IDC_RATE_SPIN), &framework::up_down::delta_pos, this,
            [this](int, int delta) { OnDeltaposAttackRate(delta); });
    on_clicked(IDC_PICK, [this] { PickCoordinate(); });
    on_clicked(IDC_AUTO, [this] { OnBnClickedAuto(); });
    // Only the group and index combos and the edit button are wired for each talk. The flag radios
    // and the talker combo change nothing until OK.
    for (const bool before : {true, false}) {
        const talk_controls_t c = talk_controls(before);
        for (int id : {c.group, c.index}) on_picked(id, [this, before] { RefreshTalk(before); });
        on_clicked(c.edit, [this, before] { OnBnClickedEditTalk(before); });
    }
}

CPlotFight::~CPlotFight() = default;

// Lays out the dialog in three bands: the five enemy slots, the battle settings with the two talk
// boxes, and the option checks with the apply button. Each control is created through `add_*`
// under its IDC id, so `item<>()` can find it later.
void CPlotFight::build_layout() {
    auto* top = new QVBoxLayout(this);

    auto* enemies = new QGroupBox(QStringLiteral("敌将"), this);
    auto* eg = new QGridLayout(enemies);
    const char* columns[] = {"攻击力", "防御力", "兵力", "计策", "谋略值", "掉宝", "战后状态", "斩将", "捕将"};
    // Header text goes in grid row 0, from column 2 on. Columns 0 and 1 hold the slot label and
    // the general combo, so header `c` sits above grid column `c + 2`.
    for (int c = 0; c < 9; ++c) eg->addWidget(new QLabel(QString::fromUtf8(columns[c]), enemies), 0, c + 2);
    for (std::size_t k = 0; k < slot_ids.size(); ++k) {
        const slot_ids_t& s = slot_ids[k];
        // Slots are numbered from 1 on screen. Slot index 0 fills grid row 1, under the headers.
        const int r = static_cast<int>(k) + 1;
        eg->addWidget(new QLabel(QStringLiteral("%1号位：").arg(r), enemies), r, 0);
        eg->addWidget(add_combo(s.general), r, 1);
        auto attack = add_spin_edit(s.attack, s.attack_spin, 0, 255);
        auto defence = add_spin_edit(s.defence, s.defence_spin, 0, 255);
        attack.edit->setMaximumWidth(48);
        defence.edit->setMaximumWidth(48);
        eg->addWidget(attack.row, r, 2);
        eg->addWidget(defence.row, r, 3);
        eg->addWidget(add_combo(s.troops), r, 4);
        eg->addWidget(add_combo(s.plot), r, 5);
        QLineEdit* strategy = add_digits_edit(s.strategy);
        strategy->setMaximumWidth(48);
        eg->addWidget(strategy, r, 6);
        eg->addWidget(add_combo(s.drop), r, 7);
        eg->addWidget(add_combo(s.state), r, 8);
        // The fate boxes carry no caption: the column heads say what they are.
        for (const auto& [id, column] : {std::pair{s.behead, 7}, std::pair{s.capture, 8}}) {
            QCheckBox* box = add_check(id, QString());
            // Builds the accessible name from the `enemy_slot_box` pattern, filled in with the
            // slot number and the column header.
            const QString name = QString::fromUtf8(res::enemy_slot_box).arg(r).arg(QString::fromUtf8(columns[column]));
            name_captionless(box, name);
            eg->addWidget(box, r, column + 2, Qt::AlignCenter);
        }
    }
    top->addWidget(enemies);

    auto* middle = new QHBoxLayout;
    auto* battle = new QGridLayout;
    battle->addWidget(new QLabel(QStringLiteral("攻击倍率："), this), 0, 0);
    auto* rate = new QHBoxLayout;
    rate->setSpacing(0);
    QLineEdit* rate_edit = add_decimal_edit(IDC_RATE);
    rate_edit->setMaximumWidth(60);
    rate->addWidget(rate_edit);
    // The spin control steps the rate through OnDeltaposAttackRate; its range does not bound the
    // text.
    rate->addWidget(add_up_down(IDC_RATE_SPIN, 1, 10));
    rate->addStretch(1);
    battle->addLayout(rate, 0, 1);
    battle->addWidget(new QLabel(QStringLiteral("地形："), this), 1, 0);
    battle->addWidget(add_combo(IDC_TERRAIN), 1, 1);
    battle->addWidget(new QLabel(QStringLiteral("地形图"), this), 2, 1);
    battle->addWidget(new QLabel(QStringLiteral("坐标"), this), 3, 0);
    // The coordinate lives only as the label's text. PickCoordinate and read_form both parse it
    // back from there.
    battle->addWidget(add_static(IDC_COORD, QString()), 3, 1);
    battle->addWidget(add_button(IDC_PICK, QStringLiteral("从地图选择")), 4, 1);
    battle->addWidget(new QLabel(QStringLiteral("预设阵型："), this), 5, 0);
    battle->addWidget(add_combo(IDC_FORMATION), 5, 1);
    battle->setRowStretch(6, 1);
    middle->addLayout(battle);

    struct talk_ids {
        const char* caption;
        int talker, group, index, flag1, flag0, edit, text;
    };
    const talk_ids talks[] = {
        {"战前对话", IDC_BEFORE_TALKER, IDC_BEFORE_GROUP, IDC_BEFORE_INDEX, IDC_BEFORE_FLAG1, IDC_BEFORE_FLAG0,
         IDC_BEFORE_EDIT, IDC_BEFORE_TEXT},
        {"战后对话", IDC_AFTER_TALKER, IDC_AFTER_GROUP, IDC_AFTER_INDEX, IDC_AFTER_FLAG1, IDC_AFTER_FLAG0,
         IDC_AFTER_EDIT, IDC_AFTER_TEXT},
    };
    for (const talk_ids& t : talks) {
        auto* box = new QGroupBox(QString::fromUtf8(t.caption), this);
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("武将:"), box), 0, 0);
        g->addWidget(add_combo(t.talker), 0, 1, 1, 3);
        g->addWidget(new QLabel(QStringLiteral("上位："), box), 1, 0);
        g->addWidget(add_combo(t.group), 1, 1);
        g->addWidget(new QLabel(QStringLiteral("下位："), box), 1, 2);
        g->addWidget(add_combo(t.index), 1, 3);
        // The two flags share a group box of their own, so the pairs stay apart.
        auto* flags = new QWidget(box);
        auto* fl = new QHBoxLayout(flags);
        fl->setContentsMargins(0, 0, 0, 0);
        // The flag buttons carry no caption; what each sets is told to the
        // screen reader and in the tool tip.
        for (const auto& [id, flag] : {std::pair{t.flag1, res::talk_flag_one}, std::pair{t.flag0, res::talk_flag_zero}}) {
            // Radio buttons that share the `flags` parent are exclusive with each other, so the
            // first flag and the zero flag of one talk cannot both be checked.
            auto* radio = add(id, new QRadioButton(flags));
            name_captionless(radio, QString::fromUtf8(t.caption) + QString::fromUtf8(flag));
            fl->addWidget(radio);
        }
        fl->addStretch(1);
        g->addWidget(flags, 2, 0, 1, 3);
        g->addWidget(add_button(t.edit, QStringLiteral("编辑")), 2, 3);
        // Read-only, because the text belongs to the talk bank. It changes only through the edit
        // button and the talk dialog.
        auto* text = add(t.text, new QPlainTextEdit(box));
        text->setReadOnly(true);
        text->setFixedHeight(72);
        g->addWidget(text, 3, 0, 1, 4);
        middle->addWidget(box, 1);
    }
    top->addLayout(middle);

    auto* bottom = new QHBoxLayout;
    auto* other = new QGroupBox(QStringLiteral("其他"), this);
    auto* og = new QGridLayout(other);
    og->addWidget(add_check(IDC_AUTO, QStringLiteral("自动计策")), 0, 0);
    og->addWidget(add_check(IDC_AUTO_OURS, QStringLiteral("我方")), 0, 1);
    og->addWidget(add_check(IDC_AUTO_ENEMY, QStringLiteral("敌方")), 0, 2);
    og->addWidget(new QLabel(QStringLiteral("威力："), other), 1, 0);
    og->addWidget(add_combo(IDC_AUTO_POWER), 1, 1, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("色盘："), other), 2, 0);
    og->addWidget(add_combo(IDC_AUTO_PALETTE), 2, 1, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("动画："), other), 3, 0);
    og->addWidget(add_combo(IDC_AUTO_ANIMATION), 3, 1, 1, 2);
    og->addWidget(new QLabel(QStringLiteral("声音："), other), 4, 0);
    og->addWidget(add_combo(IDC_AUTO_SOUND), 4, 1, 1, 2);
    bottom->addWidget(other);

    auto* lists = new QGroupBox(this);
    auto* lg = new QGridLayout(lists);
    lg->addWidget(add_check(IDC_SPECIAL_INVALID, QStringLiteral("特殊技策无效")), 0, 0);
    lg->addWidget(add_check(IDC_ONLY_RECOVERY, QStringLiteral("除恢复计无效")), 1, 0);
    lg->addWidget(add_check(IDC_MUSIC, QStringLiteral("最终决战曲")), 2, 0);
    lg->addWidget(add_check(IDC_SURPRISE_OURS, QStringLiteral("我方奇袭")), 0, 1);
    lg->addWidget(add_check(IDC_SURPRISE_ENEMY, QStringLiteral("敌方奇袭")), 1, 1);
    lg->addWidget(add_check(IDC_DEATH, QStringLiteral("第二回合必死")), 2, 1);
    bottom->addWidget(lists);
    bottom->addStretch(1);
    // The apply button carries IDOK, so pressing it or Enter reaches OnOK and through it
    // OnBnClickedApply.
    auto* ok = add_button(IDOK, QStringLiteral("应用"));
    ok->setDefault(true);
    bottom->addWidget(ok, 0, Qt::AlignBottom);
    top->addLayout(bottom);
}

// Returns an empty name for a number with no general record. The talker lists use this for every
// code from 0 to 255.
QString CPlotFight::hero_name(std::uint8_t g) const {
    const auto hero = heroes_.find(g);
    if (hero == heroes_.end()) return {};
    return QString::fromStdString(nes::utf8_to_ansi(codec_.decode(hero->second.name)));
}

bool CPlotFight::OnInitDialog() {
    dialog::OnInitDialog();
    // `n` is the battle's id. Each per-battle table below is looked up by it.
    const std::uint8_t n = fight_.id;
    const bool vexal = rom_.is_vexal();

    // Every table is read before a control is filled, so an image too short
    // for one opens nothing.
    const nes::fixed_soldier_table_t troops(rom_);
    const std::size_t schools = nes::read_plot_cliques(rom_).size();
    const nes::drop_school_table_t drops(rom_);
    const nes::hero_state_table_t states(rom_);
    const nes::plot_fight_limit_t limit(rom_);
    const nes::plot_fight_surprise_t surprise(rom_);
    const nes::plot_fight_music_t music(rom_);
    const nes::plot_fight_auto_t autos(rom_);
    const nes::plot_fight_death_t death(rom_);
    std::optional<nes::hero_ext_table_t> ext;
    std::optional<nes::fight_formation_table_t> formations;
    // The hero extension and formation tables are read only for an image where `is_vexal()` is
    // true. Otherwise `ext` and `formations` stay empty, and their controls are disabled at the
    // end of this method.
    if (vexal) {
        ext.emplace(rom_);
        formations.emplace(rom_);
    }
    // Copies the maps once. show_slot_fate reads only these copies, so a slot shows what the image
    // held when the dialog opened, even after other slots change.
    post_battle_ = states.post_battle;
    // Without the extension table, `behead_` and `capture_` stay empty, so every behead and
    // capture box shows unchecked.
    if (ext) {
        behead_ = ext->behead_battle;
        capture_ = ext->capture_battle;
    }

    // Every slot lists the same generals and troops.
    std::vector<code_combo::named_code_t> general_items, troop_items;
    for (const auto& [g, hero] : heroes_) general_items.push_back({g, hero_name(g)});
    // Each troop class is listed under its soldier count, so the combo shows the strength while
    // its code stays the class.
    for (const auto& [cls, strength] : troops.values) troop_items.push_back({cls, QString::number(strength)});
    const auto generals = fight_.get_generals();
    for (std::size_t k = 0; k < slot_ids.size(); ++k) {
        const slot_ids_t& s = slot_ids[k];
        auto* general = item<code_combo>(s.general);
        general->add_codes(general_items);
        item<code_combo>(s.troops)->add_codes(troop_items);
        item<code_combo>(s.plot)->fill_codes(0, static_cast<int>(schools));
        item<code_combo>(s.drop)->fill_codes(0, static_cast<int>(drops.schools.size()) - 1);
        item<code_combo>(s.state)->fill_table(nes::hero_state_names);
        // The slot's values are filled by direct calls rather than left to the change handler,
        // since showing a value here need not emit one.
        general->show_value(generals[k]);
        show_slot_values(k, generals[k]);
        show_slot_fate(k, generals[k]);
    }

    // The multiplier goes through the exchange so that an untouched text
    // keeps its byte, which "%.2f" cannot always give back.
    rate_ = fight_.attack_rate.get() / 255.0;
    {
        // A `false` direction writes the value into the control, with two decimals and bounds 0.0
        // and 1.0.
        framework::data_exchange dx(*this, false);
        dx.real(IDC_RATE, rate_, 2, 0.0, 1.0);
    }
    item<QLabel>(IDC_COORD)->setText(framework::format_coord({fight_.coord.block_x.get(), fight_.coord.cell_x.get(),
                                                               fight_.coord.block_y.get(), fight_.coord.cell_y.get()}));

    // Must run before RefreshTalk or store_talk_refs can be used, because it creates
    // `fight_talks_`.
    fill_talks();
    for (int id : {IDC_BEFORE_TALKER, IDC_AFTER_TALKER})
        item<code_combo>(id)->fill(0, 255, [this](int g) { return hero_name(static_cast<std::uint8_t>(g)); });
    item<code_combo>(IDC_BEFORE_TALKER)->show_value(fight_.before_talker.get());
    item<code_combo>(IDC_AFTER_TALKER)->show_value(fight_.after_talker.get());

    item<code_combo>(IDC_TERRAIN)->fill_table(nes::terrain_graphic_names);
    item<code_combo>(IDC_TERRAIN)->show_value(fight_.terrain.get());

    set_checked(item<QCheckBox>(IDC_ONLY_RECOVERY), limit.has_only_recovery(n));
    set_checked(item<QCheckBox>(IDC_SPECIAL_INVALID), limit.has_special_invalid(n));
    set_checked(item<QCheckBox>(IDC_SURPRISE_OURS), surprise.has_ours(n));
    set_checked(item<QCheckBox>(IDC_SURPRISE_ENEMY), surprise.has_enemy(n));
    // Each option box shows whether battle `n` is already on that table's list.
    set_checked(item<QCheckBox>(IDC_MUSIC), music.has(n));
    set_checked(item<QCheckBox>(IDC_AUTO), autos.has(n));
    set_checked(item<QCheckBox>(IDC_DEATH), death.has(n));

    item<code_combo>(IDC_AUTO_PALETTE)->fill_table(nes::special_sound_names);
    item<code_combo>(IDC_AUTO_ANIMATION)->fill_table(nes::plot_animation_names);
    item<code_combo>(IDC_AUTO_SOUND)->fill_table(nes::sound_effect_names);
    auto* power = item<code_combo>(IDC_AUTO_POWER);
    std::vector<code_combo::named_code_t> powers;
    // Every attack-type stratagem is offered under its index, with its decoded name.
    for (const nes::plot_t& p : plots_)
        if (is_attack_type(p.get_type()))
            powers.push_back({p.index, QString::fromStdString(nes::utf8_to_ansi(codec_.decode(p.name)))});
    power->add_codes(powers);
    // When the battle has an automatic-stratagem entry, its sides and power are shown. Otherwise
    // the power and both side boxes start disabled until OnBnClickedAuto turns them on.
    if (const auto entry = autos.find(n)) {
        set_checked(item<QCheckBox>(IDC_AUTO_OURS), entry->ours);
        set_checked(item<QCheckBox>(IDC_AUTO_ENEMY), entry->enemy);
        // Palette, animation and sound always show their first item, whatever the entry holds.
        for (int id : {IDC_AUTO_PALETTE, IDC_AUTO_ANIMATION, IDC_AUTO_SOUND}) {
            const QSignalBlocker quiet(item(id));
            item<code_combo>(id)->setCurrentIndex(0);
        }
        power->show_value(entry->power);
    } else {
        for (int id : {IDC_AUTO_POWER, IDC_AUTO_OURS, IDC_AUTO_ENEMY}) enable(id, false);
    }
    // What these three would set is not known, so they only show.
    for (int id : {IDC_AUTO_PALETTE, IDC_AUTO_ANIMATION, IDC_AUTO_SOUND}) enable(id, false);

    auto* formation = item<code_combo>(IDC_FORMATION);
    // Formation codes 0 to 9 are named after stratagems 21 to 30. A stratagem past the end of
    // `plots_` gives an empty name, but its code is still offered.
    if (vexal) {
        std::vector<code_combo::named_code_t> formation_items;
        for (int i = 0; i < formation_count; ++i) {
            const std::size_t p = static_cast<std::size_t>(first_formation_plot + i);
            const QString name =
                p < plots_.size() ? QString::fromStdString(nes::utf8_to_ansi(codec_.decode(plots_[p].name))) : QString();
            formation_items.push_back({i, name});
        }
        formation->add_codes(formation_items);
        formation->show_value(formations->get(n));
    } else {
        enable(IDC_FORMATION, false);
        // Without the extension table, the behead and capture boxes stay unchecked and disabled.
        // read_form still reads them, as false.
        for (const slot_ids_t& s : slot_ids) {
            enable(s.behead, false);
            enable(s.capture, false);
        }
    }
    return true;
}

// Builds `fight_talks_` fresh from the image and the talk bank. It then shows each talk's group,
// index, flag and decoded text. Later edits change only this copy until OnBnClickedApply calls
// `set_refs`.
void CPlotFight::fill_talks() {
    const std::uint8_t n = fight_.id;
    fight_talks_ = std::make_unique<nes::plot_fight_talks_t>(nes::make_plot_fight_talks(rom_, talks_));
    const nes::plot_fight_talks_t::refs_t refs = fight_talks_->refs(n);
    // The texts come back as a pair: first is the before-battle text, second the after-battle
    // text.
    const auto [before_text, after_text] = fight_talks_->get_texts(n);
    struct shown_t {
        bool before;
        std::uint8_t flag, group, index;
        const nes::game_text_t& text;
    };
    for (const shown_t& t : {shown_t{true, refs.before_flag, refs.before_group, refs.before_index, before_text},
                             shown_t{false, refs.after_flag, refs.after_group, refs.after_index, after_text}}) {
        const talk_controls_t c = talk_controls(t.before);
        auto* group = item<code_combo>(c.group);
        group->fill_codes(0, nes::talk_texts_t::group_count - 1);
        // `no_group` is added after the real groups, so a battle without a talk can still show and
        // keep its group.
        group->add_code(nes::plot_fight_talks_t::no_group);
        // A group of 8 or more names no text: it shows as a placeholder and stays.
        group->show_value(t.group);
        item<code_combo>(c.index)->fill_codes(0, 0xFF);
        item<code_combo>(c.index)->show_value(t.index);
        framework::data_exchange dx(*this, false);
        // Radio index 0 is the first-flag button. A stored flag of 1 checks it; any other value
        // checks the zero button. Read back by store_talk_refs, that other value becomes 0.
        int flag = t.flag == 1 ? 0 : 1;
        dx.radio({t.before ? IDC_BEFORE_FLAG1 : IDC_AFTER_FLAG1, c.flag0}, flag);
        item<QPlainTextEdit>(c.text)->setPlainText(edit_form(t.text, codec_));
    }
}

// Writes into the references held by `fight_talks_`, not into the image. A combo with nothing
// chosen gives 0xFF.
void CPlotFight::store_talk_refs() {
    nes::plot_fight_talks_t::refs_t& refs = fight_talks_->refs(fight_.id);
    const auto code = [this](int id) { return static_cast<std::uint8_t>(item<code_combo>(id)->code(0xFF)); };
    refs.before_flag = item<QRadioButton>(IDC_BEFORE_FLAG0)->isChecked() ? 0 : 1;
    refs.before_group = code(IDC_BEFORE_GROUP);
    refs.before_index = code(IDC_BEFORE_INDEX);
    refs.after_flag = item<QRadioButton>(IDC_AFTER_FLAG0)->isChecked() ? 0 : 1;
    refs.after_group = code(IDC_AFTER_GROUP);
    refs.after_index = code(IDC_AFTER_INDEX);
}

void CPlotFight::RefreshTalk(bool before) {
    // Both talks are stored first, because the texts are looked up from the stored references
    // rather than from the controls.
    store_talk_refs();
    const auto texts = fight_talks_->get_texts(fight_.id);
    item<QPlainTextEdit>(talk_controls(before).text)
        ->setPlainText(edit_form(before ? texts.first : texts.second, codec_));
}

void CPlotFight::OnBnClickedEditTalk(bool before) {
    const talk_controls_t c = talk_controls(before);
    // Reads 0xFF when no group is chosen. That value is at or above `group_count`, so the click
    // does nothing.
    const int group = item<code_combo>(c.group)->code(0xFF);
    // No text of the bank to edit.
    if (group >= nes::talk_texts_t::group_count) return;
    // The index defaults to 0 when none is chosen. The talk dialog edits `talks_` directly.
    CTalkDlg dlg(rom_, codec_, talk_font_, talks_, group, item<code_combo>(c.index)->code(0), this);
    // Only after OK is the preview redrawn, because only then can the bank's text have changed.
    if (dlg.DoModal() == IDOK) RefreshTalk(before);
}

void CPlotFight::show_slot_values(std::size_t slot, std::uint8_t general) {
    const slot_ids_t& s = slot_ids[slot];
    const auto found = heroes_.find(general);
    // A general with no record leaves the slot's previous numbers and lists untouched.
    if (found == heroes_.end()) return;
    const nes::hero_t& h = found->second;
    set_text(item<QLineEdit>(s.attack), QString::number(h.attack));
    set_text(item<QLineEdit>(s.defence), QString::number(h.defence));
    set_text(item<QLineEdit>(s.strategy), QString::number(h.strategy));
    item<code_combo>(s.troops)->show_value(h.troops);
    item<code_combo>(s.plot)->show_value(h.plot);
    item<code_combo>(s.drop)->show_value(h.drop);
}

void CPlotFight::show_slot_fate(std::size_t slot, std::uint8_t general) {
    const slot_ids_t& s = slot_ids[slot];
    const std::uint8_t n = fight_.id;
    // `at` looks the general up in the state map cached at open.
    item<code_combo>(s.state)->show_value(post_battle_.at(general));
    // A box is checked only when the table names this battle for that general. Example: with
    // `behead_[7] == 12`, general 7 shows checked in battle 12 and unchecked in battle 13.
    const auto names_this = [n, general](const std::map<std::uint8_t, std::uint8_t>& table) {
        const auto e = table.find(general);
        return e != table.end() && e->second == n;
    };
    set_checked(item<QCheckBox>(s.behead), names_this(behead_));
    set_checked(item<QCheckBox>(s.capture), names_this(capture_));
}

void CPlotFight::OnCbnSelchangeSlot(std::size_t slot) {
    const int g = item<code_combo>(slot_ids[slot].general)->code();
    // A negative code means no general is chosen, so the slot keeps what it shows.
    if (g < 0) return;
    show_slot_values(slot, static_cast<std::uint8_t>(g));
    // The fate controls follow the general too, so OK never gives one
    // general's state to another.
    show_slot_fate(slot, static_cast<std::uint8_t>(g));
}

void CPlotFight::OnDeltaposAttackRate(int delta) {
    auto* edit = item<QLineEdit>(IDC_RATE);
    const std::optional<double> x = framework::parse_real(edit->text());
    if (!x) return;
    // Each spin step moves the value by 0.1, upward or downward as the sign of `delta` says.
    const double next = *x + delta * 0.1;
    // The bounds are compared as shown, so 0.90 reaches 1.00.
    const long long hundredths = std::llround(next * 100);
    if (hundredths < 0 || hundredths > 100) return;
    edit->setText(framework::format_real(next, 2));
}

void CPlotFight::PickCoordinate() {
    const auto shown = framework::parse_coord(item<QLabel>(IDC_COORD)->text());
    // A label that does not parse leaves the coordinate as it was and opens no map.
    if (!shown) return;
    const nes::map_coord_t coord{(*shown)[0], (*shown)[1], (*shown)[2], (*shown)[3]};
    // The map the picker opens on is derived from the shown coordinate itself.
    const std::uint8_t map = nes::world_map_of(coord);
    // `layouts_()` builds the map layouts on its first call. The picker gets one marker, labelled
    // as the battle, at the current place.
    const auto picked = pick_map_coord(this, rom_, codec_, &talks_, talk_font_, palettes_, layouts_(), map,
                                       {{map, QStringLiteral("战斗"), coord}});
    // A cancelled pick leaves the label unchanged.
    if (!picked) return;
    const nes::map_coord_t& c = picked->coord;
    item<QLabel>(IDC_COORD)->setText(framework::format_coord({c.block_x, c.cell_x, c.block_y, c.cell_y}));
}

// The power and both side boxes follow the automatic box. The palette, animation and sound combos
// stay disabled either way.
void CPlotFight::OnBnClickedAuto() {
    const bool on = item<QCheckBox>(IDC_AUTO)->isChecked();
    for (int id : {IDC_AUTO_POWER, IDC_AUTO_OURS, IDC_AUTO_ENEMY}) enable(id, on);
}

// Gathers every control into a form without touching the image. It stops at the first slot number
// out of 0 to 255, or at a rate the exchange refuses.
std::optional<nes::plot_fight_form_t> CPlotFight::read_form() {
    nes::plot_fight_form_t form;
    // An empty combo gives 0xFF.
    const auto byte_of = [this](int id) { return static_cast<std::uint8_t>(item<code_combo>(id)->code(0xFF)); };
    const auto checked = [this](int id) { return item<QCheckBox>(id)->isChecked(); };
    for (std::size_t k = 0; k < slot_ids.size(); ++k) {
        const slot_ids_t& s = slot_ids[k];
        nes::plot_fight_form_t::slot_t& slot = form.enemies[k];
        for (const auto& [id, value] : {std::pair{s.attack, &slot.attack}, std::pair{s.defence, &slot.defence},
                                        std::pair{s.strategy, &slot.strategy}}) {
            // Checks the field's text against 0 to 255. A refusal aborts the whole read, so no
            // half-read form is applied.
            const auto v = checked_number(id, 0, 255);
            if (!v) return std::nullopt;
            *value = static_cast<std::uint8_t>(*v);
        }
        slot.general = byte_of(s.general);
        slot.troops = byte_of(s.troops);
        slot.plot = byte_of(s.plot);
        slot.drop = byte_of(s.drop);
        slot.post_battle = byte_of(s.state);
        slot.behead = checked(s.behead);
        slot.capture = checked(s.capture);
    }
    double rate = rate_;
    framework::data_exchange dx(*this, true);
    // A `true` direction reads the control back into `rate`, which starts at `rate_`.
    dx.real(IDC_RATE, rate, 2, 0.0, 1.0);
    if (dx.failed()) return std::nullopt;
    // An untouched text keeps the byte; an edited one stores x * 255 cut.
    form.attack_rate = rate == rate_ ? fight_.attack_rate.get() : static_cast<std::uint8_t>(rate * 255);

    form.terrain = byte_of(IDC_TERRAIN);
    const auto coord = framework::parse_coord(item<QLabel>(IDC_COORD)->text());
    // A label that no longer parses falls back to the battle's stored coordinate.
    form.coord = coord ? nes::map_coord_t{(*coord)[0], (*coord)[1], (*coord)[2], (*coord)[3]} : fight_.coord.get();
    form.before_talker = byte_of(IDC_BEFORE_TALKER);
    form.after_talker = byte_of(IDC_AFTER_TALKER);

    form.music = checked(IDC_MUSIC);
    form.only_recovery = checked(IDC_ONLY_RECOVERY);
    form.special_invalid = checked(IDC_SPECIAL_INVALID);
    form.surprise_ours = checked(IDC_SURPRISE_OURS);
    form.surprise_enemy = checked(IDC_SURPRISE_ENEMY);
    form.automatic = checked(IDC_AUTO);
    form.automatic_ours = checked(IDC_AUTO_OURS);
    form.automatic_enemy = checked(IDC_AUTO_ENEMY);
    form.automatic_power = byte_of(IDC_AUTO_POWER);
    form.death = checked(IDC_DEATH);
    // The formation is read only for an image where `is_vexal()` is true; otherwise the form keeps
    // its own default.
    if (rom_.is_vexal()) form.formation = byte_of(IDC_FORMATION);
    return form;
}

void CPlotFight::OnBnClickedApply() {
    const std::optional<nes::plot_fight_form_t> form = read_form();
    if (!form) return;
    // Compared before `apply`, which changes `heroes_` in place. Afterward the records would
    // already match the form.
    const bool generals = form->changes_generals(heroes_);
    // On a refusal, the message is shown and the dialog stays open. The talk references are then
    // not stored.
    if (const auto refused = form->apply(rom_, fight_, heroes_, records_fit_)) {
        framework::ui().message(this, refusal_text(*refused));
        return;
    }
    // The talk references lie apart from every table above, and OK cannot be
    // refused any more.
    store_talk_refs();
    // Writes the stored references of battle `fight_.id` into the image. This is the only place
    // the talk references are saved.
    fight_talks_->set_refs(fight_.id);
    // Lets the caller know whether to save the general table once the dialog has closed.
    changed_generals_ = generals;
    EndDialog(IDOK);
}
