#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

namespace nes {

class rom_t;

// The extended edition's three lists of generals (extension lists 1-3, which
// the general editor shows as "不可捕获", "不可下野" and "不可离队") and the
// story battles after which a general is captured or beheaded.
class hero_ext_table_t {
public:
    static constexpr std::size_t list_count = 3;
    static constexpr std::array<std::size_t, list_count> list_at = {0xF9A10, 0xF9A90, 0xF9B10};
    static constexpr std::size_t list_bytes = 128;
    // The game reads a list up to its first 0xFF, so one byte always stays
    // 0xFF to end it.
    static constexpr std::size_t max_members = list_bytes - 1;
    static constexpr std::uint8_t end_byte = 0xFF;
    static constexpr std::size_t capture_base = 0xF9610;  // + general
    static constexpr std::size_t behead_base = 0xF9710;   // + general

    // On the extended edition reads the five tables (nes::image_error, before
    // reading anything, when the image is too short). On a plain image every
    // table stays empty and `save` writes nothing.
    explicit hero_ext_table_t(rom_t& image);
    explicit hero_ext_table_t(rom_t* image) : hero_ext_table_t(*image) {}

    // Membership of extension list `list` (0-2 for lists 1-3).
    bool in_list(std::size_t list, std::uint8_t general) const { return lists.at(list).contains(general); }
    // Extension list 3.
    bool contains(std::uint8_t general) const { return in_list(2, general); }

    // Adds a general to a list in memory. True when it is a member now (a
    // member already changes nothing); false for general 0xFF, which would
    // read as the list's end, for a list that holds max_members or more, and
    // on a plain image.
    bool add(std::size_t list, std::uint8_t general);
    // Takes a general out of a list in memory; false when it was not in it.
    bool remove(std::size_t list, std::uint8_t general);

    // Writes each list whose members changed: 0xFF over all its bytes, then
    // its members ascending from its first byte. Then both per-general tables
    // whole.
    void save();

    rom_t* rom = nullptr;
    std::array<std::set<std::uint8_t>, list_count> lists;
    std::map<std::uint8_t, std::uint8_t> capture_battle;  // 0xFF: none
    std::map<std::uint8_t, std::uint8_t> behead_battle;   // 0xFF: none

private:
    bool vexal_ = false;
    std::array<std::set<std::uint8_t>, list_count> read_lists_;
};

} // namespace nes
