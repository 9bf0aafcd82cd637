#include "core/palette_store.h"

#include <algorithm>
#include <stdexcept>

#include "core/master_palette.h"

namespace nes {

namespace {

constexpr std::array<std::uint8_t, 4> sprite_keys = {0, 5, 10, 15};

std::uint32_t read_four(const rom_t& rom, std::size_t offset) {
    auto b = rom.span(offset, 4);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

void write_four(rom_t& rom, std::size_t offset, std::uint32_t value) {
    const std::array<std::uint8_t, 4> b = {
        static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    rom.write(offset, b);
}

palette_group_t black_group() {
    palette_group_t g;
    g.fill(black_index);
    return g;
}

} // namespace

palette_store_t::palette_store_t(rom_t& rom) : palette_store_t(&rom) {}

palette_store_t::palette_store_t(rom_t* rom) : image(rom) {
    if (!image) throw std::invalid_argument("palette store without an image");
    // The pointer tables, sprite palettes and portrait colours, all at once.
    image->require(set_low_table, portrait_colors_offset + 4 - set_low_table, "palette tables");
    reload();
}

void palette_store_t::reload() {
    for (std::size_t i = 0; i < set_count; ++i) read_set(i);
    portrait_colors = read_four(*image, portrait_colors_offset);
    for (std::size_t k = 0; k < sprite_keys.size(); ++k)
        sprite_palettes_[sprite_keys[k]] = read_four(*image, sprite_palette_offset + 4 * k);
}

std::size_t palette_store_t::scan_limit() const { return std::min(set_bank_end, image->size()); }

void palette_store_t::read_set(std::size_t set) {
    extent_t& e = extents_[set];
    const std::uint16_t pointer = image->split_word(set_low_table + set, set_high_table + set);
    // Set 0's bytes begin one past the address its pointer gives.
    e.start = set_bank + pointer + (set == 0 ? 1 : 0);
    e.palettes = 0;
    e.terminated = false;

    const std::size_t limit = scan_limit();
    std::vector<palette_group_t> groups;
    std::size_t pos = e.start;
    // The first palette is read whatever its first byte; the end marker is
    // looked for only after a palette.
    while (pos + 4 <= limit) {
        if (e.palettes % 4 == 0) groups.push_back(black_group());
        auto bytes = image->span(pos, 4);
        std::copy(bytes.begin(), bytes.end(), groups.back().begin() + 4 * (e.palettes % 4));
        ++e.palettes;
        pos += 4;
        if (pos < limit && image->byte(pos) == set_end) {
            e.terminated = true;
            break;
        }
    }
    palette_sets[static_cast<std::uint8_t>(set)] = std::move(groups);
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
    write_four(*image, sprite_palette_offset + 4 * k, colors);
    reload();
}

void palette_store_t::set_portrait_colors(std::uint32_t colors) {
    write_four(*image, portrait_colors_offset, colors);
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

    image->require(written.start, 4 * palettes, "palette set");
    for (std::size_t p = 0; p < palettes; ++p) {
        const palette_group_t& g = groups[p / 4];
        for (std::size_t b = 0; b < 4; ++b) {
            const std::size_t offset = written.start + 4 * p + b;
            const std::uint8_t value = g[4 * (p % 4) + b];
            if (keeps_set_shape(offset, value)) image->set_byte(offset, value);
        }
    }

    reload();
}

} // namespace nes
