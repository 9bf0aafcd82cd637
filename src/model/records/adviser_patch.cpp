/*
 * Reads and writes a two-byte on/off switch in the game's code, recognising only two equal bytes
 * that hold either the original or the no-op value.
 */
#include "records/adviser_patch.h"

#include "core/rom.h"

namespace nes {

bool adviser_patch_t::recognised(const rom_t& image) {
    image.require(at, 2, "adviser patch");
    const std::uint8_t a = image.byte(at);
    return a == image.byte(at + 1) && (a == original || a == nop);
}

adviser_patch_t adviser_patch_t::read(rom_t& image) {
    image.require(at, 2, "adviser patch");
    // Any pair other than the no-op value reads as off; recognised tells unknown patterns apart.
    return {&image, image.byte(at) == nop};
}

void adviser_patch_t::save() const {
    const std::uint8_t b = on ? nop : original;
    const std::uint8_t bytes[2] = {b, b};
    rom->write(at, bytes);
}

} // namespace nes
