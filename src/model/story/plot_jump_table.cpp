/*
 * Makes a heap-owned switch-point table over the given image.
 */
#include "story/plot_jump_table.h"

namespace nes {

std::unique_ptr<plot_jump_table_t> make_plot_jump_table(rom_t& image) {
    return std::make_unique<plot_jump_table_t>(image);
}

} // namespace nes
