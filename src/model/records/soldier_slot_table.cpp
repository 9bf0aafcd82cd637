/*
 * Reads the six troop-gauge steps from six parallel byte tables and writes them back in place.
 * save checks the region again first, so a short image throws before any write.
 */
#include "records/soldier_slot_table.h"

#include "core/rom.h"

namespace nes {

soldier_slot_table_t::soldier_slot_table_t(rom_t& image) : rom_(&image) {
    image.require(our_color_at, region_size, "troop gauge");
    for (std::size_t i = 0; i < steps_count; ++i) {
        step_t& s = steps[i];
        s.our_color = image.byte(our_color_at + i);
        s.enemy_color = image.byte(enemy_color_at + i);
        // The low and high length bytes sit six apart.
        s.length = image.split_word(length_low_at + i, length_high_at + i);
        // Thresholds exist only for steps 1-5, so step i reads table slot i - 1 and step 0 keeps
        // 0.
        if (i > 0) s.threshold = image.split_word(threshold_low_at + i - 1, threshold_high_at + i - 1);
    }
}

void soldier_slot_table_t::save() const {
    rom_->require(our_color_at, region_size, "troop gauge");
    for (std::size_t i = 0; i < steps_count; ++i) {
        const step_t& s = steps[i];
        rom_->set_byte(our_color_at + i, s.our_color);
        rom_->set_byte(enemy_color_at + i, s.enemy_color);
        rom_->set_split_word(length_low_at + i, length_high_at + i, s.length);
        if (i > 0) rom_->set_split_word(threshold_low_at + i - 1, threshold_high_at + i - 1, s.threshold);
    }
}

std::unique_ptr<soldier_slot_table_t> make_soldier_slot_table(rom_t& image) {
    return std::make_unique<soldier_slot_table_t>(image);
}

} // namespace nes
