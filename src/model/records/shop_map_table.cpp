/*
 * Reads one byte per map, the shop's product set number, from a table whose base the caller picks,
 * and writes each byte back there. The two factories choose the weapon table or the item table.
 */
#include "records/shop_map_table.h"

#include "core/rom.h"

namespace nes {

shop_map_table_t::shop_map_table_t(rom_t& image, std::size_t first) : base(first), rom(&image) {
    rom->require(base, map_count, "shop maps");
    for (std::size_t m = 0; m < map_count; ++m) shops[static_cast<std::uint8_t>(m)] = rom->byte(base + m);
}

void shop_map_table_t::save() {
    for (const auto& [m, set] : shops) rom->set_byte(base + m, set);
}

std::unique_ptr<shop_map_table_t> make_weapon_shop_map_table(rom_t& image) {
    return std::make_unique<shop_map_table_t>(image, shop_map_table_t::weapon_base);
}
std::unique_ptr<shop_map_table_t> make_item_shop_map_table(rom_t& image) {
    return std::make_unique<shop_map_table_t>(image, shop_map_table_t::item_base);
}

} // namespace nes
