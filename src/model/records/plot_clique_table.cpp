/*
 * Reads the enemy stratagem schools as six-byte rows from one table and writes each row back where
 * it came from. The class takes all 33 schools and read_plot_cliques takes the first 32, both
 * through one helper.
 */
#include "records/plot_clique_table.h"

#include "core/rom.h"

namespace nes {
namespace {

std::vector<plot_clique_t> read_schools(const rom_t& image, std::size_t count) {
    // Requires all 6 × count bytes first, so a short image throws before any row is read.
    image.require(plot_clique_table_t::base, 6 * count, "enemy stratagem schools");
    std::vector<plot_clique_t> schools(count);
    for (std::size_t k = 0; k < count; ++k)
        for (std::size_t i = 0; i < 6; ++i) schools[k][i] = image.byte(plot_clique_table_t::base + 6 * k + i);
    return schools;
}

} // namespace

plot_clique_table_t::plot_clique_table_t(rom_t& image) : rom(&image), schools(read_schools(image, count)) {}

void plot_clique_table_t::save() {
    for (std::size_t k = 0; k < schools.size(); ++k) rom->write(base + 6 * k, schools[k]);
}

std::unique_ptr<plot_clique_table_t> make_plot_clique_table(rom_t& image) {
    return std::make_unique<plot_clique_table_t>(image);
}

std::vector<plot_clique_t> read_plot_cliques(const rom_t& image) { return read_schools(image, 32); }

} // namespace nes
