#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

#include "world/tile_image.h"

namespace nes {

class rom_t;

// A walking-sprite frame: four 8x8 tiles, top-left, bottom-left, top-right,
// bottom-right, the order in which they lie in the image.
using sprite_frame_t = std::array<tile_image_t, 4>;

// One run of frames in the walking-sprite tile area: the sprite bank its
// frames belong to and how many frames it holds.
struct sprite_tile_run_t {
    std::uint8_t bank;
    std::uint8_t frames;
};

// Frames of a run with this bank id belong to no bank: they are passed over,
// but their frame numbers are still counted.
inline constexpr std::uint8_t skipped_sprite_bank = 0xFF;

// How the tile area from 0xC010 is cut into banks. Frame numbers run on
// through the whole table as an 8-bit count, so a frame's number is
// ((its offset - 0xC010) / 64) mod 256. Banks 0x00/0x80 lie in
// 0xC010-0x1000F, 0x10/0x90 in 0x10010-0x1400F and 0x20/0xA0 in
// 0x14010-0x15FCF; within each bank the frame numbers rise.
inline constexpr std::array<sprite_tile_run_t, 33> sprite_tile_runs{{
    {0x80, 44}, {0x00, 4},  {0x80, 4},  {0x00, 4},  {0x80, 4},  {0x00, 4},  {0x00, 84}, {0x80, 4},  {0x00, 48},
    {0x80, 20}, {0x00, 36}, {0x10, 54}, {0x90, 12}, {0x10, 30}, {0x10, 12}, {0x10, 18}, {0xFF, 2},  {0x90, 8},
    {0x10, 6},  {0x10, 16}, {0x10, 24}, {0x10, 8},  {0xFF, 2},  {0x10, 64}, {0x20, 64}, {0x20, 4},  {0xA0, 4},
    {0x20, 5},  {0xA0, 8},  {0x20, 24}, {0x20, 2},  {0xA0, 4},  {0x20, 12},
}};

// The walking-sprite tiles of an image, keyed by sprite bank id and frame
// number. A document member, shared by every editor that draws or edits
// walking sprites; the image sees changes only through `save`.
class sprite_tiles_t {
public:
    static constexpr std::size_t area_begin = 0xC010;
    static constexpr std::size_t frame_bytes = 4 * tile_bytes;
    // Just behind the last frame of the table (0x15FCF is its last byte).
    static constexpr std::size_t area_end = 0x15FD0;

    // Decodes every frame of every run. Throws nes::image_error, before
    // reading any frame, when the image ends inside the tile area.
    explicit sprite_tiles_t(rom_t& image);
    explicit sprite_tiles_t(rom_t* image) : sprite_tiles_t(*image) {}

    // The four tiles of a frame; four empty tiles (shared) when the bank or
    // the frame does not exist.
    const sprite_frame_t& get_frame(std::uint8_t bank, std::uint8_t frame) const;
    // Replaces the tiles of an existing frame and returns true; a missing
    // frame is left alone (false). A tile image that does not hold 64 values
    // keeps the tile as it was, so the model never loses pixels the image has.
    bool set_frame(std::uint8_t bank, std::uint8_t frame, const sprite_frame_t& tiles);
    bool has_frame(std::uint8_t bank, std::uint8_t frame) const;

    // Writes every frame back to where it was read. The skipped runs are
    // never written, so a save without changes leaves the image as it was.
    void save();

    // The file offset a frame was read from, when it exists.
    std::optional<std::size_t> frame_offset(std::uint8_t bank, std::uint8_t frame) const;
    // How many frames the banks hold together.
    std::size_t frame_count() const;

    rom_t* rom = nullptr;

private:
    struct held_frame_t {
        std::size_t offset = 0;
        sprite_frame_t tiles;
    };
    std::map<std::uint8_t, std::map<std::uint8_t, held_frame_t>> banks_;  // bank id -> frame number -> frame

    // The frame held for (bank, frame), or null; one body for both constnesses.
    template <typename banks_t>
    static auto find_in(banks_t& banks, std::uint8_t bank, std::uint8_t frame) -> decltype(&banks.begin()->second.begin()->second);
};

} // namespace nes
