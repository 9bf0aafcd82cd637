/*
 * Finds each sprite descriptor through a pair of split pointer tables and reads or writes its
 * seven bytes at the base plus that pointer.
 */
#include "world/sprite_descriptor.h"

#include <algorithm>

#include "core/rom.h"
#include "core/rom_array.h"

namespace nes {

std::size_t sprite_descriptor_offset(const rom_t& image, std::uint8_t s) {
    return sprite_descriptor_base + image.split_word(sprite_descriptor_low + s, sprite_descriptor_high + s);
}

sprite_descriptor_t read_sprite_descriptor(const rom_t& image, std::uint8_t s) {
    sprite_descriptor_t descriptor{};
    read_into(image, sprite_descriptor_offset(image, s), descriptor);
    return descriptor;
}

bool write_sprite_descriptor(rom_t& image, std::uint8_t s, const sprite_descriptor_t& descriptor) {
    // The number is checked before the offset is worked out, so a refused write reads no pointer
    // bytes either.
    if (s >= sprite_descriptor_count) return false;
    image.write(sprite_descriptor_offset(image, s), descriptor);
    return true;
}

} // namespace nes
