/*
 * Edits one general's record in a single dialog: names, values, kind codes, list memberships,
 * portrait, walking sprite, battle model or special attack, death figure and colours. The
 * constructor builds the layout and connects every handler. OnInitDialog then reads the record and
 * the image's tables into members and controls. Handlers redraw the previews from what the
 * controls show, and imported frame tiles wait in edits_, which composes the frame areas over the
 * stores. On extended-edition images (vexal_), attack counts, extension lists, skills and
 * extension names are enabled; on plain images they are disabled or hidden.
 */
#include "records/hero_info_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ansi_text.h"
#include "core/name_tables.h"
#include "core/palette_store.h"
#include "core/picture_quantize.h"
#include "core/rom.h"
#include "framework/code_combo.h"
#include "framework/data_exchange.h"
#include "framework/nes_color_button.h"
#include "framework/number_text.h"
#include "framework/paint_area.h"
#include "framework/paint_glyphs.h"
#include "framework/picture_io.h"
#include "framework/services.h"
#include "records/attack_count_table.h"
#include "records/critical_hero_list.h"
#include "records/hero_ext_table.h"
#include "records/hero_state_table.h"
#include "records/hero_table.h"
#include "records/portrait_table.h"
#include "res/strings.h"
#include "text/name_encoding.h"
#include "text/talk_text_glyphs.h"
#include "text/terrain_ext_names.h"
#include "text/text_codec.h"
#include "text/weapon_ext_names.h"

namespace {

// The size is passed explicitly, so the view needs no terminating zero.
QString q(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// The battle-model numbers the attack list offers, and the special attacks.
constexpr int first_model_number = 0x10;
constexpr int last_offered_model = 0x72;
constexpr int last_special_attack = 0x0F;
constexpr int last_offered_figure = 0x67;
constexpr int last_adviser_school = 0x0A;
constexpr int last_troop_school = 0x8F;
constexpr std::array<int, 5> figure_kinds = {0x00, 0x02, 0x06, 0x08, 0x0A};
// These keys are offered as uppercase hex text, e.g. 10 shows as "A".
constexpr std::array<int, 4> palette_keys = {0, 5, 10, 15};
constexpr std::array<std::uint8_t, 3> listed_states = {
    nes::hero_state_table_t::state_slot, nes::hero_state_table_t::state_default, nes::hero_state_table_t::state_bitmap};
// The portrait banks: plain images keep three, the extended edition ten.
constexpr int last_plain_bank = 3;
constexpr int last_vexal_bank = 9;
// How much wider the kind lists are on a plain image, where they show names.
constexpr int plain_extra_width = 50;

const char* const not_own_portrait = "非独立武将头像，不能替换";

// Colours come from the four buttons' current indices, so previews and exports follow the user's
// picks rather than the stored palette.
framework::four_colors colors_of(const std::array<int, 4>& ids, const framework::dialog& d) {
    std::array<int, 4> indices{};
    for (std::size_t i = 0; i < ids.size(); ++i) indices[i] = d.item<framework::nes_color_button>(ids[i])->index();
    return framework::index_colors(indices);
}

} // namespace

CHeroInfoDlg::CHeroInfoDlg(const tables_t& tables, std::uint8_t number, QWidget* parent)
    : dialog(IDD, QStringLiteral("武将信息"), parent),
      t_(tables),
      number_(number),
      hero_(tables.heroes[number]),
      vexal_(tables.rom.is_vexal()),
      name_preview_(tables.codec, tables.talk_font),
      edits_(tables.reader, tables.sprite_tiles, *tables.battle_models.cache, tables.figure_tiles) {
    // No OK or Cancel button: Enter and Esc do nothing, the close box cancels.
    set_enter_esc(framework::enter_esc::swallowed);
    build_layout();
    connect_handlers();
}

CHeroInfoDlg::~CHeroInfoDlg() = default;

framework::code_combo* CHeroInfoDlg::combo(int id) const { return item<framework::code_combo>(id); }

framework::nes_color_button* CHeroInfoDlg::color_button(int id) const { return item<framework::nes_color_button>(id); }

// ---------------------------------------------------------------- layout

void CHeroInfoDlg::build_layout() {
    auto* top = new QGridLayout(this);
    top->addWidget(name_group(), 0, 0);
    top->addWidget(values_group(), 1, 0, 2, 1);
    top->addWidget(portrait_group(), 0, 1, 2, 1);
    top->addWidget(model_group(), 0, 2, 3, 1);
    top->addWidget(skills_group(), 2, 1);
    // The Apply button sits alone in the bottom row of the third column.
    top->addWidget(add_button(IDC_APPLY, QStringLiteral("应用")), 3, 2, Qt::AlignRight);
}

QWidget* CHeroInfoDlg::name_group() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("名字1："), box), 0, 0);
    grid->addWidget(add_edit(IDC_NAME), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("对话名"), box), 1, 0);
    grid->addWidget(name_preview_.create(*this, IDC_NAME_AREA), 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("名字2："), box), 2, 0);
    grid->addWidget(add_edit(IDC_BATTLE_NAME), 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("战斗名"), box), 3, 0);
    // The area fits three 16-pixel glyphs between 5-pixel margins: 5 + 48 + 5 = 58 by 20.
    auto* battle = add_paint_area(IDC_BATTLE_NAME_AREA, QSize(5 + 16 * 3 + 5, 20));
    battle->on_paint = [this, battle](QPainter& p) {
        p.fillRect(battle->rect(), Qt::black);
        framework::paint_glyphs(p, battle_glyphs_, battle->rect());
    };
    grid->addWidget(battle, 3, 1, Qt::AlignLeft);
    return box;
}

