/*
 * Decodes 7- or 9-byte NPC records into npc_t fields and packs them back, and derives the shop
 * kind from movement and role.
 */
#include "world/npc.h"

#include "core/image_error.h"

namespace nes {

std::uint8_t npc_shop_kind(std::uint8_t movement, std::uint8_t role) {
    // Role 0x5E takes the first number of each pair, and any other role takes the second.
    const bool first = role == 0x5E;
    switch (movement) {
    case 0xC: return first ? 3 : 4;
    case 0xD: return first ? 1 : 2;
    case 0xE: return first ? 5 : 6;
    default: return 0;
    }
}

npc_t npc_t::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < short_bytes) throw image_error("NPC record cut short");
    npc_t n;
    // A clear bit 7 marks a general.
    n.is_general = (bytes[0] & 0x80) == 0;
    n.talk_group = static_cast<std::uint8_t>((bytes[0] >> 4) & 7);
    n.coord.cell_y = static_cast<std::uint8_t>(bytes[0] & 0x0F);
    n.coord.block_y = bytes[1];
    n.movement = static_cast<std::uint8_t>(bytes[2] >> 4);
    n.coord.cell_x = static_cast<std::uint8_t>(bytes[2] & 0x0F);
    n.flat = (bytes[3] & 0x80) != 0;
    n.image_copy = (bytes[3] & 0x40) != 0;
    n.has_event = (bytes[3] & event_flag) != 0;
    n.coord.block_x = static_cast<std::uint8_t>(bytes[3] & 0x1F);
    n.talk1 = bytes[4];
    n.talk2 = bytes[5];
    n.role = bytes[6];
    if (n.has_event) {
        if (bytes.size() < event_bytes) throw image_error("NPC record cut short");
        // The event is little-endian. For example, bytes 34 12 give 0x1234.
        n.event = static_cast<std::uint16_t>(bytes[7] | (bytes[8] << 8));
    }
    // shop_kind is not stored in the record, so it is derived again after decoding.
    n.refresh_shop_kind();
    return n;
}

std::vector<std::uint8_t> npc_t::encode() const {
    std::vector<std::uint8_t> r(length());
    // Each field is masked to its width so that a value too large cannot spill into its
    // neighbours.
    r[0] = static_cast<std::uint8_t>((is_general ? 0 : 0x80) | ((talk_group & 7) << 4) | (coord.cell_y & 0x0F));
    r[1] = coord.block_y;
    r[2] = static_cast<std::uint8_t>(((movement & 0x0F) << 4) | (coord.cell_x & 0x0F));
    r[3] = static_cast<std::uint8_t>((flat ? 0x80 : 0) | (image_copy ? 0x40 : 0) | (coord.block_x & 0x1F));
    r[4] = talk1;
    r[5] = talk2;
    r[6] = role;
    // The flag is set whenever length() is 9. This means a nonzero event gains the flag even when
    // has_event was false.
    if (r.size() == event_bytes) {
        r[3] = static_cast<std::uint8_t>(r[3] | event_flag);
        r[7] = static_cast<std::uint8_t>(event & 0xFF);
        r[8] = static_cast<std::uint8_t>(event >> 8);
    }
    return r;
}

} // namespace nes
