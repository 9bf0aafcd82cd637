/*
 * Makes a heap-owned revive-point table over the given image.
 */
#include "story/restart_table.h"

namespace nes {

std::unique_ptr<restart_table_t> make_restart_table(rom_t& image) { return std::make_unique<restart_table_t>(image); }

} // namespace nes
