#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/write_fence.h"
#include "story/instruction.h"

namespace nes {

class rom_t;

// Unused space at the end of an event-code region.
struct event_free_block_t {
    std::uint16_t size = 0;
    std::uint32_t offset = 0;  // file offset

    friend bool operator==(const event_free_block_t&, const event_free_block_t&) = default;
};

// The events of the image's event-code regions, keyed by event key (the
// event pointer with its two bytes swapped, so that "%04X" of the key reads
// like the two bytes after F9 in a text), plus the built-in fixed events.
//
// A table is built for one operation and dropped after it. Events read from
// the image are never written back: the recogniser keeps only the
// instructions it knows, so rewriting one could drop or change bytes. Only
// the events `add` placed since the table was built are written by `save`.
class event_table_t {
public:
    // Event pointers count from the start of this bank.
    static constexpr std::size_t bank_base = 0x70010;

    // Scans the regions of the image's edition (they are checked first: an
    // image too short for them throws nes::image_error before anything is
    // read), then appends the fixed events.
    explicit event_table_t(rom_t& image);

    // Places `list` (at least one instruction) in the first free block that
    // holds its bytes inside an event-code region and enters it under its
    // key. Returns the event pointer (not swapped), or 0 when no block is
    // large enough or the list is empty; nothing is written to the image
    // either way.
    std::uint16_t add(const instruction_list_t& list);
    // Writes the events placed by `add`, only inside the event-code regions:
    // a write anywhere else refuses the save, leaving the image as it was.
    [[nodiscard]] bool save();

    // The bytes a stored event holds: the code of every instruction, then
    // JMP $F43F when the list starts a battle (the battle set up by the
    // trigger must be entered, wherever it stands in the list), else RTS.
    static std::vector<std::uint8_t> event_bytes(const instruction_list_t& list);

    static std::uint16_t key_of(std::uint16_t pointer) {
        return static_cast<std::uint16_t>((pointer >> 8) | (pointer << 8));
    }
    static std::uint16_t pointer_of(std::uint16_t key) { return key_of(key); }

    rom_t* rom = nullptr;
    // Region size -> file offset; scanned in ascending order of size.
    std::map<std::uint16_t, std::uint32_t> regions;
    std::vector<event_free_block_t> free_blocks;
    std::map<std::uint16_t, instruction_list_t> events;

private:
    void scan(std::uint16_t size, std::uint32_t offset);
    std::vector<byte_range_t> region_ranges() const;
    bool in_region(std::size_t offset, std::size_t count) const;

    std::vector<std::uint16_t> added_;  // keys, in the order placed
};

} // namespace nes
