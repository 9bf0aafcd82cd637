#pragma once
#include <memory>

#include "records/experience_table.h"
#include "records/soldier_value_dlg.h"

namespace nes {
class rom_t;
}

// The experience needed for levels 2 to 108.
class ExprienceDlg : public SoldierValueDlg {
public:
    // Reads the table; throws nes::image_error, before anything is shown,
    // when the image is too short for it.
    explicit ExprienceDlg(nes::rom_t& image, QWidget* parent = nullptr);

private:
    std::unique_ptr<nes::experience_table_t> table_;
};
