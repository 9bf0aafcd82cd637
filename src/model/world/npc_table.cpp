#include "world/npc_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/rom.h"
#include "core/write_fence.h"

namespace nes {

const std::set<std::uint8_t> npc_special_maps = [] {
    std::set<std::uint8_t> s{0x0E, 0x11, 0x12, 0x32, 0x34, 0x35, 0x36, 0x53, 0x6C, 0x6D, 0x81, 0x95, 0x96};
    for (int m = 0x58; m <= 0x68; ++m)
        if (m != 0x61) s.insert(static_cast<std::uint8_t>(m));
    return s;
}();

npc_table_t::npc_table_t(rom_t& image) : rom(&image) {
    image.require(pointer_low, pointer_end - pointer_low, "NPC pointer tables");
    image.require(spare_begin, spare_bytes, "NPC spare area");

    std::array<std::uint16_t, map_count> stored{};
    for (std::size_t i = 0; i < map_count; ++i) stored[i] = image.split_word(pointer_low + i, pointer_high + i);
    // A special map stored with the next map's list reads empty and gets its
    // own closing byte at the save. Only these maps look at the next
    // pointer, so the last map reads nothing past the tables.
    std::array<bool, map_count> lone{};
    for (std::size_t i = 0; i + 1 < map_count; ++i)
        lone[i] = npc_special_maps.contains(static_cast<std::uint8_t>(i)) && stored[i] == stored[i + 1];

    // Each such byte goes where the list it was stored with begins, and that
    // list and every one behind it in the image move up one byte. Going by
    // place in the image rather than by map id keeps maps that share a
    // pointer together even when a special map lies between them.
    for (std::size_t i = 0; i < map_count; ++i) {
        int before = 0;
        for (std::size_t j = 0; j < map_count; ++j)
            if (lone[j] && (stored[j] < stored[i] || (stored[j] == stored[i] && (!lone[i] || j < i)))) ++before;
        pointers[i] = static_cast<std::uint16_t>(stored[i] + before);
    }

    // Maps whose stored pointers are equal keep one list, read once.
    std::map<std::uint16_t, std::uint8_t> owners;
    std::size_t lists_end_as_read = 0;
    for (std::size_t i = 0; i < map_count; ++i) {
        const auto map = static_cast<std::uint8_t>(i);
        owner_[i] = map;
        if (lone[i]) continue;
        const auto [found, fresh] = owners.emplace(stored[i], map);
        if (!fresh) {
            owner_[i] = found->second;
            continue;
        }
        lists_end_as_read = std::max(lists_end_as_read, read_list(map, list_base + stored[i]));
    }

    // Until the lists change, the count is the one this read gives: the
    // spare bytes not in use, less the closing byte each special map above
    // will take.
    as_read_ = placed_lists();
    read_free_bytes_ = static_cast<int>(spare_bytes) - static_cast<int>(std::count(lone.begin(), lone.end(), true)) -
                       static_cast<int>(spare_used(image.read(spare_begin, spare_bytes), lists_end_as_read));
}

std::size_t npc_table_t::spare_used(const std::vector<std::uint8_t>& spare, std::size_t lists_end) {
    const std::size_t reached = lists_end > spare_begin ? std::min(lists_end - spare_begin, spare.size()) : 0;
    for (std::size_t k = reached; k + 1 < spare.size(); ++k)
        if (spare[k] == 0xFF && spare[k + 1] == 0xFF) return k;
    return spare.size();
}

std::size_t npc_table_t::read_list(std::uint8_t map, std::size_t offset) {
    list_t& list = lists_[map];
    int number = 0;
    while (rom->byte(offset) != 0xFF) {
        const bool flagged = (rom->byte(offset + 3) & npc_t::event_flag) != 0;
        const std::size_t length = flagged ? npc_t::event_bytes : npc_t::short_bytes;
        list.emplace(number++, npc_t::decode(rom->span(offset, length)));
        offset += length;
    }
    return offset + 1;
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
    shift_behind(map, static_cast<int>(npc.length()));
    return number;
}

void npc_table_t::erase(std::uint8_t map, int number) {
    if (map >= map_count) return;
    list_t& l = lists_[owner_[map]];
    const auto it = l.find(number);
    if (it == l.end()) return;
    const int length = static_cast<int>(it->second.length());
    l.erase(it);
    shift_behind(map, -length);
}

void npc_table_t::shift_behind(std::uint8_t map, int delta) {
    // Every list that lies behind this one in the image moves; maps that keep
    // this list keep its pointer.
    const std::uint16_t at = pointers[owner_[map]];
    for (std::uint16_t& p : pointers)
        if (p > at) p = static_cast<std::uint16_t>(p + delta);
}

std::vector<npc_table_t::placed_list_t> npc_table_t::placed_lists() const {
    std::vector<placed_list_t> placed;
    for (std::size_t m = 0; m < map_count; ++m) {
        if (owner_[m] != m) continue;
        placed_list_t l{list_base + pointers[m], {}};
        for (const auto& [number, npc] : lists_[m]) {
            const std::vector<std::uint8_t> bytes = npc.encode();
            l.bytes.insert(l.bytes.end(), bytes.begin(), bytes.end());
        }
        l.bytes.push_back(0xFF);
        placed.push_back(std::move(l));
    }
    return placed;
}

int npc_table_t::free_bytes() const {
    const std::vector<placed_list_t> placed = placed_lists();
    return placed == as_read_ ? read_free_bytes_ : free_bytes_once_written(placed);
}

int npc_table_t::free_bytes_once_written(const std::vector<placed_list_t>& placed) const {
    std::vector<std::uint8_t> spare = rom->read(spare_begin, spare_bytes);
    std::size_t end = 0;
    for (const placed_list_t& l : placed) {
        for (std::size_t k = 0; k < l.bytes.size(); ++k)
            if (l.at + k >= spare_begin && l.at + k < spare_end) spare[l.at + k - spare_begin] = l.bytes[k];
        end = std::max(end, l.at + l.bytes.size());
    }
    return static_cast<int>(spare_bytes - spare_used(spare, end));
}

npc_table_t::save_result npc_table_t::check_save() const {
    for (std::size_t m = 0; m < map_count; ++m)
        for (const auto& [number, npc] : lists_[m])
            if (npc.ends_list()) return save_result::ends_list;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // [begin, end) of each list
    for (const placed_list_t& l : placed_lists()) {
        const std::size_t end = l.at + l.bytes.size();
        // Where a list starts counts as much as where it ends: one led in
        // front of the region would land on the pointer tables or on the
        // chest records before them.
        if (l.at < lists_begin || end > lists_end) return save_result::does_not_fit;
        spans.emplace_back(l.at, end);
    }
    std::sort(spans.begin(), spans.end());
    for (std::size_t k = 1; k < spans.size(); ++k)
        if (spans[k].first < spans[k - 1].second) return save_result::does_not_fit;
    return save_result::saved;
}

npc_table_t::save_result npc_table_t::save() {
    if (const save_result r = check_save(); r != save_result::saved) return r;
    const bool written = write_fenced(*rom, {{pointer_low, pointer_end}, {lists_begin, lists_end}}, [&] {
        for (std::size_t m = 0; m < map_count; ++m)
            rom->set_split_word(pointer_low + m, pointer_high + m, pointers[m]);
        // The lists never go onto their own pointer tables.
        return write_fenced(*rom, {{lists_begin, lists_end}}, [&] {
            for (const placed_list_t& l : placed_lists()) rom->write(l.at, l.bytes);
            return true;
        });
    });
    if (!written) return save_result::does_not_fit;
    // The image now reads as the lists stand.
    as_read_ = placed_lists();
    read_free_bytes_ = free_bytes_once_written(as_read_);
    return save_result::saved;
}

std::unique_ptr<npc_table_t> make_npc_table(rom_t& image) { return std::make_unique<npc_table_t>(image); }

} // namespace nes
