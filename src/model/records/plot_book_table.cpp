/*
 * Reads the stratagem books from three parallel tables (stratagem, mode and range bytes for each
 * book) and writes every book back into the same three tables.
 */
#include "records/plot_book_table.h"

#include "core/rom.h"

namespace nes {

plot_book_table_t::plot_book_table_t(rom_t& image) : rom(&image) {
    // One span check covers all three tables, from plot_base through the last range byte.
    rom->require(plot_base, range_base + book_count - plot_base, "stratagem books");
    for (std::size_t i = 0; i < book_count; ++i)
        books[i] = {rom->byte(plot_base + i), rom->byte(mode_base + i), rom->byte(range_base + i)};
}

void plot_book_table_t::save() {
    for (std::size_t i = 0; i < book_count; ++i) {
        rom->set_byte(plot_base + i, books[i].plot);
        rom->set_byte(mode_base + i, books[i].mode);
        rom->set_byte(range_base + i, books[i].range);
    }
}

} // namespace nes
