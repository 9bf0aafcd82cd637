#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "framework/dialog.h"
#include "story/plot_fight.h"
#include "story/plot_fight_form.h"

namespace nes {
class glyph_font_t;
class hero_t;
class map_layouts_t;
class palette_store_t;
class plot_fight_talks_t;
class plot_t;
class rom_t;
class talk_texts_t;
class text_codec_t;
} // namespace nes

// One story battle: the generals in its five enemy slots with their battle
// values, its multiplier, terrain, place, talks, preset formation and its
// membership in the per-battle lists. The general records are changed in
// place; the caller saves the general table after OK when
// `changed_generals` says so.
class CPlotFight : public framework::dialog {
public:
    enum : int {
        IDD = 144,
        IDC_RATE = 1048,
        IDC_RATE_SPIN = 1049,
        IDC_TERRAIN = 1050,
        IDC_COORD = 1125,
        IDC_PICK = 1053,
        IDC_BEFORE_TALKER = 1074,
        IDC_BEFORE_GROUP = 1076,
        IDC_BEFORE_INDEX = 1677,
        IDC_BEFORE_FLAG1 = 1072,
        IDC_BEFORE_FLAG0 = 1073,
        IDC_BEFORE_EDIT = 1069,
        IDC_BEFORE_TEXT = 1060,
        IDC_AFTER_TALKER = 1075,
        IDC_AFTER_GROUP = 1678,
        IDC_AFTER_INDEX = 1679,
        IDC_AFTER_FLAG1 = 1080,
        IDC_AFTER_FLAG0 = 1081,
        IDC_AFTER_EDIT = 1070,
        IDC_AFTER_TEXT = 1061,
        IDC_FORMATION = 1087,
        IDC_AUTO = 1088,
        IDC_AUTO_OURS = 1092,
        IDC_AUTO_ENEMY = 1093,
        IDC_AUTO_POWER = 1098,
        IDC_AUTO_PALETTE = 1089,
        IDC_AUTO_ANIMATION = 1090,
        IDC_AUTO_SOUND = 1091,
        IDC_SPECIAL_INVALID = 1095,
        IDC_ONLY_RECOVERY = 1094,
        IDC_MUSIC = 1100,
        IDC_SURPRISE_OURS = 1096,
        IDC_SURPRISE_ENEMY = 1097,
        IDC_DEATH = 1107,
    };

    // The controls of one enemy slot.
    struct slot_ids_t {
        int general, attack, attack_spin, defence, defence_spin, troops, plot, strategy, drop, state, behead, capture;
    };
    static constexpr std::array<slot_ids_t, 5> slot_ids = {{
        {1008, 1003, 1017, 1004, 1018, 1013, 1014, 1005, 1015, 1041, 1084, 1085},
        {1009, 1006, 1019, 1007, 1020, 1016, 1021, 1022, 1023, 1044, 1086, 1099},
        {1010, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1031, 1045, 1101, 1102},
        {1011, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1047, 1103, 1104},
        {1012, 1540, 1542, 1042, 1043, 1040, 1123, 1046, 1124, 1062, 1105, 1106},
    }};

    // Whether the general table, and the sprite models behind it, would
    // still fit once saved.
    using records_fit_check = std::function<bool()>;
    // The map layouts, built by the first call: only picking the place on
    // the map reads them, and building every layout would hold up the
    // dialog's first opening.
    using layouts_source = std::function<nes::map_layouts_t&()>;

    CPlotFight(nes::rom_t& image, nes::text_codec_t& codec, nes::glyph_font_t& talk_font, nes::talk_texts_t& talks,
               const nes::plot_fight_t& fight, std::map<std::uint8_t, nes::hero_t>& heroes,
               const std::vector<nes::plot_t>& plots, nes::palette_store_t& palettes, layouts_source layouts,
               records_fit_check records_fit, QWidget* parent = nullptr);
    ~CPlotFight() override;

    bool OnInitDialog() override;
    void OnOK() override { OnBnClickedApply(); }

    void OnBnClickedApply();
    void OnCbnSelchangeSlot(std::size_t slot);
    void OnDeltaposAttackRate(int delta);
    void PickCoordinate();
    void OnBnClickedAuto();
    // The preview of one talk after its group or index was chosen, or after
    // it was edited.
    void RefreshTalk(bool before);
    void OnBnClickedEditTalk(bool before);

    // True once OK changed a general record.
    bool changed_generals() const { return changed_generals_; }

private:
    void build_layout();
    void show_slot_values(std::size_t slot, std::uint8_t general);
    void show_slot_fate(std::size_t slot, std::uint8_t general);
    // Reads every number and list of the controls; nullopt after a number
    // field refused its text.
    std::optional<nes::plot_fight_form_t> read_form();
    QString hero_name(std::uint8_t g) const;
    void fill_talks();
    // Puts the flags, groups and indexes the controls show into the battle's
    // talk references.
    void store_talk_refs();

    nes::rom_t& rom_;
    nes::text_codec_t& codec_;
    nes::glyph_font_t& talk_font_;
    nes::talk_texts_t& talks_;
    std::unique_ptr<nes::plot_fight_talks_t> fight_talks_;
    nes::plot_fight_t fight_;
    std::map<std::uint8_t, nes::hero_t>& heroes_;
    const std::vector<nes::plot_t>& plots_;
    nes::palette_store_t& palettes_;
    layouts_source layouts_;
    records_fit_check records_fit_;

    // What the slot's fate controls show for each general, as read when the
    // dialog opened.
    std::map<std::uint8_t, std::uint8_t> post_battle_;
    std::map<std::uint8_t, std::uint8_t> behead_;
    std::map<std::uint8_t, std::uint8_t> capture_;
    double rate_ = 0;
    bool changed_generals_ = false;
};
