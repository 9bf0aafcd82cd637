/*
 * Reads or writes one byte through the bound image by offset. Each call first checks that an image
 * is bound and throws image_error when none is.
 */
#include "core/image_byte_ref.h"

#include "core/rom.h"

namespace nes {

std::uint8_t image_byte_ref_t::get() const {
    if (!rom_) throw image_error("image byte reference without an image");
    return rom_->byte(offset_);
}

void image_byte_ref_t::set(std::uint8_t value) {
    if (!rom_) throw image_error("image byte reference without an image");
    rom_->set_byte(offset_, value);
}

} // namespace nes
