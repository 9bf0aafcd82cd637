#include "records/goods_range.h"

#include "core/rom.h"

namespace nes {

goods_range_t::goods_range_t(rom_t& image) : rom(&image) {
    rom->require(first_byte, required_size - first_byte, "item ranges");
    multi_upper = rom->byte(multi_upper_at.front());
    multi_lower = rom->byte(multi_lower_at.front());
    keep_upper = rom->byte(keep_upper_at);
    keep_lower = rom->byte(keep_lower_at);
}

void goods_range_t::save() {
    for (std::size_t at : multi_upper_at) rom->set_byte(at, multi_upper);
    for (std::size_t at : multi_lower_at) rom->set_byte(at, multi_lower);
    rom->set_byte(keep_upper_at, keep_upper);
    rom->set_byte(keep_lower_at, keep_lower);
}

} // namespace nes
