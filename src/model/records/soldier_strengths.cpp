#include "records/soldier_strengths.h"

#include "core/rom.h"

namespace nes {

soldier_strengths_t::soldier_strengths_t(rom_t& rom, const split_values_t& plain, const split_values_t& vexal)
    : rom_(&rom), layout_(rom.is_vexal() ? vexal : plain) {
    values = layout_.read(rom);
}

} // namespace nes
