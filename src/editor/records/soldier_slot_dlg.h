#pragma once
#include <memory>

#include "framework/dialog.h"
#include "records/soldier_slot_table.h"

class QPainter;

namespace nes {
class rom_t;
}

// The six steps of the troop gauge with a preview of both sides' bars.
// Every change goes into the table at once; OK writes it into the image.
class SoldierSlotDlg : public framework::dialog {
public:
    static constexpr int template_number = 347;
    static constexpr int preview_id = 1092;

    // Per step: our colour, the enemy's colour, threshold box, length box.
    struct step_ids {
        int our_color;
        int enemy_color;
        int threshold;
        int length;
    };
    static const step_ids ids[nes::soldier_slot_table_t::steps_count];

    // Reads the table; throws nes::image_error, before anything is shown,
    // when the image is too short for it.
    explicit SoldierSlotDlg(nes::rom_t& image, QWidget* parent = nullptr);

    void DoDataExchange(framework::data_exchange& dx) override;
    void OnOK() override;

    const nes::soldier_slot_table_t& table() const { return *table_; }

private:
    void OnValueChanged(std::size_t step, int box);
    void OnPaint(QPainter& p);

    std::unique_ptr<nes::soldier_slot_table_t> table_;
};
