/*
 * Maps the seven starting-item rows onto three separate image areas. Rows 0 to 4 share one block
 * of items followed by a block of counts. Row 5 has its own six items and six counts. Row 6 is a
 * single item byte. Reading, editing whole rows, and saving all go through the same offsets.
 */
#include "story/init_goods_table.h"

#include <stdexcept>
#include <string>

#include "core/rom.h"

namespace nes {

namespace {

constexpr std::size_t shared_rows = 5;

} // namespace

void init_goods_table_t::require() const {
    // counts_at - items_at is 0x1E, or 30 item bytes. With 30 count bytes added, 60 bytes are
    // checked from items_at.
    rom->require(items_at, counts_at + shared_rows * pair_count - items_at, "initial items");
    // Row 5's counts follow its six items directly, so 12 bytes cover both.
    rom->require(row5_items_at, 2 * pair_count, "initial items");
    rom->require(row6_item_at, 1, "initial items");
}

init_goods_table_t::init_goods_table_t(rom_t& image) : rom(&image) {
    require();
    for (std::size_t r = 0; r < shared_rows; ++r)
        for (std::size_t j = 0; j < pair_count; ++j)
            rows[r][j] = {rom->byte(items_at + pair_count * r + j), rom->byte(counts_at + pair_count * r + j)};
    for (std::size_t j = 0; j < pair_count; ++j)
        rows[5][j] = {rom->byte(row5_items_at + j), rom->byte(row5_counts_at + j)};
    // Row 6 has no count byte in the image, so it always reads as 1 and its other five pairs stay
    // zero.
    rows[6][0] = {rom->byte(row6_item_at), 1};
}

void init_goods_table_t::set_row(std::size_t row, const row_t& pairs) {
    if (row >= row_count) throw std::out_of_range("initial item row " + std::to_string(row));
    rows[row] = pairs;
}

void init_goods_table_t::save() {
    // Bounds are checked again before the first write, so a short image throws before any byte
    // changes.
    require();
    for (std::size_t r = 0; r < shared_rows; ++r)
        for (std::size_t j = 0; j < pair_count; ++j) {
            rom->set_byte(items_at + pair_count * r + j, rows[r][j].item);
            rom->set_byte(counts_at + pair_count * r + j, rows[r][j].count);
        }
    for (std::size_t j = 0; j < pair_count; ++j) {
        rom->set_byte(row5_items_at + j, rows[5][j].item);
        rom->set_byte(row5_counts_at + j, rows[5][j].count);
    }
    rom->set_byte(row6_item_at, rows[6][0].item);
}

std::unique_ptr<init_goods_table_t> make_init_goods_table(rom_t& image) {
    return std::make_unique<init_goods_table_t>(image);
}

} // namespace nes
