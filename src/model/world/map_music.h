#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nes {

class rom_t;

// The music of the maps and every place where the game code starts a track
// or a sound effect. A map plays the track of its music scene; the code
// starts music with LDA #nn / JSR $C746, whose operand is the number.
class map_music_t {
public:
    static constexpr std::size_t map_count = 160;
    static constexpr std::size_t scene_count = 20;
    // The kind byte of each map: its low seven bits are the map's scene. The
    // top bit belongs to the map graphics, so these bytes are never written.
    static constexpr std::size_t kind_bytes_at = 0x6B770;
    static constexpr std::size_t scene_tracks_at = 0x7BD41;

    struct music_call_t {
        std::uint8_t operand = 0;
        std::size_t offset = 0;  // of the operand

        friend bool operator==(const music_call_t&, const music_call_t&) = default;
    };

    // Reads the scenes, the tracks and the calls of the whole image. Throws
    // nes::image_error, before reading anything, when the image is too
    // short for the kind bytes or the tracks.
    explicit map_music_t(rom_t& image);

    // Writes the 20 scene tracks and every call's operand.
    void save();

    rom_t* rom = nullptr;
    std::array<std::uint8_t, map_count> map_scenes{};
    std::vector<music_call_t> music_calls;  // ascending offset
    std::array<std::uint8_t, scene_count> scene_tracks{};

private:
    void require() const;
};

} // namespace nes