QWidget* CHeroInfoDlg::values_group() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    int row = 0;
    // The label goes in column 0, the field in column 1 and an optional extra in column 2, and
    // then the row advances.
    auto add_row = [&](const char* label, QWidget* field, QWidget* beside = nullptr) {
        grid->addWidget(new QLabel(QString::fromUtf8(label), box), row, 0);
        grid->addWidget(field, row, 1);
        if (beside) grid->addWidget(beside, row, 2, Qt::AlignLeft);
        ++row;
    };
    // The chapter spin runs 0-6, while DoDataExchange accepts up to 15.
    add_row("出现章节：", add_spin_edit(IDC_CHAPTER, IDC_CHAPTER_SPIN, 0, 6).row);
    add_row("武力：", add_spin_edit(IDC_FORCE, IDC_FORCE_SPIN, 0, 255).row);
    add_row("智力：", add_spin_edit(IDC_INTELLIGENCE, IDC_INTELLIGENCE_SPIN, 0, 255).row);
    add_row("速度：", add_spin_edit(IDC_SPEED, IDC_SPEED_SPIN, 0, 255).row);
    add_row("状态：", add_combo(IDC_STATE));
    auto glyph_area = [this](int id) {
        auto* area = add_paint_area(id, QSize(5 + 16 * 3 + 5, 20));
        // One painter serves both areas, and the id decides whether terrain or weapon glyphs are
        // drawn.
        area->on_paint = [this, area, id](QPainter& p) {
            p.fillRect(area->rect(), Qt::black);
            framework::paint_glyphs(p, id == IDC_TERRAIN_AREA ? terrain_glyphs_ : weapon_glyphs_, area->rect());
        };
        return area;
    };
    add_row("地形：", add_combo(IDC_TERRAIN), glyph_area(IDC_TERRAIN_AREA));
    add_row("武器：", add_combo(IDC_WEAPON), glyph_area(IDC_WEAPON_AREA));
    add_row("军师流派：", add_combo(IDC_ADVISER));
    add_row("兵力流派：", add_combo(IDC_TROOP_SCHOOL), new QLabel(QStringLiteral("（小于0X7F不能升级）"), box));
    add_row("物理攻击次数：", add_spin_edit(IDC_PHYSICAL, IDC_PHYSICAL_SPIN, 0, 255).row);
    add_row("策略攻击次数：", add_spin_edit(IDC_STRATAGEM, IDC_STRATAGEM_SPIN, 0, 255).row);
    // The checks span all three columns, below the last labelled row.
    grid->addWidget(add_check(IDC_CRITICAL, QStringLiteral("三倍会心")), row++, 0, 1, 3);
    auto* lists = new QHBoxLayout;
    lists->addWidget(add_check(IDC_EXT_LIST1, QStringLiteral("不可捕获")));
    lists->addWidget(add_check(IDC_EXT_LIST2, QStringLiteral("不可下野")));
    lists->addWidget(add_check(IDC_EXT_LIST3, QStringLiteral("不可离队")));
    grid->addLayout(lists, row++, 0, 1, 3);
    return box;
}

