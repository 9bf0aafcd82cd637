#include "world/map_layouts.h"

#include <algorithm>
#include <set>

#include "core/rom.h"
#include "world/map_layout_ranges.h"

namespace nes {

map_layouts_t::map_layouts_t(rom_t& rom) : image(&rom) {
    read_layouts();
    scan_free();
}

map_layouts_t::map_layouts_t(rom_t* rom) : map_layouts_t(*rom) {}

void map_layouts_t::read_layouts() {
    std::map<std::uint16_t, map_layout_t> fresh;
    for (const auto& range : map_layout_ranges) {
        fresh[range.layout_id] =
            map_layout_t(*image, range.first, range.last, 0, range.row0, map_layout_width, range.height);
        sizes[range.layout_id] = {map_layout_width, range.height};
    }
    layouts = std::move(fresh);
    share_uses();
}

// Each layout learns the words of the others. Overlapping layouts read the
// same words from the same bytes; a word is one use however many layouts
// read it, so it is counted by its address.
void map_layouts_t::share_uses() {
    std::map<std::uint32_t, std::uint16_t> by_address;
    for (const auto& [id, layout] : layouts)
        for (std::size_t n = 0; n < layout.size(); ++n) by_address[layout.start + 2 * static_cast<std::uint32_t>(n)] = layout.words[n];
    for (auto& [id, layout] : layouts) {
        layout.other_uses.clear();
        std::uint32_t own_end = layout.start + 2 * static_cast<std::uint32_t>(layout.size());
        for (const auto& [address, word] : by_address)
            if (address < layout.start || address >= own_end) layout.other_uses.insert(word);
    }
}

void map_layouts_t::scan_free() {
    std::set<std::uint32_t> used;
    for (const auto& [id, layout] : layouts)
        for (std::size_t n = 0; n < layout.size(); ++n) used.insert(layout.offsets[n]);

    for (std::size_t r = 0; r < map_free_regions.size(); ++r) {
        const auto& region = map_free_regions[r];
        // On a plain image the first region holds the portrait strips.
        if (r == 0 && !image->is_vexal()) continue;
        auto bytes = image->span(region.start, region.length);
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
            if (record.is_blank() && !used.count(static_cast<std::uint32_t>(b))) free.push(static_cast<std::uint32_t>(b));
            c += big_block_t::size;
        }
    }
}

void map_layouts_t::reload_layouts() {
    read_layouts();
    std::set<std::uint32_t> used;
    for (const auto& [id, layout] : layouts)
        for (auto offset : layout.offsets) used.insert(offset);
    std::queue<std::uint32_t> kept;
    for (; !free.empty(); free.pop())
        if (!used.count(free.front())) kept.push(free.front());
    free = std::move(kept);
}

bool map_layouts_t::is_shared(std::uint16_t layout_id, std::size_t block) const {
    auto it = layouts.find(layout_id);
    return it != layouts.end() && it->second.is_shared(block);
}

} // namespace nes
