#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "text/char_code.h"

namespace nes {

class rom_t;

// The stratagem type byte; display names are `plot_type_names`.
enum class plot_type_t : std::uint8_t {
    fire = 0,
    water = 1,
    stone = 2,
    recovery = 3,
    formation = 4,
    scheme = 0x0E,
};

// One of the 55 stratagems: a name behind the name pointers and seven
// attribute bytes, each in a table of its own.
//
// Some attribute bytes belong to two stratagems at once (the tables overlap
// each other and the AI table), so a record remembers what it read from each
// byte and writes a byte back only when its own value has changed.
class plot_t {
public:
    static constexpr std::size_t count = 55;
    // Name pointers count from here.
    static constexpr std::size_t name_base = 0x60010;
    static constexpr std::size_t pointer_low = 0x68650;   // + stratagem number
    static constexpr std::size_t pointer_high = 0x68688;  // + stratagem number
    // Attribute tables, + stratagem number.
    static constexpr std::size_t level_base = 0x52D19;
    static constexpr std::size_t type_base = 0x52D50;
    static constexpr std::size_t our_sp_base = 0x7BB76;
    static constexpr std::size_t our_target_base = 0x7BB1C;
    static constexpr std::size_t always_success_base = 0x7BBAB;
    static constexpr std::size_t enemy_target_base = 0x51C77;
    static constexpr std::size_t enemy_sp_base = 0x51CAC;
    static constexpr std::array<std::size_t, 7> attribute_tables = {
        level_base, type_base, our_sp_base, our_target_base, always_success_base, enemy_target_base, enemy_sp_base};
    // The game takes at most this many bytes of a name, its 0xFF included.
    static constexpr std::size_t name_limit = 256;
    static constexpr std::uint8_t first_formation = 21;
    static constexpr std::uint8_t last_formation = 30;

    std::uint8_t index = 0;
    game_text_t name;
    std::uint8_t level = 0;
    std::uint8_t type = 0;
    std::uint8_t our_sp = 0;
    std::uint8_t our_target = 0;
    bool always_success = false;  // the byte is exactly 0x80
    std::uint8_t enemy_target = 0;
    std::uint8_t enemy_sp = 0;

    // Reads stratagem n: its attributes, then its name.
    void decode(const rom_t& image, std::uint8_t n);
    // Reads the seven attribute bytes again (the name stays).
    void decode_attributes(const rom_t& image);
    // Writes the attributes that changed since they were read into their
    // tables, then the name with its 0xFF at `destination`. Returns the
    // number of bytes written at `destination`. Throws nes::fence_error,
    // writing nothing, for a destination outside the names' region.
    std::size_t encode(rom_t& image, std::size_t destination) const;
    // Only the attributes that changed.
    void encode_attributes(rom_t& image) const;

    std::uint8_t get_type() const { return type; }
    // Whether the stratagem is one of the ten formations, which have data
    // and an editor of their own: number 21-30 and of type 4. A type-4
    // stratagem elsewhere has no formation slot and is edited as any other.
    bool is_formation() const {
        return index >= first_formation && index <= last_formation &&
               type == static_cast<std::uint8_t>(plot_type_t::formation);
    }

    // The name's bytes as `encode` writes them, 0xFF included.
    static std::vector<std::uint8_t> name_bytes(const game_text_t& name);
    // Whether a name reads back whole: its 0xFF lies within the bytes the
    // game takes.
    static bool name_reads_back(const game_text_t& name);

private:
    // What the attribute bytes held when they were last read.
    struct read_t {
        std::uint8_t level = 0, type = 0, our_sp = 0, our_target = 0, enemy_target = 0, enemy_sp = 0;
        bool always_success = false;
    } read_;
};

} // namespace nes
