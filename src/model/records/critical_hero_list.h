#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace nes {

class rom_t;

// The generals with the triple critical hit. A plain image serves the list
// with a routine of ours that compares a general with the slot bytes; the
// extended edition has a list of its own.
class critical_hero_list_t {
public:
    // The routine: LDY #$0F; CMP $BC59,Y; BEQ ...; DEY; BPL ... and the code
    // around it.
    static constexpr std::size_t routine_at = 0x79DA0;
    static constexpr std::array<std::uint8_t, 48> routine = {
        0x21, 0x66, 0xA0, 0x0F, 0xD9, 0x59, 0xBC, 0xF0, 0x15, 0x88, 0x10, 0xF8, 0xA6, 0x75, 0xE0, 0x53,
        0xF0, 0x0C, 0xE0, 0x05, 0xF0, 0x08, 0xE0, 0x2C, 0xD0, 0x0A, 0xC9, 0x02, 0xD0, 0x06, 0xA9, 0x05,
        0x85, 0x7C, 0xD0, 0x59, 0xA6, 0x78, 0xBD, 0xC0, 0x67, 0x85, 0x7C, 0xA5, 0xAC, 0x65, 0xAD, 0x85};
    // Eight bytes in front of the slots that come with the routine. They are
    // also slots of the story battles' only-recovery list, whose editor may
    // overwrite them, so the routine alone proves the install too.
    static constexpr std::size_t marker_at = 0x7BC60;
    static constexpr std::array<std::uint8_t, 8> marker = {0x3D, 0x42, 0x4D, 0x57, 0x5F, 0x66, 0x68, 0x69};
    // The install writes the marker and 0xFF from here to the last slot.
    static constexpr std::size_t install_bytes = 24;

    static constexpr std::size_t plain_slots_at = 0x7BC69;
    static constexpr std::size_t plain_slot_count = 15;
    static constexpr std::size_t vexal_slots_at = 0x807B0;
    static constexpr std::size_t vexal_slot_count = 16;
    static constexpr std::uint8_t empty_slot = 0xFF;

    // Reads the list. A plain image that holds neither the routine nor the
    // marker gets both installed, with every slot empty: the image then
    // counts as changed. Throws nes::image_error, before reading or writing,
    // when the image is too short for the list.
    explicit critical_hero_list_t(rom_t& image);
    explicit critical_hero_list_t(rom_t* image) : critical_hero_list_t(*image) {}

    bool contains(std::uint8_t general) const { return members.contains(general); }
    std::size_t capacity() const { return slot_count_; }
    bool full() const;
    // Whether building this object installed the routine.
    bool installed_now() const { return installed_now_; }

    // Puts the general into the first empty slot and writes that byte at
    // once. False when it is already a member, when no slot is empty, and for
    // general 0 on the extended edition (whose 0x00 reads as an empty slot).
    bool add(std::uint8_t general);
    // Empties every slot that holds the general, in the image at once; false
    // when it is not a member.
    bool remove(std::uint8_t general);

    rom_t* rom = nullptr;
    // The image offset of the first slot.
    std::size_t first_slot = 0;
    // Member → slot index (its first slot when it holds several).
    std::map<std::uint8_t, std::size_t> members;

private:
    bool slot_empty(std::uint8_t value) const;

    std::size_t slot_count_ = 0;
    bool vexal_ = false;
    bool installed_now_ = false;
};

} // namespace nes
