#include "world/npc_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/rom.h"

namespace nes {

const std::set<std::uint8_t> npc_special_maps = [] {
    std::set<std::uint8_t> s{0x0E, 0x11, 0x12, 0x32, 0x34, 0x35, 0x36, 0x53, 0x6C, 0x6D, 0x81, 0x95, 0x96};
    for (int m = 0x58; m <= 0x68; ++m)
        if (m != 0x61) s.insert(static_cast<std::uint8_t>(m));
    return s;
}();

npc_table_t::npc_table_t(rom_t& rom) : image(&rom) {
    rom.require(pointer_low, pointer_end - pointer_low, "NPC pointer tables");
    rom.require(spare_begin, spare_bytes, "NPC spare area");

    int shared = 0;
    // Where each list will be written -> the map that owns it.
    std::map<std::uint16_t, std::uint8_t> owners;
    for (std::size_t i = 0; i < map_count; ++i) {
        const auto map = static_cast<std::uint8_t>(i);
        const std::uint16_t p = rom.split_word(pointer_low + i, pointer_high + i);
        pointers[i] = static_cast<std::uint16_t>(p + shared);
        owner_[i] = map;
        // Only these maps look at the next pointer, so the last map reads
        // nothing past the tables.
        if (npc_special_maps.contains(map) && i + 1 < map_count &&
            p == rom.split_word(pointer_low + i + 1, pointer_high + i + 1)) {
            // Stored with the next map's list: it reads empty and gets its
            // own closing byte at the save, one byte before the next list.
            ++shared;
            continue;
        }
        if (auto found = owners.find(pointers[i]); found != owners.end()) {
            owner_[i] = found->second;
            continue;
        }
        owners.emplace(pointers[i], map);
        read_list(map, list_base + p);
    }

    std::size_t used = spare_bytes;
    for (std::size_t k = 0; k + 1 < spare_bytes; ++k) {
        if (rom.byte(spare_begin + k) == 0xFF && rom.byte(spare_begin + k + 1) == 0xFF) {
            used = k;
            break;
        }
    }
    free_bytes_ = static_cast<int>(spare_bytes) - shared - static_cast<int>(used);
}

void npc_table_t::read_list(std::uint8_t map, std::size_t offset) {
    list_t& list = lists_[map];
    int number = 0;
    while (image->byte(offset) != 0xFF) {
        const bool flagged = (image->byte(offset + 3) & npc_t::event_flag) != 0;
        const std::size_t length = flagged ? npc_t::event_bytes : npc_t::short_bytes;
        list.emplace(number++, npc_t::decode(image->span(offset, length)));
        offset += length;
    }
}

npc_t* npc_table_t::get(std::uint8_t map, int number) {
    return const_cast<npc_t*>(std::as_const(*this).get(map, number));
}

const npc_t* npc_table_t::get(std::uint8_t map, int number) const {
    if (map >= map_count) return nullptr;
    const list_t& l = lists_[owner_[map]];
    const auto it = l.find(number);
    return it == l.end() ? nullptr : &it->second;
}

const npc_table_t::list_t& npc_table_t::list(std::uint8_t map) const { return lists_.at(owner_.at(map)); }

void npc_table_t::for_each(const visitor_t& f) {
    for (std::size_t m = 0; m < map_count; ++m)
        for (auto& [number, npc] : lists_[owner_[m]]) f(static_cast<std::uint8_t>(m), number, npc);
}

std::optional<int> npc_table_t::insert(std::uint8_t map, const npc_t& npc) {
    if (map >= map_count) return std::nullopt;
    list_t& l = lists_[owner_[map]];
    const int number = l.empty() ? 0 : l.rbegin()->first + 1;
    if (number > highest_number) return std::nullopt;
    l.emplace(number, npc);
    const int length = static_cast<int>(npc.length());
    free_bytes_ -= length;
    shift_after(map, length);
    return number;
}

void npc_table_t::erase(std::uint8_t map, int number) {
    if (map >= map_count) return;
    list_t& l = lists_[owner_[map]];
    const auto it = l.find(number);
    if (it == l.end()) return;
    const int length = static_cast<int>(it->second.length());
    l.erase(it);
    free_bytes_ += length;
    shift_after(map, -length);
}

void npc_table_t::shift_after(std::uint8_t map, int delta) {
    // Maps that keep one list move together, so they keep one pointer.
    const std::uint8_t own = owner_[map];
    for (std::size_t m = 0; m < map_count; ++m)
        if (owner_[m] > own) pointers[m] = static_cast<std::uint16_t>(pointers[m] + delta);
}

std::size_t npc_table_t::list_length(std::uint8_t owner) const {
    std::size_t n = 1;  // the closing 0xFF
    for (const auto& [number, npc] : lists_[owner]) n += npc.length();
    return n;
}

npc_table_t::save_result npc_table_t::check_save() const {
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) of each list
    for (std::size_t m = 0; m < map_count; ++m) {
        if (owner_[m] != m) continue;
        for (const auto& [number, npc] : lists_[m])
            if (npc.ends_list()) return save_result::ends_list;
        const std::size_t begin = list_base + pointers[m];
        const std::size_t end = begin + list_length(static_cast<std::uint8_t>(m));
        if (end > spare_end) return save_result::does_not_fit;
        // The pointer tables lie inside the list area; no list may cover them.
        if (begin < pointer_end && end > pointer_low) return save_result::does_not_fit;
        spans.emplace_back(begin, end);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k)
        if (spans[k].first < spans[k - 1].second) return save_result::does_not_fit;
    return save_result::saved;
}

npc_table_t::save_result npc_table_t::save() {
    if (const save_result r = check_save(); r != save_result::saved) return r;
    for (std::size_t m = 0; m < map_count; ++m) image->set_split_word(pointer_low + m, pointer_high + m, pointers[m]);
    for (std::size_t m = 0; m < map_count; ++m) {
        if (owner_[m] != m) continue;
        std::size_t at = list_base + pointers[m];
        for (const auto& [number, npc] : lists_[m]) {
            const std::vector<std::uint8_t> bytes = npc.encode();
            image->write(at, bytes);
            at += bytes.size();
        }
        image->set_byte(at, 0xFF);
    }
    return save_result::saved;
}

std::unique_ptr<npc_table_t> make_npc_table(rom_t& rom) { return std::make_unique<npc_table_t>(rom); }

} // namespace nes
