#pragma once

#include "framework/dialog.h"
#include "records/fight_rate_table.h"

namespace nes {
class rom_t;
}

// The experience and money multipliers: five tables, each an entry list
// with an edit box for the chosen entry.
class FightRateDlg : public framework::dialog {
public:
    static constexpr int template_number = 356;
    // The largest v / 256 of a 16-bit value.
    static constexpr double max_fraction = 65535.0 / 256;

    // Reads the tables; throws nes::image_error, before anything is shown,
    // when the image is too short for them.
    explicit FightRateDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void DoDataExchange(framework::data_exchange& dx) override;
    // Checks the five boxes, then saves the table.
    void OnOK() override;

    const nes::fight_rate_table_t& table() const { return table_; }

    // One list and its edit box.
    struct pair_t {
        int list;
        int edit;
        bool fraction;  // value / 256 in a 16-bit entry, else a byte
        int count;
    };

private:
    void exchange(framework::data_exchange& dx, const pair_t& p);
    void OnEnChange(const pair_t& p);
    int chosen(const pair_t& p) const;
    // An entry of the pair's table.
    std::uint16_t& word_entry(const pair_t& p, int index);
    std::uint8_t& byte_entry(const pair_t& p, int index);

    nes::rom_t& rom_;
    nes::fight_rate_table_t table_;
};
