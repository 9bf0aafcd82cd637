/*
 * Declares a dialog over one inn rate table, held by value, with three control ids and a private
 * handler for a change in the rate list.
 */
#pragma once
#include "framework/dialog.h"
#include "records/hotel_table.h"

namespace nes {
class rom_t;
}

// The inn price rate of every map.
class HotelDlg : public framework::dialog {
public:
    static constexpr int template_number = 332;
    enum : int { IDC_MAPS = 1002, IDC_RATE = 1008, IDC_APPLY = 1053 };

    explicit HotelDlg(nes::rom_t& image, QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnCbnSelchangeRate();

    nes::hotel_table_t hotels_;
};
