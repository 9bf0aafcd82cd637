/*
 * Reads the 128 preset formation bytes, one per story battle number, into the map.
 */
#include "story/fight_formation_table.h"

#include "core/rom.h"

namespace nes {

fight_formation_table_t::fight_formation_table_t(const rom_t& image) {
    image.require(base, count, "preset formations");
    for (std::size_t n = 0; n < count; ++n) formations[static_cast<std::uint8_t>(n)] = image.byte(base + n);
}

} // namespace nes