QWidget* CHeroInfoDlg::portrait_group() {
    auto* box = new QGroupBox(QStringLiteral("头像"), this);
    auto* grid = new QGridLayout(box);
    auto* area = add_paint_area(IDC_PORTRAIT_AREA, QSize(nes::portrait_table_t::side, nes::portrait_table_t::side));
    area->on_paint = [this](QPainter& p) { paint_portrait_area(p); };
    grid->addWidget(area, 0, 0, 1, 2, Qt::AlignHCenter);
    for (std::size_t i = 0; i < strip_ids.size(); ++i) {
        // Each strip row pairs a number edit with its bank combo in rows 1 onward; the colour
        // buttons take row 7, after six strip rows.
        QLineEdit* strip = add_digits_edit(strip_ids[i]);
        strip->setMaximumWidth(56);
        grid->addWidget(strip, static_cast<int>(i) + 1, 0);
        grid->addWidget(add_combo(bank_ids[i]), static_cast<int>(i) + 1, 1);
    }
    auto* colors = new QHBoxLayout;
    for (int id : portrait_color_ids) colors->addWidget(add(id, new framework::nes_color_button));
    grid->addLayout(colors, 7, 0, 1, 2);
    // The two buttons keep their usual width rather than that of the columns above.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add_button(IDC_PORTRAIT_IMPORT, QStringLiteral("导入")));
    buttons->addWidget(add_button(IDC_PORTRAIT_EXPORT, QStringLiteral("导出")));
    buttons->addStretch(1);
    grid->addLayout(buttons, 8, 0, 1, 2);
    return box;
}

QWidget* CHeroInfoDlg::model_group() {
    auto* box = new QGroupBox(QStringLiteral("模型"), this);
    auto* grid = new QGridLayout(box);
    auto* colors = new QHBoxLayout;
    colors->addWidget(add_combo(IDC_PALETTE));
    for (int id : sprite_color_ids) colors->addWidget(add(id, new framework::nes_color_button));
    colors->addStretch(1);
    grid->addLayout(colors, 0, 0, 1, 6);

    grid->addWidget(add_combo(IDC_SPRITE), 1, 0);
    // Six frames side by side at sprite_pitch each, plus 2 pixels.
    auto* sprites = add_paint_area(IDC_SPRITE_AREA, QSize(6 * sprite_pitch + 2, 42));
    sprites->on_paint = [this](QPainter& p) { paint_sprite_area(p); };
    grid->addWidget(sprites, 2, 0, 1, 6);
    for (std::size_t i = 0; i < frame_ids.size(); ++i) grid->addWidget(add_combo(frame_ids[i]), 3, static_cast<int>(i));

    grid->addWidget(add_check(IDC_SPECIAL_ATTACK, QStringLiteral("特殊攻击")), 4, 0, 1, 2);
    grid->addWidget(add_combo(IDC_ATTACK), 4, 2, 1, 4, Qt::AlignLeft);
    grid->addWidget(new QLabel(QStringLiteral("攻击动画"), box), 5, 0);
    auto* models = add_paint_area(IDC_MODEL_AREA, QSize(2 * model_pitch + 2, 72));
    models->on_paint = [this](QPainter& p) { paint_model_area(p); };
    grid->addWidget(models, 6, 0, 1, 4, Qt::AlignLeft);
    auto* keys = new QVBoxLayout;
    keys->addWidget(add_combo(IDC_LAYOUT1));
    keys->addWidget(add_combo(IDC_LAYOUT2));
    grid->addLayout(keys, 6, 4, 1, 2);

    grid->addWidget(new QLabel(QStringLiteral(" 死亡动画"), box), 7, 0);
    grid->addWidget(add_combo(IDC_DEATH), 7, 1);
    auto* figure = add_paint_area(IDC_FIGURE_AREA, QSize(62, 40));
    figure->on_paint = [this](QPainter& p) { paint_figure_area(p); };
    grid->addWidget(figure, 8, 0, 1, 2, Qt::AlignLeft);
    grid->addWidget(add_combo(IDC_FIGURE_KIND), 8, 2);
    grid->addWidget(add_button(IDC_FRAME_IMPORT, QStringLiteral("导入")), 9, 0, 1, 2);
    grid->addWidget(add_button(IDC_FRAME_EXPORT, QStringLiteral("导出")), 9, 2, 1, 2);
    // Spare height goes below the last row, so each caption stays on its pictures.
    grid->setRowStretch(10, 1);

    // Only left-button presses on the three frame areas reach OnLButtonDown, with the area id
    // telling them apart.
    for (int id : {IDC_SPRITE_AREA, IDC_MODEL_AREA, IDC_FIGURE_AREA})
        item<framework::paint_area>(id)->on_mouse = [this, id](const framework::paint_area::mouse_event& e) {
            if (e.kind == framework::paint_area::mouse_kind::press && e.button == Qt::LeftButton)
                OnLButtonDown(id, e.pos);
        };
    return box;
}

