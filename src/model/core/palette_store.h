#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "core/rom.h"

namespace nes {

// Four palettes of four colour indices; palette p at entries 4p to 4p + 3.
using palette_group_t = std::array<std::uint8_t, 16>;

// The palettes of the image: the four portrait colours, the four sprite
// palettes and the 224 palette sets the maps draw with. Every setter writes
// the image at once; there is no separate save.
class palette_store_t {
public:
    static constexpr std::size_t set_count = 224;
    static constexpr std::size_t set_low_table = 0x6B830;
    static constexpr std::size_t set_high_table = 0x6B910;
    // The sets live in this bank; a set never reads past its end.
    static constexpr std::size_t set_bank = 0x60010;
    static constexpr std::size_t set_bank_end = 0x70010;
    static constexpr std::size_t sprite_palette_offset = 0x6BA01;
    static constexpr std::size_t portrait_colors_offset = 0x6BF4B;
    // The byte after a palette that ends its set.
    static constexpr std::uint8_t set_end = 0xFF;

    // Throws nes::image_error when the image lacks the palette tables.
    explicit palette_store_t(rom_t& image);
    explicit palette_store_t(rom_t* image);

    // Sprite palettes exist for keys 0, 5, 10 and 15; colour 0 is the lowest
    // byte. Any other key reads 0 and is never written.
    std::uint32_t get_sprite_palette(int key) const;
    void set_sprite_palette(int key, std::uint32_t colors);

    // The one path that writes the portrait colours (colour 0 lowest).
    void set_portrait_colors(std::uint32_t colors);

    // The groups of a set (empty for a set number out of range). Entries past
    // the set's last palette read black_index and are never written.
    const std::vector<palette_group_t>& get_palette_set(int set) const;
    // Group `group` of a set, or all black when the set has no such group.
    palette_group_t get_palette_group(int set, std::size_t group = 0) const;
    // Writes the leading palettes given over the set's own bytes: at most its
    // own palette count, never its terminating byte nor what follows; groups
    // not given keep their bytes. Every set sharing the bytes shows the change.
    void set_palette_set(int set, const std::vector<palette_group_t>& groups);

    // How many palettes the set holds, and where its bytes begin.
    std::size_t palette_count(int set) const;
    std::size_t set_offset(int set) const;

    rom_t* rom;
    // Four colour indices at 0x6BF4B-0x6BF4E, colour 0 in the lowest byte.
    std::uint32_t portrait_colors = 0;
    // Set number (0-223) -> groups of four palettes in file order; every group
    // but the last holds four palettes.
    std::map<std::uint8_t, std::vector<palette_group_t>> palette_sets;

private:
    struct extent_t {
        std::size_t start = 0;
        std::size_t palettes = 0;
        bool terminated = false;  // ended by its 0xFF (not by the bank's end)
        std::size_t end() const { return start + 4 * palettes; }
    };

    // Reads every palette again after a write. Sets may share bytes with each
    // other (and, in a foreign image, with the tables), so rereading all of
    // them keeps every copy in memory equal to the image: a later write of a
    // stale copy could otherwise revert an earlier edit.
    void reload();
    void read_sets();
    // A byte whose change would end a set early or remove a set's end.
    bool keeps_set_shape(std::size_t offset, std::uint8_t value) const;
    std::size_t scan_limit() const;

    std::map<std::uint8_t, std::uint32_t> sprite_palettes_;
    std::array<extent_t, set_count> extents_{};
};

} // namespace nes
