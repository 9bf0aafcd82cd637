#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// Other battle settings: the story battles of each chapter, the encounter
// steps, the wild enemies and the targets of enemy attacks.
class fight_other_table_t {
public:
    static constexpr std::size_t chapter_count = 6;
    static constexpr std::size_t step_count = 9;
    static constexpr std::size_t wild_count = 16;
    static constexpr std::size_t target_count = 64;

    // The chapter ranges and encounter steps move with the extended edition.
    static constexpr std::size_t first_battle_at = 0x7F861;  // + chapter
    static constexpr std::size_t last_battle_at = 0x7F85B;   // + chapter
    static constexpr std::size_t steps_at = 0x7F8DC;         // + entry
    static constexpr std::size_t vexal_shift = 0x80000;
    static constexpr std::size_t wild_enemies_at = 0x533E6;  // + entry, 1-5 each
    static constexpr std::size_t general_chance_at = 0x5330C;
    static constexpr std::size_t targets_at = 0x51BA2;       // + i, party positions 0-4

    // Takes the extended edition's offsets on such an image. Throws
    // nes::image_error, before reading, when the image is too short.
    explicit fight_other_table_t(rom_t& image);
    void save(rom_t& image) const;

    std::size_t first_battle_offset() const { return first_battle_at + shift_; }
    std::size_t last_battle_offset() const { return last_battle_at + shift_; }
    std::size_t steps_offset() const { return steps_at + shift_; }

    std::array<std::uint8_t, chapter_count> first_battle{};
    std::array<std::uint8_t, chapter_count> last_battle{};
    std::array<std::uint8_t, step_count> steps{};
    std::array<std::uint8_t, wild_count> wild_enemies{};
    std::uint8_t general_chance = 0;
    std::array<std::uint8_t, target_count> targets{};

private:
    void require(const rom_t& image) const;

    std::size_t shift_;
};

} // namespace nes