QWidget* CHeroInfoDlg::skills_group() {
    auto* box = new QGroupBox(this);
    auto* grid = new QGridLayout(box);
    for (std::size_t i = 0; i < skill_ids.size(); ++i)
        grid->addWidget(add_check(skill_ids[i], q(nes::skill_characters[i])), static_cast<int>(i / 7),
                        static_cast<int>(i % 7));
    return box;
}

void CHeroInfoDlg::connect_handlers() {
    // The talk-name preview follows each keystroke.
    on_edited(IDC_NAME, [this] { name_preview_.show_typed(item<QLineEdit>(IDC_NAME)->text().toStdString()); });
    on_edited(IDC_BATTLE_NAME, [this] { OnEnChangeBattleName(); });
    // A new terrain or weapon pick redraws its extension name; show_ext_name does nothing on plain
    // images.
    on_picked(IDC_TERRAIN, [this] { show_ext_name(IDC_TERRAIN_AREA, combo(IDC_TERRAIN)->code()); });
    on_picked(IDC_WEAPON, [this] { show_ext_name(IDC_WEAPON_AREA, combo(IDC_WEAPON)->code()); });
    on_picked(IDC_PALETTE, [this] { OnCbnSelchangePalette(); });
    // Any sprite colour change redraws all the frame areas, while a portrait colour change
    // repaints only the portrait.
    for (int id : sprite_color_ids)
        connect(color_button(id), &framework::nes_color_button::index_picked, this, [this](int) { redraw_frames(); });
    for (int id : portrait_color_ids)
        connect(color_button(id), &framework::nes_color_button::index_picked, this,
                [this](int) { item(IDC_PORTRAIT_AREA)->update(); });
    for (int id : strip_ids) on_edited(id, [this] { OnStripChanged(); });
    // The index is captured so that the handler knows which bank combo changed.
    for (std::size_t i = 0; i < bank_ids.size(); ++i) on_picked(bank_ids[i], [this, i] { OnBankPicked(i); });
    on_picked(IDC_SPRITE, [this] { OnCbnSelchangeSprite(); });
    for (int id : frame_ids) on_picked(id, [this] { OnCbnSelchangeFrame(); });
    on_clicked(IDC_SPECIAL_ATTACK, [this] { OnBnClickedSpecialAttack(); });
    on_picked(IDC_ATTACK, [this] { OnCbnSelchangeAttack(); });
    on_picked(IDC_LAYOUT1, [this] { OnCbnSelchangeLayout(0); });
    on_picked(IDC_LAYOUT2, [this] { OnCbnSelchangeLayout(1); });
    on_picked(IDC_DEATH, [this] { OnCbnSelchangeDeath(); });
    on_picked(IDC_FIGURE_KIND, [this] { OnCbnSelchangeFigureKind(); });
    on_clicked(IDC_PORTRAIT_IMPORT, [this] { OnBnClickedPortraitImport(); });
    on_clicked(IDC_PORTRAIT_EXPORT, [this] { OnBnClickedPortraitExport(); });
    on_clicked(IDC_FRAME_IMPORT, [this] { OnBnClickedFrameImport(); });
    on_clicked(IDC_FRAME_EXPORT, [this] { OnBnClickedFrameExport(); });
    on_clicked(IDC_APPLY, [this] { OnBnClickedApply(); });
}

// ---------------------------------------------------------------- filling

