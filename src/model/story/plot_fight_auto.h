#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace nes {

class rom_t;

// The story battles in which a stratagem is cast by itself: eight slots of
// four parallel tables (battle, our-side flag, enemy flag, power).
class plot_fight_auto_t {
public:
    static constexpr std::size_t slot_count = 8;
    static constexpr std::size_t battle_base = 0x523B5;
    static constexpr std::size_t ours_base = 0x523BE;
    static constexpr std::size_t enemy_base = 0x523C6;
    static constexpr std::size_t power_base = 0x523CE;
    static constexpr std::uint8_t free_battle = 0xFF;
    // A flag counts as set only when it is exactly this.
    static constexpr std::uint8_t flag_set = 5;

    struct entry_t {
        std::uint8_t battle = 0;
        bool ours = false;
        bool enemy = false;
        std::uint8_t power = 0;  // a stratagem number

        friend bool operator==(const entry_t&, const entry_t&) = default;
    };

    // Throws nes::image_error, before reading, when the tables lie past the image.
    explicit plot_fight_auto_t(rom_t& image);

    bool has(std::uint8_t battle) const { return entries.contains(battle); }
    std::optional<entry_t> find(std::uint8_t battle) const;
    // Stores the entry under its battle; false only when the battle is new
    // and all slots are taken.
    bool set(const entry_t& entry);
    void erase(std::uint8_t battle) { entries.erase(battle); }
    // The entries ascending into slots 0, 1, ...; free slots get battle FF,
    // flags 0 and power 0.
    void save();

    rom_t* rom = nullptr;
    std::map<std::uint8_t, entry_t> entries;
};

} // namespace nes
