#pragma once
#include <memory>

#include "records/fixed_soldier_table.h"
#include "records/soldier_value_dlg.h"

namespace nes {
class rom_t;
}

// The 128 fixed troop strengths (16-bit, or 24-bit on a Vexal edition).
class SoldierFixedDlg : public SoldierValueDlg {
public:
    // Reads the table; throws nes::image_error, before anything is shown,
    // when the image is too short for it.
    explicit SoldierFixedDlg(nes::rom_t& image, QWidget* parent = nullptr);

private:
    std::unique_ptr<nes::fixed_soldier_table_t> table_;
};