bool CHeroInfoDlg::OnInitDialog() {
    // These members must hold the record's values before the base call below, which moves them
    // into the edits.
    force_ = hero_.force;
    intelligence_ = hero_.intelligence;
    speed_ = hero_.speed;
    chapter_ = hero_.chapter;
    strips_ = hero_.strips;
    // The pair holds the physical count first and the stratagem count second.
    const nes::attack_counts_t counts = t_.attack_counts.get(number_);
    physical_ = counts.first;
    stratagem_ = counts.second;
    dialog::OnInitDialog();  // the numbers into their edits

    // The names.
    shown_battle_name_ =
        QString::fromStdString(nes::utf8_to_ansi(t_.codec.decode_battle_name(hero_.battle_name_bytes())));
    item<QLineEdit>(IDC_BATTLE_NAME)->setText(shown_battle_name_);
    battle_glyphs_.clear();
    // One glyph is taken per stored character, looked up by its page and code.
    for (const nes::char_code_t& c : hero_.battle_name)
        battle_glyphs_.push_back(t_.battle_font.get_battle_glyph(c.page, c.code));
    shown_name_ = QString::fromStdString(nes::utf8_to_ansi(t_.codec.decode(hero_.name)));
    item<QLineEdit>(IDC_NAME)->setText(shown_name_);
    name_preview_.show(hero_.name);

    // The kind lists show codes on the extended edition, whose extension
    // names draw beside them, and names elsewhere.
    auto* terrain = combo(IDC_TERRAIN);
    auto* weapon = combo(IDC_WEAPON);
    terrain->remove_all();
    weapon->remove_all();
    // On extended images the list shows codes only; elsewhere it shows names, with each code kept
    // as the item's value.
    nes::for_each_terrain_type_name([this, terrain](std::uint8_t code, std::string_view name) {
        vexal_ ? terrain->add_code(code) : terrain->add_item(q(name), code);
    });
    nes::for_each_weapon_type_name([this, weapon](std::uint8_t code, std::string_view name) {
        vexal_ ? weapon->add_code(code) : weapon->add_item(q(name), code);
    });
    terrain->show_value(hero_.terrain);
    weapon->show_value(hero_.weapon);
    combo(IDC_ADVISER)->remove_all();
    combo(IDC_ADVISER)->fill_codes(0, last_adviser_school);
    combo(IDC_ADVISER)->show_value(hero_.adviser_school);
    combo(IDC_TROOP_SCHOOL)->remove_all();
    combo(IDC_TROOP_SCHOOL)->fill_codes(0, last_troop_school);
    combo(IDC_TROOP_SCHOOL)->show_value(hero_.troop_school);

    // The battle model or special attack.
    attack_byte_ = hero_.attack_ref.get();
    // Bytes 0-0x0F are special attacks and higher bytes are model numbers; e.g. 0x0C ticks the
    // box, while 0x10 shows model 0x10.
    const bool special = attack_byte_ <= last_special_attack;
    item<QCheckBox>(IDC_SPECIAL_ATTACK)->setChecked(special);
    fill_attack_list(special);
    // With false, the image's byte is shown as it stands rather than falling back to the list's
    // first entry.
    show_attack(attack_byte_, false);

    // The death figure.
    combo(IDC_DEATH)->remove_all();
    combo(IDC_DEATH)->fill_codes(0, last_offered_figure);
    combo(IDC_FIGURE_KIND)->remove_all();
    // The figure kinds offered are the five codes in figure_kinds, in that order.
    for (int kind : figure_kinds) combo(IDC_FIGURE_KIND)->add_code(kind);
    const std::uint8_t death = hero_.death_ref.get();
    combo(IDC_DEATH)->show_value(death);
    read_figure(death);

    // The colours.
    auto* palette = combo(IDC_PALETTE);
    palette->remove_all();
    for (int key : palette_keys) palette->add_item(QString::number(key, 16).toUpper(), key);
    palette->show_value(hero_.palette);
    // Sprite colours start from the stored sprite palette of the record's palette key, and
    // portrait colours from the stored portrait colours.
    const auto sprite_indices = framework::unpack_indices(t_.palettes.get_sprite_palette(hero_.palette));
    const auto portrait_indices = framework::unpack_indices(t_.palettes.portrait_colors);
    for (std::size_t i = 0; i < 4; ++i) {
        color_button(sprite_color_ids[i])->set_index(sprite_indices[i]);
        color_button(portrait_color_ids[i])->set_index(portrait_indices[i]);
    }

    // The portrait.
    for (std::size_t i = 0; i < bank_ids.size(); ++i) {
        auto* bank = combo(bank_ids[i]);
        bank->remove_all();
        // The bank range depends on the edition: 0-3 on plain images, 0-9 on extended ones.
        bank->fill_codes(0, vexal_ ? last_vexal_bank : last_plain_bank);
        bank->show_value(hero_.banks[i]);
    }
    portrait_ = t_.portraits.render(hero_.strips, hero_.banks);
    // The flag marks portrait_ as rendered from the store rather than imported.
    portrait_imported_ = false;

    // The walking sprite.
    for (int id : frame_ids) {
        combo(id)->remove_all();
        // Every frame combo offers each byte from 0 to 0xFF.
        combo(id)->fill_codes(0, 0xFF);
    }
    combo(IDC_SPRITE)->remove_all();
    combo(IDC_SPRITE)->fill_codes(0, nes::last_offered_sprite_descriptor);
    combo(IDC_SPRITE)->show_value(hero_.sprite);
    read_descriptor(hero_.sprite);

    // Membership, read from the image.
    critical_ = nes::critical_hero_list_t(t_.rom).contains(number_);
    item<QCheckBox>(IDC_CRITICAL)->setChecked(critical_);
    auto* state = combo(IDC_STATE);
    state->remove_all();
    for (std::uint8_t s : listed_states) state->add_code(s, q(nes::hero_state_names.at(s)));
    state_ = nes::hero_state_table_t(t_.rom).state(number_);
    state->show_value(state_);
    // Sized to its longest name, the box would draw that name against its arrow.
    state->setMinimumWidth(state->sizeHint().width() + state->fontMetrics().averageCharWidth());

    // These seven controls act only on the extended edition.
    const std::array<int, 7> vexal_only = {IDC_PHYSICAL,  IDC_PHYSICAL_SPIN, IDC_STRATAGEM, IDC_STRATAGEM_SPIN,
                                           IDC_EXT_LIST1, IDC_EXT_LIST2,     IDC_EXT_LIST3};
    for (int id : vexal_only) enable(id, vexal_);
    for (int id : skill_ids) enable(id, vexal_);
    if (vexal_) {
        const nes::hero_ext_table_t ext(t_.rom);
        for (std::size_t l = 0; l < ext_list_ids.size(); ++l) {
            // ext_member_ keeps each list's membership as read, alongside its check box.
            ext_member_[l] = ext.in_list(l, number_);
            item<QCheckBox>(ext_list_ids[l])->setChecked(ext_member_[l]);
        }
        show_ext_name(IDC_TERRAIN_AREA, hero_.terrain);
        show_ext_name(IDC_WEAPON_AREA, hero_.weapon);
        for (std::size_t i = 0; i < skill_ids.size(); ++i) item<QCheckBox>(skill_ids[i])->setChecked(hero_.skills[i]);
    } else {
        // Plain images widen the kind lists by 50 pixels, since they show names.
        for (int id : {IDC_TERRAIN, IDC_WEAPON})
            item(id)->setMinimumWidth(item(id)->sizeHint().width() + plain_extra_width);
        // Plain images have no extension names to draw.
        show_item(IDC_TERRAIN_AREA, false);
        show_item(IDC_WEAPON_AREA, false);
    }
    selected_ = 0;
    return true;
}

