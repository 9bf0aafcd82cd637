#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "core/rom.h"

namespace nes {

// Story battles named in a short list of image slots, in ascending order; a
// battle listed twice counts once. Adding refuses only a new battle once the
// list holds `capacity`.
class battle_set_t {
public:
    explicit battle_set_t(std::size_t capacity = 0) : capacity(capacity) {}

    bool has(std::uint8_t battle) const { return members.contains(battle); }
    bool add(std::uint8_t battle);
    void remove(std::uint8_t battle) { members.erase(battle); }
    std::size_t size() const { return members.size(); }
    auto begin() const { return members.begin(); }
    auto end() const { return members.end(); }

    // Adds every slot byte that `is_member` accepts.
    template <class F>
    void read(const rom_t& image, std::span<const std::size_t> places, F is_member) {
        for (const std::size_t slot : places) {
            const std::uint8_t b = image.byte(slot);
            if (is_member(b)) members.insert(b);
        }
    }
    // The members ascending into the slots, `empty` into the rest. Members
    // beyond the slot count are left out; `left_out` names the one to drop
    // first (a battle that stays readable elsewhere).
    void write(rom_t& image, std::span<const std::size_t> places, std::uint8_t empty,
               std::optional<std::uint8_t> left_out = std::nullopt) const;

    // `count` consecutive slots from `first`.
    static std::vector<std::size_t> run(std::size_t first, std::size_t count);
    static void require(const rom_t& image, std::span<const std::size_t> places, const char* what);

    std::set<std::uint8_t> members;
    std::size_t capacity;
};

// A run of consecutive places with FF for empty; the save puts the members
// ascending into the first places and FF into every slot after them.
class battle_run_t {
public:
    // Throws nes::image_error, before reading, when the run lies past the image.
    battle_run_t(rom_t& image, std::size_t first, std::size_t count, const char* what);

    bool has(std::uint8_t battle) const { return battles.has(battle); }
    bool add(std::uint8_t battle) { return battles.add(battle); }
    void remove(std::uint8_t battle) { battles.remove(battle); }
    void save() { battles.write(*rom, battle_set_t::run(first_, battles.capacity), empty); }

    static constexpr std::uint8_t empty = 0xFF;
    rom_t* rom = nullptr;
    battle_set_t battles;

private:
    std::size_t first_;
};

} // namespace nes
