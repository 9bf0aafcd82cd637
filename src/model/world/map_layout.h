#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "world/big_block.h"
#include "world/map_coord.h"

namespace nes {

class rom_t;

// One layout: a grid of big blocks, 32 wide, one word per block pointing at a
// 72-byte record. A value type: the map editor works on a copy and writes it
// back when it applies.
class map_layout_t {
public:
    map_layout_t() = default;
    // Reads the words first..last (the last word's second byte may lie just
    // past `last`) and every block's record. A record that would lie outside
    // its bank or the image reads as an empty record and is never written
    // back. Throws nes::image_error when the words lie past the image.
    map_layout_t(const rom_t& image, std::size_t first, std::size_t last, std::uint8_t first_column,
                 std::uint8_t first_row, std::uint8_t width, std::uint8_t height);
    map_layout_t(const rom_t* image, std::size_t first, std::size_t last, std::uint8_t first_column,
                 std::uint8_t first_row, std::uint8_t width, std::uint8_t height)
        : map_layout_t(*image, first, last, first_column, first_row, width, height) {}

    std::size_t size() const { return words.size(); }

    // Reads the words and records of a range into this layout, exactly as
    // constructing it over the range would, reusing its storage: reading a
    // layout again after a save then costs little more than the bytes. Throws
    // nes::image_error, before changing anything, when the words lie past the
    // image.
    void read(const rom_t& image, std::size_t first, std::size_t last, std::uint8_t first_column,
              std::uint8_t first_row, std::uint8_t width, std::uint8_t height);

    // Writes every word, then every readable block's cells and masks.
    void save(rom_t& image) const;
    // Exchanges two blocks with everything they hold in memory (words,
    // offsets, cells and masks); the image is not read.
    void swap(rom_t& image, std::size_t i, std::size_t j);
    void swap(std::size_t i, std::size_t j);
    // Sets or clears bit 7 - column of the block's mask byte for the row.
    void set_bank_bit(std::size_t block, std::uint8_t column, std::uint8_t row, bool bit);
    // Points the block at a new record, returning {old record offset, old
    // word}. The cells and masks stay; the caller reloads them.
    std::pair<std::uint32_t, std::uint16_t> extend(std::size_t block, std::uint32_t new_offset);
    // Copies the block's record from the image into cells and masks.
    void reload_block(const rom_t& image, std::size_t block);
    // Whether another block, of this layout or of any other layout of the
    // store, points at the same record; false for a block out of range.
    bool is_shared(std::size_t block) const;

    // The block's record as held in memory.
    big_block_t block(std::size_t n) const;
    // Replaces the block's cells and masks in memory; nothing out of range.
    void set_block(std::size_t n, const big_block_t& content);
    // Whether the block's record lies inside its bank and the image, so that
    // `save` writes it.
    bool is_readable(std::size_t n) const { return n < readable.size() && readable[n]; }

    std::vector<std::uint16_t> words;
    std::vector<std::uint32_t> offsets;
    std::vector<map_coord_t> coords;
    std::uint8_t width = 0;
    std::uint8_t height = 0;
    std::vector<std::uint8_t> cells;  // 64 per block
    std::vector<std::uint8_t> masks;  // 8 per block
    std::multiset<std::uint16_t> uses;
    std::uint32_t start = 0;
    // The words of the other layouts of the store (a word shared by two
    // overlapping layouts counted once), so that `is_shared` sees them; in
    // ascending order, a word as often as it is used.
    std::vector<std::uint16_t> other_uses;
    std::vector<bool> readable;
};

} // namespace nes