void CHeroInfoDlg::DoDataExchange(framework::data_exchange& dx) {
    dx.byte(IDC_FORCE, force_);
    dx.byte(IDC_INTELLIGENCE, intelligence_);
    dx.byte(IDC_SPEED, speed_);
    // The record keeps the chapter in a nibble: images may hold 7-15.
    dx.byte(IDC_CHAPTER, chapter_, 0, 15);
    // The strips move through data exchange into strips_; the portrait preview reads the edits
    // directly through typed_strips.
    for (std::size_t i = 0; i < strip_ids.size(); ++i) dx.byte(strip_ids[i], strips_[i]);
    // The counts are exchanged only on extended images, so on plain images they keep what
    // OnInitDialog read.
    if (vexal_) {
        dx.byte(IDC_PHYSICAL, physical_);
        dx.byte(IDC_STRATAGEM, stratagem_);
    }
}

void CHeroInfoDlg::show_ext_name(int area_id, int code) {
    if (!vexal_) return;
    // Any area id other than the terrain area selects the weapon glyphs.
    std::vector<nes::glyph_t>& glyphs = area_id == IDC_TERRAIN_AREA ? terrain_glyphs_ : weapon_glyphs_;
    glyphs.clear();
    // A code past the table has no name to draw.
    if (area_id == IDC_TERRAIN_AREA) {
        const nes::terrain_ext_names_t names(t_.rom);
        // A negative code, meaning nothing is picked, also draws no name.
        if (code >= 0 && static_cast<std::size_t>(code) < names.field_count())
            glyphs = nes::talk_text_glyphs(names.get(static_cast<std::uint8_t>(code)), t_.talk_font);
    } else {
        const nes::weapon_ext_names_t names(t_.rom);
        if (code >= 0 && static_cast<std::size_t>(code) < names.field_count())
            glyphs = nes::talk_text_glyphs(names.get(static_cast<std::uint8_t>(code)), t_.talk_font);
    }
    // The area is repainted even when emptied, so an old name disappears.
    item(area_id)->update();
}

