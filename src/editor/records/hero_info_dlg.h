#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/dialog.h"
#include "framework/name_preview.h"
#include "framework/paint_tiles.h"
#include "records/hero_frame_edits.h"
#include "records/hero_model_table.h"
#include "records/portrait_table.h"
#include "world/figure_table.h"
#include "world/sprite_frames.h"

class QPainter;

namespace nes {
class attack_count_table_t;
class glyph_font_t;
class hero_skill_lists_t;
class hero_t;
class hero_table_t;
class palette_store_t;
class portrait_table_t;
class rom_t;
class sprite_model_table_t;
class text_codec_t;
} // namespace nes

namespace framework {
class code_combo;
class nes_color_button;
} // namespace framework

// Edits one general: values, names, portrait, walking sprite, battle model,
// death figure, colours, state, critical-hit membership and, on the extended
// edition, attack counts, list memberships and skills. Until Apply nothing
// reaches the record, the tile stores or the image: imports and previews
// change only the dialog's working state.
class CHeroInfoDlg : public framework::dialog {
public:
    static constexpr int IDD = 133;
    enum : int {
        IDC_NAME = 1003,
        IDC_FORCE = 1004,
        IDC_INTELLIGENCE = 1005,
        IDC_SPEED = 1006,
        IDC_STRIP1 = 1007,
        IDC_TERRAIN = 1008,
        IDC_WEAPON = 1009,
        IDC_MODEL_AREA = 1010,
        IDC_ATTACK = 1011,
        IDC_FIGURE_AREA = 1012,
        IDC_DEATH = 1013,
        IDC_CHAPTER = 1014,
        IDC_SPRITE = 1015,
        IDC_PALETTE = 1016,
        IDC_FORCE_SPIN = 1017,
        IDC_BATTLE_NAME = 1018,
        IDC_INTELLIGENCE_SPIN = 1019,
        IDC_SPEED_SPIN = 1020,
        IDC_ADVISER = 1021,
        IDC_FIRST_SKILL = 1022,
        IDC_SPRITE_AREA = 1033,
        IDC_CRITICAL = 1035,
        IDC_PHYSICAL = 1037,
        IDC_PHYSICAL_SPIN = 1038,
        IDC_LAYOUT1 = 1039,
        IDC_TROOP_SCHOOL = 1042,
        IDC_CHAPTER_SPIN = 1044,
        IDC_EXT_LIST2 = 1046,
        IDC_STRATAGEM = 1047,
        IDC_STRATAGEM_SPIN = 1048,
        IDC_FIGURE_KIND = 1051,
        IDC_APPLY = 1053,
        IDC_PORTRAIT_IMPORT = 1054,
        IDC_PORTRAIT_EXPORT = 1055,
        IDC_FRAME_EXPORT = 1058,
        IDC_FRAME_IMPORT = 1059,
        IDC_LAYOUT2 = 1060,
        IDC_SPECIAL_ATTACK = 1084,
        IDC_PORTRAIT_AREA = 1091,
        IDC_NAME_AREA = 1116,
        IDC_BATTLE_NAME_AREA = 1117,
        IDC_TERRAIN_AREA = 1120,
        IDC_WEAPON_AREA = 1121,
        IDC_EXT_LIST1 = 1541,
        IDC_EXT_LIST3 = 1543,
        IDC_STATE = 1680,
    };
    static constexpr std::array<int, 13> skill_ids = {1022, 1023, 1024, 1025, 1026, 1027, 1028,
                                                      1029, 1030, 1031, 1032, 1034, 1036};
    static constexpr std::array<int, 6> strip_ids = {1007, 1061, 1062, 1063, 1064, 1065};
    static constexpr std::array<int, 6> bank_ids = {1074, 1075, 1076, 1677, 1678, 1679};
    static constexpr std::array<int, 6> frame_ids = {1040, 1049, 1050, 1052, 1056, 1057};
    static constexpr std::array<int, 4> sprite_color_ids = {1094, 1095, 1096, 1097};
    static constexpr std::array<int, 4> portrait_color_ids = {1098, 1099, 1100, 1101};
    static constexpr std::array<int, 3> ext_list_ids = {IDC_EXT_LIST1, IDC_EXT_LIST2, IDC_EXT_LIST3};

    // The selected frame: 0-5 a walking-sprite frame, 6-7 a battle-model
    // frame, 8 the death figure.
    static constexpr int first_model_frame = 6;
    static constexpr int figure_frame = 8;

    // What the dialog works on; it owns none of them. The sprite models are
    // there for Apply's room check: they move up behind grown records.
    struct tables_t {
        nes::rom_t& rom;
        nes::hero_table_t& heroes;
        nes::attack_count_table_t& attack_counts;
        nes::text_codec_t& codec;
        nes::hero_skill_lists_t& skill_lists;
        nes::portrait_table_t& portraits;
        const nes::sprite_frames_t& reader;
        nes::sprite_tiles_t& sprite_tiles;
        const nes::figure_table_t& figures;
        nes::figure_tiles_t& figure_tiles;
        nes::hero_model_table_t& battle_models;
        nes::palette_store_t& palettes;
        nes::glyph_font_t& talk_font;
        nes::glyph_font_t& battle_font;
        const nes::sprite_model_table_t& sprite_models;
    };

    CHeroInfoDlg(const tables_t& tables, std::uint8_t number, QWidget* parent = nullptr);
    ~CHeroInfoDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnLButtonDown(int area_id, QPoint pos);
    // Checks every refusal first and writes nothing when one refuses; then
    // writes the general back and ends the dialog with OK.
    void OnBnClickedApply();

