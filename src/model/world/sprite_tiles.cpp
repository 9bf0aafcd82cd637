/*
 * Decodes the walking-sprite tile area into frames keyed by bank and frame number, walking the run
 * table once. Each frame keeps the file offset it was read from, so `save` writes it back to the
 * same place. Edits change only the held tiles until `save`. One template serves both const and
 * mutable lookups.
 */
#include "world/sprite_tiles.h"

#include "core/rom.h"

namespace nes {

namespace {

// Sums the frames of every run at compile time, so the assertion below can prove that the table
// ends exactly at `area_end`.
constexpr std::size_t table_frames() {
    std::size_t frames = 0;
    for (const auto& run : sprite_tile_runs) frames += run.frames;
    return frames;
}
static_assert(sprite_tiles_t::area_begin + table_frames() * sprite_tiles_t::frame_bytes == sprite_tiles_t::area_end,
              "the run table covers the tile area exactly");

} // namespace

sprite_tiles_t::sprite_tiles_t(rom_t& image) : rom(&image) {
    image.require(area_begin, area_end - area_begin, "walking-sprite tiles");
    std::size_t position = area_begin;
    // An 8-bit counter wraps to 0 after 255, which gives the frame numbers modulo 256 that the run
    // table describes.
    std::uint8_t number = 0;
    for (const auto& run : sprite_tile_runs) {
        // Position and number advance in the loop header, so the `continue` for a skipped run
        // still steps past its bytes and its numbers.
        for (std::size_t k = 0; k < run.frames; ++k, position += frame_bytes, ++number) {
            if (run.bank == skipped_sprite_bank) continue;
            held_frame_t frame;
            frame.offset = position;
            for (std::size_t t = 0; t < frame.tiles.size(); ++t)
                frame.tiles[t] = to_tile_image(decode_tile(image.span(position + t * tile_bytes, tile_bytes)));
            // A repeated bank and number pair would replace the frame held earlier.
            banks_[run.bank][number] = std::move(frame);
        }
    }
}

template <typename banks_t>
auto sprite_tiles_t::find_in(banks_t& banks, std::uint8_t bank, std::uint8_t frame) -> decltype(&banks.begin()->second.begin()->second) {
    const auto b = banks.find(bank);
    if (b == banks.end()) return nullptr;
    const auto f = b->second.find(frame);
    return f == b->second.end() ? nullptr : &f->second;
}

const sprite_frame_t& sprite_tiles_t::get_frame(std::uint8_t bank, std::uint8_t frame) const {
    // A function-local static keeps the returned reference valid after the call, and every missing
    // frame shares it.
    static const sprite_frame_t empty{};
    const held_frame_t* held = find_in(banks_, bank, frame);
    return held ? held->tiles : empty;
}

bool sprite_tiles_t::has_frame(std::uint8_t bank, std::uint8_t frame) const { return find_in(banks_, bank, frame) != nullptr; }

bool sprite_tiles_t::set_frame(std::uint8_t bank, std::uint8_t frame, const sprite_frame_t& tiles) {
    held_frame_t* held = find_in(banks_, bank, frame);
    if (!held) return false;
    for (std::size_t t = 0; t < tiles.size(); ++t)
        if (holds_pixels(tiles[t])) held->tiles[t] = tiles[t];
    return true;
}

std::optional<std::size_t> sprite_tiles_t::frame_offset(std::uint8_t bank, std::uint8_t frame) const {
    const held_frame_t* held = find_in(banks_, bank, frame);
    if (!held) return std::nullopt;
    return held->offset;
}

std::size_t sprite_tiles_t::frame_count() const {
    std::size_t count = 0;
    // Only held frames count, so skipped runs add nothing here.
    for (const auto& [bank, frames] : banks_) count += frames.size();
    return count;
}

void sprite_tiles_t::save() {
    // Each frame remembers where it was read, which is exactly the place the
    // run walk would give it again; the skipped runs hold no frame at all.
    for (const auto& [bank, frames] : banks_)
        for (const auto& [number, frame] : frames)
            for (std::size_t t = 0; t < frame.tiles.size(); ++t)
                write_tile(*rom, frame.offset + t * tile_bytes, frame.tiles[t]);
}

} // namespace nes
