#include "records/goods_attr_table.h"

#include "core/rom.h"

namespace nes {

goods_attr_table_t::goods_attr_table_t(rom_t& image) : rom(&image) {
    rom->require(table_at.front(), required_size - table_at.front(), "item attributes");
    for (std::size_t id = 0; id < item_count; ++id) {
        attrs_t& a = attrs[static_cast<std::uint8_t>(id)];
        for (std::size_t k = 0; k < attr_count; ++k) a[k] = rom->byte(table_at[k] + id);
    }
}

void goods_attr_table_t::save() {
    for (const auto& [id, a] : attrs)
        for (std::size_t k = 0; k < attr_count; ++k) rom->set_byte(table_at[k] + id, a[k]);
}

} // namespace nes
