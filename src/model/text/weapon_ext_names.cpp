/*
 * Builds the weapon-name table from the constants its header fixes.
 */
#include "text/weapon_ext_names.h"

namespace nes {

weapon_ext_names_t::weapon_ext_names_t(rom_t& image) : fixed_name_table_t(image, first, count, width, "weapon names") {}

} // namespace nes
