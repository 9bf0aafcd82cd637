/*
 * Finds each school's stratagem list through a split pointer, reads all ten lists when built, and
 * writes them back on save to the offsets the pointers give at that time.
 */
#include "records/adviser_plot_table.h"

#include "core/rom.h"

namespace nes {

adviser_plot_table_t::adviser_plot_table_t(rom_t& image) : rom(&image) {
    rom->require(pointer_low, last_school, "adviser stratagem pointers");
    rom->require(pointer_high, last_school, "adviser stratagem pointers");
    // Every list is checked before any is read, so a bad pointer throws with nothing read.
    for (int s = first_school; s <= last_school; ++s) rom->require(list_offset(s), list_size, "adviser stratagems");
    for (int s = first_school; s <= last_school; ++s) lists[s] = rom->read(list_offset(s), list_size);
}

std::size_t adviser_plot_table_t::list_offset(int school) const {
    const auto i = static_cast<std::size_t>(school - 1);
    // School 3 reads its low byte at 0x52AFF and its high byte at 0x52B09; a word of 0x0120 puts
    // its list at 0x48130.
    return list_base + rom->split_word(pointer_low + i, pointer_high + i);
}

void adviser_plot_table_t::save() {
    for (auto& [s, list] : lists) {
        // Keys an editor added outside 1-10 are skipped.
        if (s < first_school || s > last_school) continue;
        // resize changes the stored list itself, so afterwards the map holds exactly the 52 bytes
        // written.
        list.resize(list_size, 0x00);
        rom->write(list_offset(s), list);
    }
}

std::unique_ptr<adviser_plot_table_t> make_adviser_plot_table(rom_t& image) {
    return std::make_unique<adviser_plot_table_t>(image);
}

} // namespace nes