    // ---- the working state, for tests
    int selected_frame() const { return selected_; }
    const std::vector<std::uint8_t>& portrait() const { return portrait_; }
    bool portrait_imported() const { return portrait_imported_; }
    const nes::sprite_frames6_t& sprite_frames() const { return frames_; }
    const nes::sprite_descriptor_t& descriptor() const { return descriptor_; }
    const std::array<nes::hero_model_cells_t, 2>& model_frames() const { return model_frames_; }
    const std::array<std::optional<nes::hero_model_t>, 2>& shown_models() const { return shown_models_; }
    const nes::figure_entry_t& figure() const { return figure_; }
    const nes::figure_images_t& figure_tiles() const { return figure_images_; }
    const std::vector<nes::glyph_t>& name_glyphs() const { return name_preview_.glyphs(); }
    const std::vector<nes::glyph_t>& battle_name_glyphs() const { return battle_glyphs_; }
    const std::vector<nes::glyph_t>& terrain_glyphs() const { return terrain_glyphs_; }
    const std::vector<nes::glyph_t>& weapon_glyphs() const { return weapon_glyphs_; }
    framework::nes_color_button* color_button(int id) const;

private:
    void build_layout();
    void connect_handlers();
    QWidget* name_group();
    QWidget* values_group();
    QWidget* portrait_group();
    QWidget* model_group();
    QWidget* skills_group();
    framework::code_combo* combo(int id) const;

    // Where the previews draw inside their areas.
    static constexpr int sprite_pitch = 36;
    static constexpr int model_pitch = 65;
    static constexpr int tile_scale = 2;
    static constexpr int scaled_tile = 8 * tile_scale;
    static constexpr const char* export_failed = "导出图片出错";

    // ---- filling and live updates
    void fill_attack_list(bool special);
    void show_attack(int number, bool first_when_missing);
    // Frames are read again from their stores (dropping what was imported
    // for them) when what they show changes place; they are shown again,
    // imports included, when an import changed their tiles.
    void read_models(int number);
    void drop_models();
    void compose_models();
    void read_descriptor(std::uint8_t number);
    void render_frames();
    void show_sprite_frames();
    void read_figure(int number);
    void show_figure();
    void render_portrait();
    std::optional<nes::portrait_strips_t> typed_strips() const;
    nes::portrait_strips_t shown_banks() const;
    void show_ext_name(int area_id, int code);
    framework::four_colors sprite_colors() const;
    framework::four_colors portrait_colors() const;

    void OnEnChangeBattleName();
    void OnCbnSelchangePalette();
    void OnCbnSelchangeSprite();
    void OnCbnSelchangeFrame();
    void OnBnClickedSpecialAttack();
    void OnCbnSelchangeAttack();
    void OnCbnSelchangeLayout(std::size_t k);
    void OnCbnSelchangeDeath();
    void OnCbnSelchangeFigureKind();
    void OnStripChanged();
    void OnBankPicked(std::size_t strip);
    void OnBnClickedPortraitImport();
    void OnBnClickedPortraitExport();
    void OnBnClickedFrameImport();
    void OnBnClickedFrameExport();
    bool portrait_replaceable() const;
    // Why Apply could not store walking-sprite frame f where the shown
    // descriptor puts it; empty when it can.
    QString frame_refusal(std::size_t f) const;
    // Why nothing imported into the selected frame could be stored; empty
    // when some of it can.
    QString import_refusal() const;

    // ---- apply
    struct names_t;
    std::optional<names_t> encode_names();
    bool records_fit(nes::game_text_t name);
    bool lists_accept();
    bool imported_frames_fit();
    bool user_changed_skill(std::size_t skill) const;
    void write_sprite();
    void write_attack();
    void write_figure();
    void write_extended();

    // ---- drawing
    void paint_sprite_area(QPainter& p);
    void paint_model_area(QPainter& p);
    void paint_figure_area(QPainter& p);
    void paint_portrait_area(QPainter& p);
    void redraw_frames();

    tables_t t_;
    std::uint8_t number_;
    nes::hero_t& hero_;
    bool vexal_;
    framework::name_preview name_preview_;
    // Left as the dialog filled them, the names keep the general's codes.
    QString shown_name_;
    QString shown_battle_name_;
    std::vector<nes::glyph_t> battle_glyphs_;
    std::vector<nes::glyph_t> terrain_glyphs_;
    std::vector<nes::glyph_t> weapon_glyphs_;

    // The numbers the edit boxes exchange.
    std::uint8_t force_ = 0, intelligence_ = 0, speed_ = 0, chapter_ = 0;
    std::uint8_t physical_ = 0, stratagem_ = 0;
    std::array<std::uint8_t, 6> strips_{};

    // What the general showed when the dialog opened.
    std::uint8_t attack_byte_ = 0;
    std::uint8_t state_ = 0;
    bool critical_ = false;
    std::array<bool, 3> ext_member_{};

    int selected_ = 0;
    std::vector<std::uint8_t> portrait_;
    bool portrait_imported_ = false;
    nes::sprite_descriptor_t descriptor_{};
    // What the three frame areas show: the stores with the imported tiles
    // over them.
    hero_frame_edits edits_;
    nes::sprite_frames6_t frames_{};
    std::array<std::optional<nes::hero_model_t>, 2> shown_models_;
    std::array<nes::hero_model_cells_t, 2> model_frames_{};
    int figure_number_ = 0;
    nes::figure_entry_t figure_{};
    nes::figure_images_t figure_images_{};
    bool kind_picked_ = false;
};
