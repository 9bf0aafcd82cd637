#pragma once
#include <cstdint>

#include "framework/dialog.h"
#include "story/location_triple.h"
#include "world/place_rows.h"

namespace nes {
class hero_table_t;
}

// The party's starting state: general, money, level, SP and the three
// starting places. It patches the image bytes itself on "应用".
class InitStatusDlg : public framework::dialog {
public:
    static constexpr int template_number = 268;

    static constexpr std::size_t general_at = 0x45A94;
    // The operand of the LDA # that loads the starting level; the two STA
    // behind it are game code and are not written.
    static constexpr std::size_t level_at = 0x45AA4;
    static constexpr std::size_t money_at = 0x45AAC;
    static constexpr std::size_t sp_at = 0x45AB1;
    static constexpr nes::location_layout_t start_at{0x45CBF, 0x45CC0, 0x45CC2};

    // Throws nes::image_error, before anything is shown, when the image is
    // too short for the starting state.
    InitStatusDlg(const map_models_t& map, const nes::hero_table_t& heroes, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

private:
    void PickPlace(place_rows::place_t which);

    map_models_t map_;
    const nes::hero_table_t& heroes_;
    place_rows places_;
    nes::location_triple_t start_;
    std::uint8_t money_;
    std::uint8_t level_;
    std::uint8_t sp_;
};
