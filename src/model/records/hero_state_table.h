#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>

namespace nes {

class rom_t;

// The three tables that give each general its state outside the records: the
// post-battle bytes, the bitmap of generals in state 0x98 and the slots of
// generals in state 0x01. The slots are operands of STA $62gg instructions
// inside game code, so the game knows no other form of that list.
class hero_state_table_t {
public:
    static constexpr std::size_t post_battle_base = 0x7B12A;  // + general
    static constexpr std::size_t bitmap_base = 0x45D0A;       // 32 bytes, bit 7 first
    static constexpr std::size_t bitmap_bytes = 32;
    static constexpr std::size_t slot_base = 0x45AB7;         // 8D gg 62 each
    static constexpr std::size_t slot_entries = 19;
    static constexpr std::size_t entry_bytes = 3;
    // The third byte that makes an entry a slot (the high byte of $62gg).
    static constexpr std::uint8_t slot_mark = 0x62;

    static constexpr std::uint8_t state_slot = 0x01;
    static constexpr std::uint8_t state_default = 0x80;
    static constexpr std::uint8_t state_bitmap = 0x98;

    // Reads the three tables and derives `states`. Throws nes::image_error,
    // before reading anything, when the image is too short for them.
    explicit hero_state_table_t(rom_t& image);
    explicit hero_state_table_t(rom_t* image) : hero_state_table_t(*image) {}

    std::uint8_t state(std::uint8_t general) const { return states.at(general); }

    // Gives a general a state; false when the tables cannot hold it, and then
    // nothing changes:
    // - state 0x01 for a general not in a slot while no slot is free;
    // - any other state for general 0 while a slot stays free, since a free
    //   slot names general 0 and the save would give it 0x01 again.
    // A free slot names general 0, so the game gives it state 0x01; a general
    // that takes the last free slot ends that, and general 0 reads as its
    // bitmap bit says. A state other than 0x01, 0x80 and 0x98 changes only
    // `states`.
    bool set_state(std::uint8_t general, std::uint8_t state);

    // The entries of the slot area that count as slots.
    std::size_t slot_count() const { return slot_count_; }

    // Writes back what changed: the post-battle bytes, the bitmap, and the
    // slots with their generals ascending from the first slot and the slots
    // behind them freed. A table read and saved unchanged writes nothing
    // (the slot rewrite would sort the slots).
    void save();

    rom_t* rom = nullptr;
    std::map<std::uint8_t, std::uint8_t> post_battle;
    std::set<std::uint8_t> bitmap_generals;
    std::set<std::uint8_t> slot_generals;
    std::map<std::uint8_t, std::uint8_t> states;

private:
    // Slot members other than general 0, whose slots may be free ones.
    std::size_t named_slots() const;

    std::size_t slot_count_ = 0;
    std::map<std::uint8_t, std::uint8_t> read_post_battle_;
    std::set<std::uint8_t> read_bitmap_;
    std::set<std::uint8_t> read_slots_;
};

} // namespace nes
