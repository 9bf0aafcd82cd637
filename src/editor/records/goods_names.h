#pragma once
#include <QString>
#include <cstdint>
#include <map>

#include "records/goods.h"

namespace framework {
class code_combo;
}
namespace nes {
class text_codec_t;
}

// Item names of the treasure editors, decoded by the text codec.
using goods_map_t = std::map<std::uint8_t, nes::goods_t>;

// The item's name; an empty text for an id no item has.
QString goods_name(const goods_map_t& goods, const nes::text_codec_t& codec, int id);
// The item's name, or "%02X" for an id no item has.
QString goods_name_or_code(const goods_map_t& goods, const nes::text_codec_t& codec, int id);
// Every item as "%02X %s" in id order, item data = id.
void fill_goods_combo(framework::code_combo* combo, const goods_map_t& goods, const nes::text_codec_t& codec);
