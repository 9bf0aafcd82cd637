#include "records/goods.h"

#include "core/rom.h"
#include "records/goods_table.h"
#include "text/closed_name.h"

namespace nes {

namespace {
// Any byte from 0xB0 to 0xFE is a page byte; no character begins at record
// byte 255 or later.
constexpr closed_name_rule_t goods_name_rule{0xFE, goods_t::max_record};
} // namespace

void goods_t::decode(const rom_t& image, std::uint8_t number, std::size_t record_offset) {
    id = number;
    type = image.byte(kind_base + id);
    power = has_power() ? image.byte(power_base + id) : 0;
    target = has_target() ? image.byte(target_base + id) : 0;
    price = static_cast<std::uint16_t>(image.byte(record_offset) | image.byte(record_offset + 1) << 8);
    name = read_closed_name(image, record_offset + price_bytes, record_offset, goods_name_rule).name;
}

std::vector<std::uint8_t> goods_t::record() const {
    std::vector<std::uint8_t> r = {static_cast<std::uint8_t>(price & 0xFF), static_cast<std::uint8_t>(price >> 8)};
    const auto bytes = encode_closed_name(name);
    r.insert(r.end(), bytes.begin(), bytes.end());
    return r;
}

std::size_t goods_t::record_length(const game_text_t& name) {
    return price_bytes + encode_closed_name(name).size();
}

std::size_t goods_t::encode(rom_t& image, std::size_t destination) const {
    const auto bytes = record();
    image.require(destination, bytes.size(), "item record");
    // Whatever destination it is given, the record may land only among the
    // item records: anywhere else the fence refuses it and puts back what
    // was written.
    write_fence_t fence(image, goods_table_t::record_ranges());
    encode_tables(image);
    image.write(destination, bytes);
    fence.commit();
    return bytes.size();
}

void goods_t::encode_tables(rom_t& image) const {
    image.set_byte(kind_base + id, type);
    if (has_power()) image.set_byte(power_base + id, power);
    if (has_target()) image.set_byte(target_base + id, target);
}

} // namespace nes
