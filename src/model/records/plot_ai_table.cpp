/*
 * Reads the enemy stratagem AI data: a random value, the 48 thresholds of twelve levels, four
 * option categories, and sixteen success-rate bytes. `save` writes all of it back unconditionally.
 */
#include "records/plot_ai_table.h"

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

plot_ai_table_t::plot_ai_table_t(rom_t& image) : rom(&image) {
    // Every region is checked before anything is read, so a short image throws with nothing read.
    rom->require(random_at, 1, "stratagem AI");
    rom->require(levels_base, levels.size(), "stratagem AI");
    rom->require(categories_base, option_categories.size(), "stratagem AI");
    rom->require(rates_base, success_rates.size(), "stratagem success rates");
    random_value = rom->byte(random_at);
    read_into(*rom, levels_base, levels);
    read_into(*rom, categories_base, option_categories);
    read_into(*rom, rates_base, success_rates);
}

void plot_ai_table_t::save() {
    // All sixteen rate bytes are rewritten, the two shared with the always-success flags of
    // stratagems 53 and 54 included, so whichever save runs later decides those two bytes.
    rom->set_byte(random_at, random_value);
    rom->write(levels_base, levels);
    rom->write(categories_base, option_categories);
    rom->write(rates_base, success_rates);
}

std::unique_ptr<plot_ai_table_t> make_plot_ai_table(rom_t& image) { return std::make_unique<plot_ai_table_t>(image); }

} // namespace nes
