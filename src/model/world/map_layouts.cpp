#include "world/map_layouts.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/rom.h"
#include "world/map_layout_ranges.h"

namespace nes {

map_layouts_t::map_layouts_t(rom_t& image) : rom(&image) {
    read_layouts();
    scan_free();
}

map_layouts_t::map_layouts_t(rom_t* image) : map_layouts_t(*image) {}

void map_layouts_t::read_layouts() {
    // An id of no range was only reached, for a map without a layout; the
    // image holds nothing of it.
    std::erase_if(layouts, [](const auto& entry) {
        return std::none_of(map_layout_ranges.begin(), map_layout_ranges.end(),
                            [&](const map_layout_range_t& range) { return range.layout_id == entry.first; });
    });
    for (const auto& range : map_layout_ranges) {
        layouts[range.layout_id].read(*rom, range.first, range.last, 0, range.row0, map_layout_width, range.height);
        sizes[range.layout_id] = {map_layout_width, range.height};
    }
    share_uses();
}

// Each layout learns the words of the others. Overlapping layouts read the
// same words from the same bytes; a word is one use however many layouts
// read it, so it is counted by its address. The layouts read thousands of
// words, so this works on sorted lists rather than one set a layout.
void map_layouts_t::share_uses() {
    std::vector<std::pair<std::uint32_t, std::uint16_t>> by_address;
    for (const auto& [id, layout] : layouts)
        for (std::size_t n = 0; n < layout.size(); ++n)
            by_address.emplace_back(layout.start + 2 * static_cast<std::uint32_t>(n), layout.words[n]);
    // Of two layouts reading one address, the later in id order stands.
    std::stable_sort(by_address.begin(), by_address.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::uint32_t, std::uint16_t>> unique;
    for (std::size_t i = 0; i < by_address.size(); ++i)
        if (i + 1 == by_address.size() || by_address[i + 1].first != by_address[i].first) unique.push_back(by_address[i]);

    std::vector<std::uint16_t> all;
    all.reserve(unique.size());
    for (const auto& entry : unique) all.push_back(entry.second);
    std::sort(all.begin(), all.end());

    std::vector<std::uint16_t> own;
    for (auto& [id, layout] : layouts) {
        const std::uint32_t own_end = layout.start + 2 * static_cast<std::uint32_t>(layout.size());
        const auto address_below = [](const auto& entry, std::uint32_t address) { return entry.first < address; };
        const auto from = std::lower_bound(unique.begin(), unique.end(), layout.start, address_below);
        const auto to = std::lower_bound(from, unique.end(), own_end, address_below);
        own.clear();
        for (auto it = from; it != to; ++it) own.push_back(it->second);
        std::sort(own.begin(), own.end());
        layout.other_uses.clear();
        std::set_difference(all.begin(), all.end(), own.begin(), own.end(), std::back_inserter(layout.other_uses));
    }
}

void map_layouts_t::scan_free() {
    const std::vector<std::uint32_t> used = used_records();

    for (std::size_t r = 0; r < map_free_regions.size(); ++r) {
        const auto& region = map_free_regions[r];
        // On a plain image the first region holds the portrait strips.
        if (r == 0 && !rom->is_vexal()) continue;
        auto bytes = rom->span(region.start, region.length);
        std::size_t c = 0;
        while (c <= region.length) {
            std::size_t b = region.start + c;
            std::size_t in_bank = (b - 0x10) % big_block_t::bank_size;
            bool record_start = in_bank % big_block_t::size == 0 &&
                                in_bank / big_block_t::size < big_block_t::records_per_bank &&
                                c + big_block_t::size <= region.length;
            if (!record_start) {
                ++c;
                continue;
            }
            big_block_t record;
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(c), 64, record.cells.begin());
            std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(c + 64), 8, record.masks.begin());
            if (record.is_blank() && !std::binary_search(used.begin(), used.end(), static_cast<std::uint32_t>(b)))
                free.push(static_cast<std::uint32_t>(b));
            c += big_block_t::size;
        }
    }
}

void map_layouts_t::reload_layouts() {
    read_layouts();
    if (free.empty()) return;
    const std::vector<std::uint32_t> used = used_records();
    std::queue<std::uint32_t> kept;
    for (; !free.empty(); free.pop())
        if (!std::binary_search(used.begin(), used.end(), free.front())) kept.push(free.front());
    free = std::move(kept);
}

std::vector<std::uint32_t> map_layouts_t::used_records() const {
    std::vector<std::uint32_t> used;
    for (const auto& [id, layout] : layouts) used.insert(used.end(), layout.offsets.begin(), layout.offsets.end());
    std::sort(used.begin(), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    return used;
}

bool map_layouts_t::is_shared(std::uint16_t layout_id, std::size_t block) const {
    auto it = layouts.find(layout_id);
    return it != layouts.end() && it->second.is_shared(block);
}

} // namespace nes
