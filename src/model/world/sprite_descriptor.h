#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// A sprite descriptor picks the six frames of a walking sprite: byte 0 is
// the sprite bank id, bytes 1-6 are frame numbers in that bank. A general's
// `sprite` byte and byte 1 of a villager model are descriptor numbers.
using sprite_descriptor_t = std::array<std::uint8_t, 7>;

// Descriptor s lies at sprite_descriptor_base + pointer, the pointer's low
// byte at sprite_descriptor_low + s and its high byte at
// sprite_descriptor_high + s.
inline constexpr std::size_t sprite_descriptor_base = 0x5C010;
inline constexpr std::size_t sprite_descriptor_low = 0x67A10;
inline constexpr std::size_t sprite_descriptor_high = 0x67AA0;
// The pointer tables hold this many descriptors (0x00-0x8F).
inline constexpr std::size_t sprite_descriptor_count = sprite_descriptor_high - sprite_descriptor_low;
// The editors offer numbers up to this one. 0x90 has no pointer of its own:
// read by the same rule, its low byte is descriptor 0's high byte and its
// high byte lies behind the high table. It can be read, never written.
inline constexpr std::uint8_t last_offered_sprite_descriptor = 0x90;

// The file offset of descriptor s. Throws nes::image_error when the image
// lacks its pointer bytes.
std::size_t sprite_descriptor_offset(const rom_t& image, std::uint8_t s);
// The seven bytes of descriptor s (nes::image_error past the image).
sprite_descriptor_t read_sprite_descriptor(const rom_t& image, std::uint8_t s);
// Writes descriptor s and returns true; refuses (writing nothing) a number
// without a pointer of its own, whose bytes belong to something else.
bool write_sprite_descriptor(rom_t& image, std::uint8_t s, const sprite_descriptor_t& descriptor);

} // namespace nes
