/*
 * Reads the table through fixed_name_table_t with these fixed numbers.
 */
#include "text/terrain_ext_names.h"

namespace nes {

terrain_ext_names_t::terrain_ext_names_t(rom_t& image) : fixed_name_table_t(image, first, count, width, "terrain names") {}

} // namespace nes
