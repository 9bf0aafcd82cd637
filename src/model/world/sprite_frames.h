#pragma once
#include <array>
#include <cstdint>

#include "world/sprite_descriptor.h"
#include "world/sprite_tiles.h"

namespace nes {

class rom_t;

// The six frames of a walking sprite, in descriptor order.
using sprite_frames6_t = std::array<sprite_frame_t, 6>;

// Reads walking sprites through their descriptors out of a set of sprite
// tiles (usually the document's). It holds no state of its own, so any
// number of readers may share one set of tiles.
class sprite_frames_t {
public:
    sprite_frames_t(rom_t& image, const sprite_tiles_t& tiles) : rom(&image), tiles(&tiles) {}

    // Frame k is the tiles' frame (descriptor[0], descriptor[k + 1]); a frame
    // the bank lacks comes as four empty tiles.
    sprite_frames6_t get_frames(const sprite_descriptor_t& descriptor) const;
    // The same for descriptor number s, read from the image.
    sprite_frames6_t get_descriptor_frames(std::uint8_t s) const;

    rom_t* rom = nullptr;
    const sprite_tiles_t* tiles = nullptr;
};

} // namespace nes
