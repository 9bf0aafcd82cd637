/*
 * Encodes 7-byte NPC records and plants the per-map NPC lists, their split pointer tables and the
 * spare area behind them. plant_npc_lists takes two passes over maps 0-191. The first sizes every
 * stored list so that the block ends exactly at lists_end. The second writes the lists in map
 * order from the start it computed, then gives shared maps their partners' pointers.
 */
#include "support/npc_records.h"

#include <algorithm>

namespace zt {

npc_record npc_bytes(bool villager, std::uint8_t group, std::uint8_t block_x, std::uint8_t cell_x,
                     std::uint8_t block_y, std::uint8_t cell_y, std::uint8_t movement, std::uint8_t talk1,
                     std::uint8_t talk2, std::uint8_t role) {
    // Byte 0 packs the villager flag into bit 7, the group into bits 4-6 and cell_y into bits 0-3;
    // a villager in group 2 with cell_y 5 gives 0xA5. Byte 2 holds movement above cell_x. Byte 3
    // keeps 5 bits of block_x.
    return {static_cast<std::uint8_t>((villager ? 0x80 : 0) | ((group & 7) << 4) | (cell_y & 0x0F)), block_y,
            static_cast<std::uint8_t>((movement << 4) | (cell_x & 0x0F)), static_cast<std::uint8_t>(block_x & 0x1F),
            talk1, talk2, role};
}

planted_npcs plant_npc_lists(image_builder& image, const npc_plan& plan) {
    // Each stored map costs its 0xFF closer plus its records, and a shared map costs nothing. With
    // no lists and no sharing, the total is 192.
    std::size_t total = 0;
    for (int m = 0; m < 192; ++m) {
        if (plan.share_with.contains(m)) continue;
        total += 1;
        if (auto it = plan.lists.find(m); it != plan.lists.end())
            for (const auto& r : it->second) total += r.size();
    }
    planted_npcs out;
    out.first = plan.lists_end - total;
    std::size_t at = out.first;
    for (int m = 0; m < 192; ++m) {
        if (plan.share_with.contains(m)) continue;
        // Pointers are relative to npc_list_base and cut to 16 bits.
        out.pointers[m] = static_cast<std::uint16_t>(at - npc_list_base);
        if (auto it = plan.lists.find(m); it != plan.lists.end())
            for (const auto& r : it->second) {
                image.poke(at, r);
                at += r.size();
            }
        image.poke(at++, {0xFF});
    }
    // Shared maps are resolved after the pass, so a map can name a partner that comes later in map
    // order.
    for (const auto& [m, other] : plan.share_with) out.pointers[m] = out.pointers[other];
    image.split_pointers(npc_pointer_low, npc_pointer_high,
                         std::vector<std::uint16_t>(out.pointers.begin(), out.pointers.end()));
    // The spare area runs from npc_spare for 88 bytes. Only the part not already covered by lists
    // is filled.
    const std::size_t behind = std::max(npc_spare, plan.lists_end);
    if (behind < npc_spare + 88) image.fill(behind, npc_spare + 88 - behind, plan.spare_fill);
    // FF FF goes in only if both bytes lie inside the area and at or behind `behind`. The default
    // pair 20 with lists_end = npc_spare lands at npc_spare + 20.
    if (plan.spare_pair + 1 < 88 && npc_spare + plan.spare_pair >= behind)
        image.poke(npc_spare + plan.spare_pair, {0xFF, 0xFF});
    return out;
}

} // namespace zt
