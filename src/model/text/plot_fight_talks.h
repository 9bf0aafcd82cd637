#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "text/char_code.h"

namespace nes {

class rom_t;
class talk_texts_t;

// The two dialogue references of each of the 128 story battles: the text shown
// before the battle and the one shown after it.
//
// A group byte 0xFF names no text; a byte below 0x80 has flag 1 and names its
// low four bits; a byte from 0x80 up has flag 0 and names byte - 0x80. Groups
// of 8 and more name no text of the bank either and read as an empty text.
class plot_fight_talks_t {
public:
    static constexpr int battle_count = 128;
    static constexpr std::size_t before_index_table = 0x7AE2A;
    static constexpr std::size_t before_group_table = 0x7AEAA;
    static constexpr std::size_t after_index_table = 0x7AFAA;
    static constexpr std::size_t after_group_table = 0x7B02A;
    static constexpr std::uint8_t no_group = 0xFF;

    struct refs_t {
        std::uint8_t before_flag = 0, before_group = 0, before_index = 0, after_flag = 0, after_group = 0,
                     after_index = 0;
        friend bool operator==(const refs_t&, const refs_t&) = default;
    };
    using texts_t = std::pair<game_text_t, game_text_t>;  // (before, after)

    plot_fight_talks_t(rom_t& image, talk_texts_t& talks);

    // The entry, made from the image bytes on first use. Throws
    // std::out_of_range for an id of 128 or more.
    refs_t& refs(std::uint8_t id);
    // Copies of the bank's texts; an empty text for group FF or a group of 8 or more.
    texts_t get_texts(std::uint8_t id);
    // Writes the entry back. A reference whose flag, group and index are still
    // those it was read as keeps its bytes, so an odd group byte (0x15, 0x88)
    // goes back as it was.
    void set_refs(std::uint8_t id);
    // True when that reference names no text of the bank (group FF, or 8 and more).
    bool before_is_placeholder(std::uint8_t id);
    bool after_is_placeholder(std::uint8_t id);

    // How a group byte reads, and what the pair (flag, group) writes.
    static void decode_group(std::uint8_t byte, std::uint8_t& flag, std::uint8_t& group);
    static std::uint8_t encode_group(std::uint8_t flag, std::uint8_t group);

private:
    struct entry_t {
        refs_t refs;
        refs_t read;  // as decoded from the image
    };
    entry_t& entry(std::uint8_t id);

    rom_t* rom_;
    talk_texts_t* talks_;
    std::map<std::uint8_t, entry_t> entries_;
};

plot_fight_talks_t make_plot_fight_talks(rom_t& image, talk_texts_t& talks);

} // namespace nes
