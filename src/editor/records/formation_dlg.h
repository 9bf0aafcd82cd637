#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "framework/dialog.h"
#include "framework/record_name.h"
#include "records/formation_table.h"
#include "text/char_code.h"

namespace nes {
class glyph_font_t;
class plot_t;
class rom_t;
class text_codec_t;
} // namespace nes

// Edits one formation (stratagems 21-30): the five positions with their
// initial and attack positions, speeds, attack multipliers and defence rates,
// the stratagem's name, level and SP, and on a Vexal edition its two attack
// counts. OK checks everything first, then writes the formation bytes into
// the image, the record and the counts; what the user did not touch keeps
// its bytes. The caller saves the stratagem table.
class FormationDlg : public framework::dialog {
public:
    static constexpr int template_number = 160;
    static constexpr int members = nes::formation_table_t::members;
    enum : int {
        IDC_NAME = 1032,
        IDC_LEVEL = 1008,
        IDC_SP = 1034,
        IDC_PHYSICAL = 1035,
        IDC_PHYSICAL_SPIN = 1033,
        IDC_STRATAGEM = 1036,
        IDC_STRATAGEM_SPIN = 1047,
    };
    static constexpr std::array<int, members> initial_ids{1059, 1060, 1061, 1062, 1063};
    static constexpr std::array<int, members> attack_ids{1064, 1065, 1066, 1067, 1068};
    static constexpr std::array<int, members> speed_ids{1003, 1004, 1005, 1006, 1007};
    static constexpr std::array<int, members> speed_spins{1017, 1018, 1019, 1020, 1021};
    static constexpr std::array<int, members> multiplier_ids{1037, 1039, 1041, 1043, 1045};
    static constexpr std::array<int, members> multiplier_spins{1022, 1024, 1026, 1028, 1030};
    static constexpr std::array<int, members> defence_ids{1038, 1540, 1042, 1044, 1046};
    static constexpr std::array<int, members> defence_spins{1023, 1025, 1027, 1029, 1031};

    // The physical and stratagem attack counts of the formation.
    using attack_counts_t = std::pair<std::uint8_t, std::uint8_t>;
    // Whether the stratagem table can still be saved with this record
    // renamed, and if not, why.
    using name_fit_check = framework::record_name::room_check;

    // `counts` is null unless the image is a Vexal edition; OK stores the
    // edited counts into it. Throws nes::image_error, before anything is
    // shown, when the image is too short for the formation tables.
    FormationDlg(nes::rom_t& image, attack_counts_t* counts, nes::text_codec_t& codec, nes::glyph_font_t& talk_font,
                 int number, nes::plot_t& record, name_fit_check names_fit, QWidget* parent = nullptr);

    bool drew_glyphs() const { return name_.drew_glyphs(); }

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    void OnDeltaposSpeed(int j, int delta);
    void OnDeltaposRate(int id, int delta);
    void write_formation();

    nes::formation_table_t table_;
    attack_counts_t* counts_;
    int f_;
    nes::plot_t& record_;
    framework::record_name name_;
    bool filling_ = false;
    std::array<bool, members> initial_moved_{}, attack_moved_{};
    // What the controls exchange, and what they showed when the dialog opened.
    std::array<int, members> speeds_{}, shown_speeds_{};
    std::array<double, members> multipliers_{}, shown_multipliers_{};
    std::array<double, members> defences_{}, shown_defences_{};
    std::uint8_t level_ = 0, our_sp_ = 0;
    std::uint8_t physical_ = 0, stratagem_ = 0;
};
