#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <queue>
#include <utility>
#include <vector>

#include "world/map_layout.h"

namespace nes {

class rom_t;

// Every layout of the image and the blank records an extension may take.
// A document member, built on demand.
class map_layouts_t {
public:
    // Reads the 24 layouts and scans the free regions. Throws
    // nes::image_error when the word lists or a free region lie past the
    // image.
    explicit map_layouts_t(rom_t& image);
    explicit map_layouts_t(rom_t* image);

    // Reads every layout again from the image, keeping the free queue (less
    // any record a word now uses). The map editor calls it after it applies,
    // so that a layout overlapping the applied one, or sharing its records,
    // never holds an older copy.
    void reload_layouts();
    // Whether a block of a layout shares its record with any other block of
    // the store; false for a layout or block that does not exist.
    bool is_shared(std::uint16_t layout_id, std::size_t block) const;

    rom_t* rom;
    // Reaching an id that is not present (24-27) creates an empty layout.
    std::map<std::uint16_t, map_layout_t> layouts;
    // Layout id -> {width 32, H}.
    std::map<std::uint16_t, std::pair<std::uint8_t, std::uint8_t>> sizes;
    // Blank record offsets, first found first taken; taken records are never
    // returned.
    std::queue<std::uint32_t> free;

private:
    void read_layouts();
    void share_uses();
    void scan_free();
    // Every record offset a word of the store points at, ascending, once each.
    std::vector<std::uint32_t> used_records() const;
};

} // namespace nes
