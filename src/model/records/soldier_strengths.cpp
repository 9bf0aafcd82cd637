/*
 * Picks the plain or Vexal strength layout by the image's edition and reads all values.
 */
#include "records/soldier_strengths.h"

#include "core/rom.h"

namespace nes {

soldier_strengths_t::soldier_strengths_t(rom_t& image, const split_values_t& plain, const split_values_t& vexal)
    : rom_(&image), layout_(image.is_vexal() ? vexal : plain) {
    values = layout_.read(image);
}

} // namespace nes
