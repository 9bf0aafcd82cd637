#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/goods_place.h"

namespace nes {

class rom_t;

// The hidden treasures: 64 slots spread over five planar tables. A slot whose
// five bytes are all 0xFF is free; the entries are the slots up to the last
// one in use, so a deletion stays deleted and its slot can be used again.
class hidden_goods_table_t {
public:
    static constexpr std::size_t slot_count = 64;
    static constexpr std::size_t cell_y_at = 0x6B010;
    static constexpr std::size_t block_y_at = 0x6B050;
    static constexpr std::size_t cell_x_at = 0x6B090;
    static constexpr std::size_t block_x_at = 0x6B0D0;
    static constexpr std::size_t item_at = 0x6B110;
    static constexpr std::uint8_t free_byte = 0xFF;

    // Throws nes::image_error, before reading, when the image is too short.
    explicit hidden_goods_table_t(rom_t& image);

    // Writes the entries into slots 0, 1, ... and frees every slot behind them.
    void save();

    bool full() const { return entries.size() >= slot_count; }

    rom_t* rom = nullptr;
    std::vector<goods_place_t> entries;

private:
    void require() const;
};

} // namespace nes
