#pragma once
#include <QString>
#include <cstdint>

#include "world/map_coord.h"

namespace nes {
class hero_table_t;
class talk_texts_t;
class text_codec_t;
struct npc_t;
} // namespace nes

// How the NPC editors and the map's NPC layer name an NPC.
namespace npc_texts {

// "%02X %s" with the general's number and decoded name; empty when the
// number is no general's.
QString general(const nes::hero_table_t& generals, const nes::text_codec_t& codec, std::uint8_t number);
// The "角色" column: a general as above; a villager by the name of the shop
// it keeps, else "%02X 村民".
QString role(const nes::hero_table_t& generals, const nes::text_codec_t& codec, const nes::npc_t& npc);
// The label of the NPC's marker when its place is picked on the map.
QString marker_label(const nes::hero_table_t& generals, const nes::text_codec_t& codec, const nes::npc_t& npc);
// "%02X %02X %02X %02X".
QString coord(const nes::map_coord_t& c);
// The dialogue text keyed group * 256 + number in display form, for the
// editor's previews. Empty without a dialogue-text bank (`talks` null) and for
// a group past the bank's eight.
QString talk(const nes::talk_texts_t* talks, const nes::text_codec_t& codec, std::uint8_t group,
             std::uint8_t number);
// The same text decoded as it stands, for a list row.
QString talk_line(const nes::talk_texts_t* talks, const nes::text_codec_t& codec, std::uint8_t group,
                  std::uint8_t number);

} // namespace npc_texts
