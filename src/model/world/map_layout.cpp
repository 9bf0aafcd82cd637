/*
 * Holds one layout in memory. `read` takes the block words from a range of the image, derives each
 * block's record offset and grid coordinate, and copies each record's 64 cells and 8 masks into
 * flat arrays indexed by block number. Edits go through `swap`, `set_bank_bit`, `extend` and
 * `set_block` on those arrays, and `save` writes the words back from `start` and then the readable
 * records. `uses` counts this layout's words, and `other_uses`, filled by the store, adds the
 * other layouts' words so that `is_shared` can count them.
 */
#include "world/map_layout.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

namespace {

// A record is read or written only when its word lands inside a bank and all of its bytes lie
// within the image.
bool record_fits(const rom_t& image, std::uint16_t word) {
    return big_block_in_bank(word) && image.contains(big_block_offset(word), big_block_t::size);
}

} // namespace

map_layout_t::map_layout_t(const rom_t& image, std::size_t first, std::size_t last, std::uint8_t first_column,
                           std::uint8_t first_row, std::uint8_t w, std::uint8_t h) {
    read(image, first, last, first_column, first_row, w, h);
}

void map_layout_t::read(const rom_t& image, std::size_t first, std::size_t last, std::uint8_t first_column,
                        std::uint8_t first_row, std::uint8_t w, std::uint8_t h) {
    // Words are two bytes apart, so first 0x65010 and last 0x6540F give 0x3FF / 2 + 1 = 512
    // blocks. A last below first gives no blocks and skips the bounds check.
    const std::size_t count = last < first ? 0 : (last - first) / 2 + 1;
    // This check runs before any member changes, so a failing read leaves the layout as it was.
    if (count > 0) image.require(first, count * 2, "map layout words");
    width = w;
    height = h;
    start = static_cast<std::uint32_t>(first);
    bool same_words = words.size() == count;
    words.resize(count);
    offsets.resize(count);
    coords.resize(count);
    for (std::size_t n = 0; n < count; ++n) {
        const std::uint16_t word = image.word(first + 2 * n);
        same_words = same_words && words[n] == word;
        words[n] = word;
        offsets[n] = static_cast<std::uint32_t>(big_block_offset(word));
        // Blocks fill rows left to right: with width 32, block 33 lands at first_column + 1,
        // first_row + 1. A zero width puts every block on the first cell.
        std::size_t column = width ? n % width : 0, row = width ? n / width : 0;
        coords[n] = {static_cast<std::uint8_t>(first_column + column), 0, static_cast<std::uint8_t>(first_row + row), 0};
    }
    // Every change of a word keeps `uses` in step, so words that read as
    // they stood leave it as it is.
    if (!same_words || uses.size() != count) uses = std::multiset<std::uint16_t>(words.begin(), words.end());
    // Leftover bytes need no clearing, because `reload_block` overwrites every block's slice, with
    // an empty record when the record does not fit.
    cells.resize(count * 64);
    masks.resize(count * 8);
    readable.resize(count);
    for (std::size_t n = 0; n < count; ++n) reload_block(image, n);
}

void map_layout_t::save(rom_t& image) const {
    // Records are checked again against this image, so one that does not fit here is skipped, not
    // written out of range.
    image.require(start, words.size() * 2, "map layout words");
    for (std::size_t n = 0; n < words.size(); ++n) image.set_word(start + 2 * n, words[n]);
    for (std::size_t n = 0; n < words.size(); ++n)
        if (is_readable(n) && record_fits(image, words[n])) block(n).write(image, offsets[n]);
}

// The image is not used.
void map_layout_t::swap(rom_t&, std::size_t i, std::size_t j) { swap(i, j); }

void map_layout_t::swap(std::size_t i, std::size_t j) {
    // After the early return, `uses` stays as it is, since the same words remain, and `coords`
    // stays with the grid position.
    if (i >= size() || j >= size() || i == j) return;
    std::swap(words[i], words[j]);
    std::swap(offsets[i], offsets[j]);
    std::swap_ranges(cells.begin() + static_cast<std::ptrdiff_t>(i * 64),
                     cells.begin() + static_cast<std::ptrdiff_t>(i * 64 + 64),
                     cells.begin() + static_cast<std::ptrdiff_t>(j * 64));
    std::swap_ranges(masks.begin() + static_cast<std::ptrdiff_t>(i * 8),
                     masks.begin() + static_cast<std::ptrdiff_t>(i * 8 + 8),
                     masks.begin() + static_cast<std::ptrdiff_t>(j * 8));
    bool ri = readable[i];
    readable[i] = readable[j];
    readable[j] = ri;
}

void map_layout_t::set_bank_bit(std::size_t block_number, std::uint8_t column, std::uint8_t row, bool bit) {
    if (block_number >= size() || column > 7 || row > 7) return;
    auto& mask = masks[block_number * 8 + row];
    // Column 0 is the high bit: column 2 gives 1 << 5 = 0x20.
    auto flag = static_cast<std::uint8_t>(1u << (7 - column));
    mask = bit ? static_cast<std::uint8_t>(mask | flag) : static_cast<std::uint8_t>(mask & ~flag);
}

std::pair<std::uint32_t, std::uint16_t> map_layout_t::extend(std::size_t block_number, std::uint32_t new_offset) {
    if (block_number >= size()) return {0, 0};
    std::pair<std::uint32_t, std::uint16_t> old{offsets[block_number], words[block_number]};
    // Only one copy of the old word is dropped, so other blocks using it still count.
    if (auto it = uses.find(old.second); it != uses.end()) uses.erase(it);
    std::uint16_t word = big_block_word(new_offset);
    words[block_number] = word;
    offsets[block_number] = static_cast<std::uint32_t>(big_block_offset(word));
    uses.insert(word);
    // Only the bank test is made here; `reload_block` and `save` also check the image bounds.
    readable[block_number] = big_block_in_bank(word);
    return old;
}

void map_layout_t::reload_block(const rom_t& image, std::size_t block_number) {
    if (block_number >= size()) return;
    big_block_t record;
    bool fits = record_fits(image, words[block_number]);
    // An unfit record stays default-built, so the block reads as empty.
    if (fits) record = big_block_t::read(image, offsets[block_number]);
    set_block(block_number, record);
    readable[block_number] = fits;
}

bool map_layout_t::is_shared(std::size_t block_number) const {
    if (block_number >= size()) return false;
    std::uint16_t word = words[block_number];
    // `equal_range` needs `other_uses` in ascending order. A word used once here and once
    // elsewhere counts 1 + 1 = 2, so it is shared.
    const auto [from, to] = std::equal_range(other_uses.begin(), other_uses.end(), word);
    return uses.count(word) + static_cast<std::size_t>(to - from) > 1;
}

big_block_t map_layout_t::block(std::size_t n) const {
    big_block_t record;
    if (n >= size()) return record;
    // Block n occupies cells n*64 to n*64+63 and masks n*8 to n*8+7.
    std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(n * 64), 64, record.cells.begin());
    std::copy_n(masks.begin() + static_cast<std::ptrdiff_t>(n * 8), 8, record.masks.begin());
    return record;
}

void map_layout_t::set_block(std::size_t n, const big_block_t& content) {
    if (n >= size()) return;
    std::copy(content.cells.begin(), content.cells.end(), cells.begin() + static_cast<std::ptrdiff_t>(n * 64));
    std::copy(content.masks.begin(), content.masks.end(), masks.begin() + static_cast<std::ptrdiff_t>(n * 8));
}

} // namespace nes
