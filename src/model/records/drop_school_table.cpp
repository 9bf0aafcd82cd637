/*
 * Reads and writes the 32 six-item drop schools as one block, plus free helpers for the six
 * drop-rate thresholds.
 */
#include "records/drop_school_table.h"

#include <algorithm>

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

void drop_school_table_t::require() const {
    rom->require(schools_at, school_count * items_per_school, "drop schools");
}

drop_school_table_t::drop_school_table_t(rom_t& image) : rom(&image) {
    require();
    schools.resize(school_count);
    // School i starts at 0x534D0 + 6i; school 3 is at 0x534E2.
    for (std::size_t i = 0; i < school_count; ++i) read_into(*rom, schools_at + i * items_per_school, schools[i]);
}

void drop_school_table_t::save() {
    require();
    // Writes each school back at the same place. schools must still hold 32 entries.
    for (std::size_t i = 0; i < school_count; ++i) rom->write(schools_at + i * items_per_school, schools[i]);
}

std::array<std::uint8_t, 6> read_drop_rates(const rom_t& image) {
    std::array<std::uint8_t, 6> rates{};
    // read_into fills all six bytes from drop_rates_at.
    read_into(image, drop_rates_at, rates);
    return rates;
}

void write_drop_rates(rom_t& image, const std::array<std::uint8_t, 6>& rates) { image.write(drop_rates_at, rates); }

} // namespace nes
