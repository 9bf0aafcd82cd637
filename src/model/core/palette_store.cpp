#include "core/palette_store.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <stdexcept>

#include "core/master_palette.h"

namespace nes {

namespace {

constexpr std::array<std::uint8_t, 4> sprite_keys = {0, 5, 10, 15};

std::uint32_t read_four(const rom_t& image, std::size_t offset) {
    auto b = image.span(offset, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void write_four(rom_t& image, std::size_t offset, std::uint32_t value) {
    const std::array<std::uint8_t, 4> b = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    image.write(offset, b);
}

palette_group_t black_group() {
    palette_group_t g;
    g.fill(black_index);
    return g;
}

} // namespace

palette_store_t::palette_store_t(rom_t& image) : palette_store_t(&image) {}

palette_store_t::palette_store_t(rom_t* image) : rom(image) {
    if (!rom) throw std::invalid_argument("palette store without an image");
    // The pointer tables, sprite palettes and portrait colours, all at once.
    rom->require(set_low_table, portrait_colors_offset + 4 - set_low_table, "palette tables");
    reload();
}

void palette_store_t::reload() {
    read_sets();
    portrait_colors = read_four(*rom, portrait_colors_offset);
    for (std::size_t k = 0; k < sprite_keys.size(); ++k)
        sprite_palettes_[sprite_keys[k]] = read_four(*rom, sprite_palette_offset + 4 * k);
}

std::size_t palette_store_t::scan_limit() const { return std::min(set_bank_end, rom->size()); }

// A set is its palettes from its start up to the first 0xFF found where a
// next palette would begin, or up to the last whole palette before the scan
// limit. Sets whose starts lie four bytes apart (or coincide) end at the same
// place, so the starts are taken from the highest down, and a scan stops at
// the next start above it in the same four-byte phase and takes that set's
// end. Every byte is looked at once however the pointers overlap.
void palette_store_t::read_sets() {
    const std::size_t limit = scan_limit();
    // The constructor required the tables, which lie inside the bank.
    const std::span<const std::uint8_t> bank = rom->span(set_bank, limit - set_bank);
    const std::size_t n = bank.size();

    for (std::size_t set = 0; set < set_count; ++set) {
        const std::uint16_t pointer = rom->split_word(set_low_table + set, set_high_table + set);
        // Set 0's bytes begin one past the address its pointer gives.
        extents_[set] = {set_bank + pointer + (set == 0 ? 1 : 0), 0, false};
    }

    // Relative start -> {end, terminated}, for each distinct start.
    std::map<std::size_t, std::pair<std::size_t, bool>, std::greater<>> ends;
    for (const extent_t& e : extents_) ends.emplace(e.start - set_bank, std::pair<std::size_t, bool>{});
    std::array<std::optional<std::size_t>, 4> above;  // the lowest start seen so far, per phase
    for (auto& [s, end] : ends) {
        const std::optional<std::size_t> next = above[s % 4];
        above[s % 4] = s;
        if (s + 4 > n) {  // not even one palette fits
            end = {s, false};
            continue;
        }
        // The first palette is read whatever its first byte; the end marker
        // is looked for only after a palette, up to the next start above.
        const bool joins = next && *next < n;
        const std::size_t stop = joins ? *next + 1 : n;
        std::size_t q = s + 4;
        while (q < stop && bank[q] != set_end) q += 4;
        if (q < stop)
            end = {q, true};
        else if (joins)
            end = ends.at(*next);
        else
            end = {s + (n - s) / 4 * 4, false};
    }

    // Sets that start at one place share one reading.
    std::map<std::size_t, const std::vector<palette_group_t>*> read;
    for (std::size_t set = 0; set < set_count; ++set) {
        extent_t& e = extents_[set];
        const auto [end, terminated] = ends.at(e.start - set_bank);
        e.palettes = (end - (e.start - set_bank)) / 4;
        e.terminated = terminated;
        auto& groups = palette_sets[static_cast<std::uint8_t>(set)];
        if (const auto it = read.find(e.start); it != read.end()) {
            groups = *it->second;
            continue;
        }
        groups.resize((e.palettes + 3) / 4);
        if (e.palettes > 0) {  // a start may lie past a short image's end
            // Groups are 16 plain bytes each, so the set copies in one piece.
            static_assert(sizeof(palette_group_t) == 16);
            std::memcpy(groups.data(), bank.data() + (e.start - set_bank), 4 * e.palettes);
            if (const std::size_t used = 4 * (e.palettes % 4); used != 0)
                std::fill(groups.back().begin() + static_cast<std::ptrdiff_t>(used), groups.back().end(), black_index);
        }
        read.emplace(e.start, &groups);
    }
}

bool palette_store_t::keeps_set_shape(std::size_t offset, std::uint8_t value) const {
    for (const extent_t& e : extents_) {
        if (e.terminated && offset == e.end()) return false;
        // 0xFF at a palette boundary inside a set would end it there.
        if (value == set_end && offset > e.start && offset < e.end() && (offset - e.start) % 4 == 0)
            return false;
    }
    return true;
}

std::uint32_t palette_store_t::get_sprite_palette(int key) const {
    auto it = key >= 0 && key <= 0xFF ? sprite_palettes_.find(static_cast<std::uint8_t>(key)) : sprite_palettes_.end();
    return it == sprite_palettes_.end() ? 0 : it->second;
}

void palette_store_t::set_sprite_palette(int key, std::uint32_t colors) {
    auto slot = std::find(sprite_keys.begin(), sprite_keys.end(), key);
    if (slot == sprite_keys.end()) return;
    auto k = static_cast<std::size_t>(slot - sprite_keys.begin());
    write_four(*rom, sprite_palette_offset + 4 * k, colors);
    reload();
}

void palette_store_t::set_portrait_colors(std::uint32_t colors) {
    write_four(*rom, portrait_colors_offset, colors);
    reload();
}

const std::vector<palette_group_t>& palette_store_t::get_palette_set(int set) const {
    static const std::vector<palette_group_t> none;
    if (set < 0 || static_cast<std::size_t>(set) >= set_count) return none;
    auto it = palette_sets.find(static_cast<std::uint8_t>(set));
    return it == palette_sets.end() ? none : it->second;
}

palette_group_t palette_store_t::get_palette_group(int set, std::size_t group) const {
    const auto& groups = get_palette_set(set);
    return group < groups.size() ? groups[group] : black_group();
}

std::size_t palette_store_t::palette_count(int set) const {
    if (set < 0 || static_cast<std::size_t>(set) >= set_count) return 0;
    return extents_[static_cast<std::size_t>(set)].palettes;
}

std::size_t palette_store_t::set_offset(int set) const {
    if (set < 0 || static_cast<std::size_t>(set) >= set_count) return 0;
    return extents_[static_cast<std::size_t>(set)].start;
}

void palette_store_t::set_palette_set(int set, const std::vector<palette_group_t>& groups) {
    if (set < 0 || static_cast<std::size_t>(set) >= set_count) return;
    const extent_t written = extents_[static_cast<std::size_t>(set)];
    const std::size_t palettes = std::min(written.palettes, 4 * groups.size());
    if (palettes == 0) return;

    rom->require(written.start, 4 * palettes, "palette set");
    for (std::size_t p = 0; p < palettes; ++p) {
        const palette_group_t& g = groups[p / 4];
        for (std::size_t b = 0; b < 4; ++b) {
            const std::size_t offset = written.start + 4 * p + b;
            const std::uint8_t value = g[4 * (p % 4) + b];
            if (keeps_set_shape(offset, value)) rom->set_byte(offset, value);
        }
    }

    reload();
}

} // namespace nes
