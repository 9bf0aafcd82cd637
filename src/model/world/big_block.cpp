/*
 * Moves 72-byte big-block records between the image and memory: read copies the first 64 bytes
 * into the cells and the next 8 into the masks, and write lays them back in that same order at the
 * offset.
 */
#include "world/big_block.h"

#include <algorithm>

#include "core/rom.h"

namespace nes {

big_block_t big_block_t::read(const rom_t& image, std::size_t offset) {
    auto bytes = image.span(offset, size);
    big_block_t block;
    std::copy_n(bytes.begin(), block.cells.size(), block.cells.begin());
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(block.cells.size()), block.masks.size(), block.masks.begin());
    return block;
}

void big_block_t::write(rom_t& image, std::size_t offset) const {
    image.require(offset, size, "big block");
    image.write(offset, cells);
    image.write(offset + cells.size(), masks);
}

bool big_block_t::is_blank() const {
    auto all = [this](std::uint8_t v) {
        return std::all_of(cells.begin(), cells.end(), [v](std::uint8_t b) { return b == v; }) &&
               std::all_of(masks.begin(), masks.end(), [v](std::uint8_t b) { return b == v; });
    };
    // A record that mixes 0x00 and 0xFF bytes is not blank, since each call of the lambda needs
    // every cell and mask to equal the one value.
    return all(0x00) || all(0xFF);
}

} // namespace nes
