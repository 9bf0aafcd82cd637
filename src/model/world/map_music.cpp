#include "world/map_music.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

namespace {

constexpr std::uint8_t lda_immediate = 0xA9;
constexpr std::uint8_t jsr_play[] = {0x20, 0x46, 0xC7};
constexpr std::size_t call_size = 5;

} // namespace

void map_music_t::require() const {
    rom->require(kind_bytes_at, map_count, "map kinds");
    rom->require(scene_tracks_at, scene_count, "scene tracks");
}

map_music_t::map_music_t(rom_t& image) : rom(&image) {
    require();
    const auto tracks = rom->span(scene_tracks_at, scene_count);
    std::copy(tracks.begin(), tracks.end(), scene_tracks.begin());
    for (std::size_t m = 0; m < map_count; ++m) {
        const std::uint8_t scene = rom->byte(kind_bytes_at + m) & 0x7F;
        map_scenes[m] = scene < scene_count ? scene : 0;
    }
    // The whole image, data banks included: a data run that happens to read
    // as a call is listed too, and written back as it stands.
    if (rom->size() < call_size) return;
    const std::span<const std::uint8_t> all(rom->data);
    for (std::size_t at = 0; at + call_size <= all.size(); ++at) {
        if (all[at] == lda_immediate && all[at + 2] == jsr_play[0] && all[at + 3] == jsr_play[1] &&
            all[at + 4] == jsr_play[2])
            music_calls.push_back({all[at + 1], at + 1});
    }
}

void map_music_t::save() {
    require();
    rom->write(scene_tracks_at, scene_tracks);
    for (const music_call_t& c : music_calls) rom->set_byte(c.offset, c.operand);
}

} // namespace nes