// ---------------------------------------------------------------- names

void CHeroInfoDlg::OnEnChangeBattleName() {
    // A dry run: nothing is encoded for real before Apply.
    const std::string typed = item<QLineEdit>(IDC_BATTLE_NAME)->text().toStdString();
    const nes::battle_name_result_t result = nes::preview_battle_name(typed, t_.codec, t_.battle_font);
    // A typed name that fails the preview leaves the previous glyphs on screen.
    if (!result.ok) return;
    std::vector<nes::glyph_t> glyphs;
    for (unsigned k = 0; k < 3; ++k) {
        // The pairs are read from the end: k = 0 takes bytes 4 and 5, k = 1 bytes 2 and 3, and k =
        // 2 bytes 0 and 1.
        const std::uint8_t table = result.bytes[4 - 2 * k];
        const std::uint8_t code = result.bytes[5 - 2 * k];
        // A character that would get a new code has no glyph of its own yet.
        nes::battle_name_t alone{};
        // The pair alone is placed at bytes 4 and 5 and decoded; an empty decode means the code
        // has no character yet.
        alone[4] = table;
        alone[5] = code;
        // A table byte of 0 or an unknown code draws as a blank glyph.
        glyphs.push_back(table != 0 && !t_.codec.decode_battle_name(alone).empty()
                             ? t_.battle_font.get_battle_glyph(table, code)
                             : nes::glyph_t{});
    }
    battle_glyphs_ = std::move(glyphs);
    item(IDC_BATTLE_NAME_AREA)->update();
}

// ---------------------------------------------------------------- colours

framework::four_colors CHeroInfoDlg::sprite_colors() const { return colors_of(sprite_color_ids, *this); }
framework::four_colors CHeroInfoDlg::portrait_colors() const { return colors_of(portrait_color_ids, *this); }

void CHeroInfoDlg::OnCbnSelchangePalette() {
    // A new palette key resets all four sprite colour buttons to that stored palette, replacing
    // any colours picked by hand.
    const auto indices = framework::unpack_indices(t_.palettes.get_sprite_palette(combo(IDC_PALETTE)->code()));
    for (std::size_t i = 0; i < 4; ++i) color_button(sprite_color_ids[i])->set_index(indices[i]);
    redraw_frames();
}

// ---------------------------------------------------------------- battle model

void CHeroInfoDlg::fill_attack_list(bool special) {
    auto* attack = combo(IDC_ATTACK);
    attack->remove_all();
    if (special)
        attack->fill(0, last_special_attack, [](int code) {
            const auto it = nes::plot_animation_names.find(static_cast<std::uint8_t>(code));
            return it == nes::plot_animation_names.end() ? QString() : q(it->second);
        });
    else
        attack->fill_codes(first_model_number, last_offered_model);
    for (int id : {IDC_LAYOUT1, IDC_LAYOUT2}) {
        combo(id)->remove_all();
        // Layouts are offered only for models, and both layout combos are disabled for special
        // attacks.
        if (!special)
            nes::hero_model_table_t::for_each_layout([this, id](std::uint8_t key) { combo(id)->add_code(key); });
        enable(id, !special);
    }
    // A switch to special attacks also calls drop_models.
    if (special) drop_models();
}

void CHeroInfoDlg::show_attack(int number, bool first_when_missing) {
    auto* attack = combo(IDC_ATTACK);
    if (first_when_missing) {
        // When the code is not in the list, the first entry is picked instead.
        if (!attack->select_code(number)) attack->setCurrentIndex(0);
    } else {
        attack->show_value(number);
    }
    // Models are read only when a model, not a special attack, is chosen, using the combo's
    // current code.
    if (!item<QCheckBox>(IDC_SPECIAL_ATTACK)->isChecked()) read_models(attack->code());
}

void CHeroInfoDlg::OnBnClickedSpecialAttack() {
    const bool special = item<QCheckBox>(IDC_SPECIAL_ATTACK)->isChecked();
    fill_attack_list(special);
    // The user changed the list: the image's byte, or else the list's first.
    show_attack(hero_.attack_ref.get(), true);
}

void CHeroInfoDlg::OnCbnSelchangeAttack() {
    // A special-attack pick changes no preview.
    if (!item<QCheckBox>(IDC_SPECIAL_ATTACK)->isChecked()) read_models(combo(IDC_ATTACK)->code());
}

