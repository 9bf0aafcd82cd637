/*
 * Finds event routines in the edition's event-code regions of one bank and converts them to
 * instruction lists. The lists are keyed by their byte-swapped bank pointer. New events are fitted
 * into the free space found during the scan. Only those new events are encoded and written when
 * the table is saved. The constructor checks every region before it scans any, then adds the
 * shared fixed events.
 */
#include "story/event_table.h"

#include <algorithm>
#include <optional>

#include "core/rom.h"
#include "core/write_fence.h"
#include "story/fixed_events.h"
#include "story/parse_instructions.h"

namespace nes {

namespace {

// A byte the scan's tests look at around a position; past either end of the
// image there is none, and no test matches it.
std::optional<std::uint8_t> peek(const rom_t& image, std::size_t offset, std::ptrdiff_t delta) {
    // A negative delta that would reach before offset 0 yields no byte instead of wrapping around.
    if (delta < 0 && offset < static_cast<std::size_t>(-delta)) return std::nullopt;
    const std::size_t at = offset + static_cast<std::size_t>(delta);
    if (!image.contains(at, 1)) return std::nullopt;
    return image.byte(at);
}

bool is_terminator(const rom_t& image, std::size_t at) {
    const std::uint8_t b = image.byte(at);
    if (b == 0x60) {
        // An empty optional never equals an opcode, so an RTS too close to the image start is not
        // a terminator.
        const auto op = peek(image, at, -3);  // JSR abs or STA abs, then RTS
        return op == 0x20 || op == 0x8D;
    }
    // F4 counts only as the high byte of a JMP operand, two bytes after the 4C opcode.
    if (b == 0xF4) return peek(image, at, -2) == 0x4C;  // JMP to page F4
    return false;
}

} // namespace

event_table_t::event_table_t(rom_t& image) : rom(&image) {
    // Region size comes first and file offset second, as the map's key and value.
    if (image.is_vexal()) regions = {{35, 0x73F4D}, {40, 0x73F88}, {51, 0x73FBD}};
    else regions = {{214, 0x73F3A}};
    // Every region is checked before any scan, so a short image throws before events are touched.
    for (const auto& [size, offset] : regions) image.require(offset, size, "event regions");
    for (const auto& [size, offset] : regions) scan(size, offset);
    // Fixed events are appended after scanning, so an event scanned under the same key keeps its
    // own instructions first.
    for (const auto& [key, instruction] : fixed_events) events[key].push_back(instruction);
}

void event_table_t::scan(std::uint16_t size, std::uint32_t offset) {
    std::size_t start = offset;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t at = offset + i;
        const std::uint8_t b = rom->byte(at);
        const auto next = peek(*rom, at, 1);
        // The first FF FF or 00 00 pair ends the scan and marks the rest of the region as free. At
        // i = 200 in a 214-byte region, the free block is 14 bytes. A region with no such pair
        // gets no free block.
        if ((b == 0xFF && next == 0xFF) || (b == 0x00 && next == 0x00)) {
            free_blocks.push_back({static_cast<std::uint16_t>(size - i), static_cast<std::uint32_t>(at)});
            return;
        }
        if (!is_terminator(*rom, at)) continue;
        // The pointer is relative to the bank start. For example, 0x73F3A - 0x70010 = 0x3F2A,
        // stored under the key 0x2A3F.
        const auto pointer = static_cast<std::uint16_t>(start - bank_base);
        parse_instructions(events[key_of(pointer)], *rom, start, at);
        // The next event starts just after this terminator.
        start = at + 1;
    }
}

std::vector<std::uint8_t> event_table_t::event_bytes(const instruction_list_t& list) {
    std::vector<std::uint8_t> bytes;
    std::vector<std::uint8_t> tail{0x60};
    for (const auto& instruction : list) {
        const auto& code = instruction->get_code();
        bytes.insert(bytes.end(), code.begin(), code.end());
        // The tail of the last battle trigger in the list wins.
        if (dynamic_cast<const trigger_fight_instruction_t*>(instruction.get())) tail = instruction->get_tail();
    }
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

std::uint16_t event_table_t::add(const instruction_list_t& list) {
    if (list.empty()) return 0;
    const std::size_t n = event_bytes(list).size();
    for (auto block = free_blocks.begin(); block != free_blocks.end(); ++block) {
        // The first block that is large enough and lies inside a region is used; later blocks are
        // not compared.
        if (block->size < n || !in_region(block->offset, n)) continue;
        const event_free_block_t taken = *block;
        free_blocks.erase(block);
        // The remainder moves to the end of the list. A 40-byte block at X that takes 12 bytes
        // becomes a 28-byte block at X + 12.
        free_blocks.push_back({static_cast<std::uint16_t>(taken.size - n), static_cast<std::uint32_t>(taken.offset + n)});
        const auto pointer = static_cast<std::uint16_t>(taken.offset - bank_base);
        const std::uint16_t key = key_of(pointer);
        // The list's shared instruction objects are stored, not copies, and their bytes are only
        // encoded in save.
        events[key] = list;
        added_.push_back(key);
        return pointer;
    }
    return 0;
}

std::vector<byte_range_t> event_table_t::region_ranges() const {
    std::vector<byte_range_t> ranges;
    for (const auto& [size, offset] : regions) ranges.push_back({offset, std::size_t{offset} + size});
    return ranges;
}

bool event_table_t::in_region(std::size_t offset, std::size_t count) const {
    const auto ranges = region_ranges();
    return std::any_of(ranges.begin(), ranges.end(), [&](const byte_range_t& r) { return r.holds(offset, count); });
}

bool event_table_t::save() {
    // All writes pass through write_fenced, which is limited to the ranges of the event-code
    // regions.
    return write_fenced(*rom, region_ranges(), [&] {
        for (const std::uint16_t key : added_) {
            const auto bytes = event_bytes(events.at(key));
            rom->write(bank_base + pointer_of(key), bytes);
        }
        return true;
    });
}

} // namespace nes
