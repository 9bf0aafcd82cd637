/*
 * Turns a descriptor into six frames by looking up each frame number in the shared sprite tiles
 * under the descriptor's bank byte.
 */
#include "world/sprite_frames.h"

namespace nes {

sprite_frames6_t sprite_frames_t::get_frames(const sprite_descriptor_t& descriptor) const {
    sprite_frames6_t frames;
    for (std::size_t k = 0; k < frames.size(); ++k) frames[k] = tiles->get_frame(descriptor[0], descriptor[k + 1]);
    return frames;
}

sprite_frames6_t sprite_frames_t::get_descriptor_frames(std::uint8_t s) const {
    return get_frames(read_sprite_descriptor(*rom, s));
}

} // namespace nes