// ---------------------------------------------------------------- portrait

std::optional<nes::portrait_strips_t> CHeroInfoDlg::typed_strips() const {
    nes::portrait_strips_t strips{};
    for (std::size_t i = 0; i < strip_ids.size(); ++i) {
        const auto value = framework::parse_integer(item<QLineEdit>(strip_ids[i])->text());
        // One strip edit that fails to parse or lies outside 0-255 (e.g. 256) makes the whole
        // result empty.
        if (!value || *value < 0 || *value > 0xFF) return std::nullopt;
        strips[i] = static_cast<std::uint8_t>(*value);
    }
    return strips;
}

nes::portrait_strips_t CHeroInfoDlg::shown_banks() const {
    // Starting from the record's banks means that a combo with nothing picked keeps the record's
    // bank.
    nes::portrait_strips_t banks = hero_.banks;
    for (std::size_t i = 0; i < bank_ids.size(); ++i) {
        const int bank = combo(bank_ids[i])->code();
        if (bank >= 0) banks[i] = static_cast<std::uint8_t>(bank);
    }
    return banks;
}

void CHeroInfoDlg::render_portrait() {
    // Only numbers that parse are rendered; the range message waits for Apply.
    const auto strips = typed_strips();
    if (!strips) return;
    portrait_ = t_.portraits.render(*strips, shown_banks());
    // A fresh render replaces any imported picture and clears the flag.
    portrait_imported_ = false;
    item(IDC_PORTRAIT_AREA)->update();
}

void CHeroInfoDlg::OnStripChanged() { render_portrait(); }

void CHeroInfoDlg::OnBankPicked(std::size_t strip) {
    // All six strips share the bank the user picks.
    const int bank = combo(bank_ids[strip])->code();
    if (bank < 0) return;
    // Every bank combo is set to the picked bank, and then the portrait is rendered.
    for (int id : bank_ids) combo(id)->select_code(bank);
    render_portrait();
}

bool CHeroInfoDlg::portrait_replaceable() const {
    // Only a portrait of its own may be replaced: six consecutive strips the
    // store holds, still the ones the dialog shows, so that Apply writes the
    // very strips that were checked.
    for (std::size_t i = 0; i < hero_.strips.size(); ++i) {
        // The strips must run consecutively, e.g. 0x20 to 0x25; since uint8_t promotes to int,
        // 0xFF followed by 0x00 fails (0xFF + 1 is 256).
        if (i > 0 && hero_.strips[i] != hero_.strips[i - 1] + 1) return false;
        // Each strip is checked in its own bank.
        if (!t_.portraits.holds(hero_.banks[i], hero_.strips[i])) return false;
    }
    const auto strips = typed_strips();
    // An edited strip or bank that has not been applied blocks the import, because the typed
    // values must equal the record's.
    return strips && *strips == hero_.strips && shown_banks() == hero_.banks;
}

void CHeroInfoDlg::OnBnClickedPortraitImport() {
    if (!portrait_replaceable()) {
        framework::ui().message(this, QString::fromUtf8(not_own_portrait));
        return;
    }
    nes::picture_t picture;
    constexpr auto side = static_cast<std::uint8_t>(nes::portrait_table_t::side);
    // The picture must be side x side; if it is not loaded, nothing changes.
    if (!framework::import_picture_or_tell(this, picture, side, side)) return;
    // Pixels are matched to the current portrait colours, so the colours picked decide which value
    // each pixel gets.
    portrait_ = nes::quantize_picture(picture, portrait_colors(), side, side);
    portrait_imported_ = true;
    item(IDC_PORTRAIT_AREA)->update();
}

void CHeroInfoDlg::OnBnClickedPortraitExport() {
    constexpr int side = nes::portrait_table_t::side;
    nes::picture_t picture(side, side);
    // The portrait is written at one pixel per value in the current portrait colours.
    framework::put_values(picture, portrait_, side, 0, 0, portrait_colors());
    if (!framework::export_picture(picture)) framework::ui().message(this, QString::fromUtf8(export_failed));
}


void CHeroInfoDlg::paint_portrait_area(QPainter& p) {
    // The area is cleared to black, then the values are drawn at scale 1.
    p.fillRect(p.window(), Qt::black);
    framework::paint_values(p, portrait_, nes::portrait_table_t::side, 0, 0, 1, portrait_colors());
}
