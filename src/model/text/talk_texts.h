#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "text/char_code.h"

namespace nes {

class rom_t;

// The dialogue bank: 8 groups of 256 talk texts reached through tables of
// 16-bit pointers, the key of a text being group << 8 | index. Groups 2r and
// 2r+1 form region pair r; their texts live in one write region and their
// pointers count from one base.
//
// Texts the image stores at one place share a holder (a shared offset), and a
// replaced text is given to every key of its holder, so sharers always show
// the same text; detach gives a key storage of its own. Sharing never crosses
// region pairs, whose pointers count from different bases.
//
// Nothing reaches the image before save(), which lays every region pair out
// aside first and writes only when every text fits. It writes under a fence
// holding the texts to their regions and the pointers to their tables.
class talk_texts_t {
public:
    static constexpr int group_count = 8;
    static constexpr int texts_per_group = 256;
    static constexpr int key_count = group_count * texts_per_group;
    static constexpr int pair_count = group_count / 2;

    // Where region pair r (groups 2r and 2r+1) lives.
    struct pair_layout_t {
        std::size_t base;          // a pointer p names base + p
        std::size_t region_begin;  // texts are packed from here ...
        std::size_t region_end;    // ... up to here, exclusive
    };
    static constexpr std::array<pair_layout_t, pair_count> pairs{{
        {0x4C010, 0x54410, 0x579E0},
        {0x50010, 0x58410, 0x5C000},
        {0x54010, 0x5C410, 0x5F450},
        {0x58010, 0x60410, 0x63800},
    }};
    // The pointer tables of a group: 256 low bytes, the high bytes 0x200 above.
    // The four tables of a pair fill the 0x400 bytes right below its region.
    static constexpr std::size_t low_table(int group) {
        return pairs[static_cast<std::size_t>(group / 2)].region_begin - 0x400 + (group % 2) * 0x100;
    }
    static constexpr std::size_t high_table(int group) { return low_table(group) + 0x200; }
    static constexpr std::uint16_t key_of(int group, int index) {
        return static_cast<std::uint16_t>(group << 8 | index);
    }

    explicit talk_texts_t(rom_t& image);  // reads all 2048 texts

    // Throws std::out_of_range for a key outside the 2048 (never reaches the user).
    const game_text_t& text(std::uint16_t key) const;
    // Sets the text of every key that shares key's holder.
    void replace(std::uint16_t key, const game_text_t& text);
    // The keys sharing key's holder, in key order, key itself included.
    std::vector<std::uint16_t> sharers(std::uint16_t key) const;
    // Gives the text a holder of its own; its content stays. Always true.
    bool detach(int group, int index);
    // Whether save() would store `text` for `key` as the bytes it was read
    // from rather than encode it: while `text` is the text read there. Those
    // bytes, not the encoding, are then what the save must find room for.
    bool stores_as_read(std::uint16_t key, const game_text_t& text) const;
    // Dry run of save(): with `key` (and its sharers) holding `text`, the first
    // key that would not fit, or nullopt when everything fits. Changes nothing.
    std::optional<std::uint16_t> layout_failure(std::uint16_t key, const game_text_t& text) const;
    // Lays every region pair out first; writes nothing and returns the first
    // key that did not fit when one does not fit; nullopt when written.
    std::optional<std::uint16_t> save();

    // The file offset the key's text is stored at (where the last save put it).
    std::size_t offset(std::uint16_t key) const;

private:
    using holder_t = std::shared_ptr<std::size_t>;
    // What a text was read as: while its elements are still `text`, the save
    // copies `bytes` instead of encoding it again, so untouched texts never grow.
    struct original_t {
        game_text_t text;
        std::vector<std::uint8_t> bytes;  // every byte read, the closing byte included
    };
    struct pair_plan_t {
        std::vector<std::uint8_t> bytes;              // the packed region, from region_begin
        std::map<const std::size_t*, std::size_t> at;  // holder -> new offset
    };
    struct plan_t {
        std::array<pair_plan_t, pair_count> pairs;
        std::optional<std::uint16_t> failure;
    };
    // `override_text`, when given, stands for the texts of `override_key`'s holder.
    plan_t lay_out(std::optional<std::uint16_t> override_key, const game_text_t* override_text) const;
    const holder_t& holder(std::uint16_t key) const;

    rom_t* rom_;
    // By key, all 2048 of them.
    std::vector<holder_t> holders;
    std::vector<game_text_t> texts;
    std::vector<original_t> originals_;
};

} // namespace nes
