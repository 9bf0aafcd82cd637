/*
 * Turns item ids into display names for the treasure editors, decoding them with the text codec
 * and converting them to ANSI. Ids outside 0-0xFF or absent from the map give an empty text, or
 * the hex code in goods_name_or_code.
 */
#include "records/goods_names.h"

#include "core/ansi_text.h"
#include "framework/code_combo.h"
#include "framework/number_text.h"
#include "text/text_codec.h"

QString goods_name(const goods_map_t& goods, const nes::text_codec_t& codec, int id) {
    if (id < 0 || id > 0xFF) return {};
    auto it = goods.find(static_cast<std::uint8_t>(id));
    if (it == goods.end()) return {};
    return QString::fromStdString(nes::utf8_to_ansi(codec.decode(it->second.name)));
}

QString goods_name_or_code(const goods_map_t& goods, const nes::text_codec_t& codec, int id) {
    if (id >= 0 && id <= 0xFF && goods.contains(static_cast<std::uint8_t>(id))) return goods_name(goods, codec, id);
    return framework::hex2(id);
}

void fill_goods_combo(framework::code_combo* combo, const goods_map_t& goods, const nes::text_codec_t& codec) {
    // Cleared first so a refill does not duplicate entries; the map yields ids in ascending order.
    combo->remove_all();
    for (const auto& [id, item] : goods) combo->add_code(id, goods_name(goods, codec, id));
}
