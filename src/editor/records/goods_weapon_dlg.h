#pragma once
#include <cstdint>
#include <map>

#include "framework/dialog.h"
#include "records/attack_count_table.h"
#include "records/goods.h"
#include "records/goods_attr_table.h"
#include "records/plot_table.h"

namespace nes {
class rom_t;
class text_codec_t;
}

// The extended edition's weapon settings: how often each weapon and each
// weapon kind attacks, and the extra attributes of the items that carry them.
class GoodsWeaponDlg : public framework::dialog {
public:
    static constexpr int template_number = 373;
    enum : int {
        IDC_WEAPON = 1008,
        IDC_WEAPON_PHYSICAL = 1003,
        IDC_WEAPON_PLOT = 1004,
        IDC_KIND = 1009,
        IDC_KIND_PHYSICAL = 1005,
        IDC_KIND_PLOT = 1006,
        IDC_ATTR_ITEM = 1010,
        IDC_FORCE = 1007,
        IDC_WISDOM = 1011,
        IDC_SPEED = 1013,
        IDC_DEFENCE = 1012,
        IDC_ATTACK = 1014,
    };
    // The attribute edits, by attribute byte 0-4.
    static constexpr int attr_ids[] = {IDC_FORCE, IDC_WISDOM, IDC_SPEED, IDC_DEFENCE, IDC_ATTACK};
    // Items of this kind carry extra attributes.
    static constexpr std::uint8_t attr_kind = 0x88;

    GoodsWeaponDlg(nes::rom_t& image, const nes::text_codec_t& codec,
                   const std::map<std::uint8_t, nes::goods_t>& goods, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void show_weapon();
    void show_kind();
    void show_attrs();
    void OnEnChangeWeapon();
    void OnEnChangeKind();
    void OnEnChangeAttrs();
    void set_text(int id, std::uint8_t value);
    void take_byte(int id, std::uint8_t& value) const;

    nes::rom_t& rom_;
    const nes::text_codec_t& codec_;
    const std::map<std::uint8_t, nes::goods_t>& goods_;
    nes::plot_table_t plots_;
    nes::attack_count_table_t counts_;
    nes::goods_attr_table_t attrs_;
};
