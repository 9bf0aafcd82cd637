/*
 * Builds the strings that the NPC editors show: role names, map marker labels, coordinates and
 * talk texts. A general's role comes from the hero table. A villager reads as a shop name when its
 * movement and role give a named shop kind, and otherwise as "村民" with its number. Talk lookups go
 * through bank_text, which finds nothing without a bank or for a group past group_count, so the
 * caller gets an empty string.
 */
#include "world/npc_texts.h"

#include "core/ansi_text.h"
#include "core/name_tables.h"
#include "framework/line_ends.h"
#include "framework/number_text.h"
#include "records/hero_table.h"
#include "text/talk_forms.h"
#include "text/talk_texts.h"
#include "text/text_codec.h"
#include "world/npc.h"

namespace npc_texts {

QString general(const nes::hero_table_t& generals, const nes::text_codec_t& codec, std::uint8_t number) {
    const auto it = generals.heroes.find(number);
    // An unknown general number gives an empty string, not the bare number.
    if (it == generals.heroes.end()) return {};
    return framework::hex2_name(number, QString::fromStdString(nes::utf8_to_ansi(codec.decode(it->second.name))));
}

static QString villager(const nes::npc_t& npc) {
    return framework::hex2_name(npc.role, QStringLiteral("村民"));
}

QString role(const nes::hero_table_t& generals, const nes::text_codec_t& codec, const nes::npc_t& npc) {
    if (npc.is_general) return general(generals, codec, npc.role);
    // An empty name means the movement and role give no shop, and the NPC falls through to the
    // villager label.
    const std::string_view shop = nes::find_shop_type_name(nes::npc_shop_kind(npc.movement, npc.role));
    if (!shop.empty()) return QString::fromUtf8(shop.data(), static_cast<qsizetype>(shop.size()));
    return villager(npc);
}

// Unlike role, the marker label never uses a shop name.
QString marker_label(const nes::hero_table_t& generals, const nes::text_codec_t& codec, const nes::npc_t& npc) {
    return npc.is_general ? general(generals, codec, npc.role) : villager(npc);
}

QString coord(const nes::map_coord_t& c) {
    return framework::format_coord({c.block_x, c.cell_x, c.block_y, c.cell_y});
}

// The text of that key, or none.
static const nes::game_text_t* bank_text(const nes::talk_texts_t* talks, std::uint8_t group, std::uint8_t number) {
    if (!talks || group >= nes::talk_texts_t::group_count) return nullptr;
    // key_of combines the group and number into the bank's key.
    return &talks->text(nes::talk_texts_t::key_of(group, number));
}

QString talk(const nes::talk_texts_t* talks, const nes::text_codec_t& codec, std::uint8_t group,
             std::uint8_t number) {
    const nes::game_text_t* text = bank_text(talks, group, number);
    // This is the form used for the read-only text boxes; talk_line below gives the decoded text
    // without these conversions.
    return text ? framework::lf_text(nes::to_display_text(*text, codec)) : QString();
}

QString talk_line(const nes::talk_texts_t* talks, const nes::text_codec_t& codec, std::uint8_t group,
                  std::uint8_t number) {
    const nes::game_text_t* text = bank_text(talks, group, number);
    return text ? QString::fromStdString(nes::utf8_to_ansi(codec.decode(*text))) : QString();
}

} // namespace npc_texts
