#include "world/jump_table.h"

#include <algorithm>

#include "core/rom.h"
#include "core/write_fence.h"

namespace nes {

namespace {

// Floor division, so that a table short of room counts below zero.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

} // namespace

jump_table_t::jump_table_t(rom_t& image) : rom(&image) {
    for (const range_t& r : ranges) image.require(r.begin, r.length(), "jump tables");
    for (int t = 0; t < table_count; ++t) read(t);
}

void jump_table_t::read(int table) {
    const range_t& r = ranges[static_cast<std::size_t>(table)];
    std::size_t at = r.begin;
    // A record that would reach past the range is not part of the table.
    while (at + jump_t::short_bytes <= r.end) {
        const std::uint8_t first = rom->byte(at);
        if (first == 0xFF || (first == 0x00 && rom->byte(at + 1) == 0x00)) break;
        const std::size_t length = jump_t::is_long(first) ? jump_t::long_bytes : jump_t::short_bytes;
        if (at + length > r.end) break;
        add(table, std::make_shared<jump_t>(jump_t::decode(rom->span(at, length))));
        at += length;
    }
}

void jump_table_t::for_each(int table, std::uint8_t dest_map, const visitor_t& f) const {
    const table_t& t = groups.at(static_cast<std::size_t>(table));
    const auto found = t.find(dest_map);
    if (found == t.end()) return;
    for (const jump_ptr& j : found->second) f(j);
}

void jump_table_t::add(int table, const jump_ptr& jump) {
    groups.at(static_cast<std::size_t>(table))[jump->dest_map].push_back(jump);
}

bool jump_table_t::erase(int table, const jump_ptr& jump) {
    for (auto& [map, group] : groups.at(static_cast<std::size_t>(table))) {
        const auto found = std::find(group.begin(), group.end(), jump);
        if (found == group.end()) continue;
        group.erase(found);
        return true;
    }
    return false;
}

std::size_t jump_table_t::used_bytes(int table) const {
    std::size_t n = 0;
    for (const auto& [map, group] : groups.at(static_cast<std::size_t>(table)))
        for (const jump_ptr& j : group) n += j->length();
    return n;
}

int jump_table_t::free_slots(int table) const {
    const range_t& r = ranges.at(static_cast<std::size_t>(table));
    // A new jump must leave the first byte of the closing fill in the range,
    // although a table read that fills it to the last byte still saves.
    const int room = static_cast<int>(r.length()) - static_cast<int>(used_bytes(table)) - 1;
    return floor_div(room, slot_bytes);
}

jump_table_t::save_result jump_table_t::check_save(int table) const {
    for (const auto& [map, group] : groups.at(static_cast<std::size_t>(table)))
        for (const jump_ptr& j : group)
            if (j->ends_table()) return save_result::ends_table;
    // The records alone must fit: the reader stops at the range's end, so a
    // table that fills its range reads back whole without a closing byte.
    if (used_bytes(table) > ranges.at(static_cast<std::size_t>(table)).length()) return save_result::does_not_fit;
    return save_result::saved;
}

jump_table_t::save_result jump_table_t::save(int table) {
    if (const save_result r = check_save(table); r != save_result::saved) return r;
    const range_t& r = ranges[static_cast<std::size_t>(table)];
    const bool written = write_fenced(*rom, {{r.begin, r.end}}, [&] {
        std::size_t at = r.begin;
        for (const auto& [map, group] : groups[static_cast<std::size_t>(table)])
            for (const jump_ptr& j : group) {
                const std::vector<std::uint8_t> bytes = j->encode();
                rom->write(at, bytes);
                at += bytes.size();
            }
        const std::size_t fill = std::min(r.fill, r.end - at);
        for (std::size_t k = 0; k < fill; ++k) rom->set_byte(at + k, 0xFF);
        return true;
    });
    return written ? save_result::saved : save_result::does_not_fit;
}

std::unique_ptr<jump_table_t> make_jump_table(rom_t& image) { return std::make_unique<jump_table_t>(image); }

} // namespace nes
