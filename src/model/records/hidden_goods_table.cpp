/*
 * Hidden treasures stored as five planar tables of 64 bytes: four coordinate bytes and an item
 * byte per slot. The constructor keeps every slot up to the last one in use, free slots before it
 * included. `save` writes the entries from slot 0 and fills every later slot with 0xFF.
 */
#include "records/hidden_goods_table.h"

#include "core/rom.h"

namespace nes {

namespace {

// The first four planes follow the byte order of reversed_coord_bytes, and save relies on this
// order.
constexpr std::size_t planes[] = {hidden_goods_table_t::cell_y_at, hidden_goods_table_t::block_y_at,
                                  hidden_goods_table_t::cell_x_at, hidden_goods_table_t::block_x_at,
                                  hidden_goods_table_t::item_at};

} // namespace

void hidden_goods_table_t::require() const {
    // One span from the first plane to the end of the item plane: 0x100 + 64 = 0x140 bytes.
    rom->require(cell_y_at, item_at + slot_count - cell_y_at, "hidden treasures");
}

hidden_goods_table_t::hidden_goods_table_t(rom_t& image) : rom(&image) {
    require();
    std::size_t used = 0;
    for (std::size_t i = 0; i < slot_count; ++i)
        for (std::size_t plane : planes)
            if (rom->byte(plane + i) != free_byte) used = i + 1;
    for (std::size_t i = 0; i < used; ++i) {
        entries.push_back({coord_from_reversed(rom->byte(cell_y_at + i), rom->byte(block_y_at + i),
                                               rom->byte(cell_x_at + i), rom->byte(block_x_at + i)),
                           rom->byte(item_at + i)});
    }
}

void hidden_goods_table_t::save() {
    require();
    for (std::size_t i = 0; i < slot_count; ++i) {
        if (i < entries.size()) {
            const auto c = reversed_coord_bytes(entries[i].coord);
            for (std::size_t b = 0; b < 4; ++b) rom->set_byte(planes[b] + i, c[b]);
            rom->set_byte(item_at + i, entries[i].item);
        } else {
            // Every slot past the entries gets 0xFF in all five planes.
            for (std::size_t plane : planes) rom->set_byte(plane + i, free_byte);
        }
    }
}

} // namespace nes
