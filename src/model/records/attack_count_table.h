#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

namespace nes {

class rom_t;
class plot_table_t;

// How many times a unit attacks: first the physical count, then the
// stratagem count.
using attack_counts_t = std::pair<std::uint8_t, std::uint8_t>;

// The extended edition's attack counts of generals, weapon kinds, weapons
// and formations. Each count is one byte; the two counts of a key live in two
// tables of their own.
class attack_count_table_t {
public:
    static constexpr std::size_t general_physical = 0xF8010;     // + general
    static constexpr std::size_t general_stratagem = 0xFB210;    // + general
    static constexpr std::size_t weapon_type_physical = 0x806D0; // + kind 0-7
    static constexpr std::size_t weapon_type_stratagem = 0x806D8;
    static constexpr std::size_t weapon_type_count = 8;
    static constexpr std::size_t weapon_physical = 0xF8110;      // + item id
    static constexpr std::size_t weapon_stratagem = 0xFB310;     // + item id
    static constexpr std::size_t item_count = 128;
    static constexpr std::size_t formation_physical = 0x806E0;   // + formation 0-9
    static constexpr std::size_t formation_stratagem = 0x806C0;
    static constexpr std::size_t formation_count = 10;
    // Item kinds 1-7 are weapons.
    static constexpr std::uint8_t first_weapon_kind = 1;
    static constexpr std::uint8_t last_weapon_kind = 7;

    // On the extended edition reads the four maps: every general and weapon
    // kind, the items whose kind is a weapon (from an item table built from
    // the image) and the formations, stratagems 21-30 of type 4, keyed by
    // number − 21. Throws nes::image_error, before reading, when the image is
    // too short. On a plain image all four maps stay empty.
    attack_count_table_t(rom_t& image, const plot_table_t& plots);

    // The general's counts; (0, 0) when it has none (a plain image).
    attack_counts_t get(std::uint8_t general) const;
    void set(std::uint8_t general, attack_counts_t counts) { generals[general] = counts; }

    // Writes every entry of the four maps to its two bytes; nothing on a
    // plain image, and nothing for a key past its table.
    void save();

    rom_t* rom = nullptr;
    std::map<std::uint8_t, attack_counts_t> generals;
    std::map<std::uint8_t, attack_counts_t> weapon_types;
    std::map<std::uint8_t, attack_counts_t> weapons;
    std::map<std::uint8_t, attack_counts_t> formations;
};

} // namespace nes
