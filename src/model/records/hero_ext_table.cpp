/*
 * Holds the extended edition's three general lists as sets and its capture and behead battle bytes
 * as maps keyed by general, all read once by the constructor. Edits stay in memory until save,
 * which rewrites only lists that differ from the copy taken at the last read or save, and both
 * battle tables whole. On a plain image nothing is read, so every table stays empty.
 */
#include "records/hero_ext_table.h"

#include "core/rom.h"

namespace nes {

namespace {
constexpr std::size_t general_count = 256;
}

hero_ext_table_t::hero_ext_table_t(rom_t& image) : rom(&image), vexal_(image.is_vexal()) {
    if (!vexal_) return;
    // Every region is checked before the first read, so a short image throws with no table partly
    // filled.
    for (std::size_t at : list_at) rom->require(at, list_bytes, "general extension lists");
    rom->require(capture_base, general_count, "general capture battles");
    rom->require(behead_base, general_count, "general behead battles");

    for (std::size_t l = 0; l < list_count; ++l)
        for (std::uint8_t g : rom->span(list_at[l], list_bytes))
            if (g != end_byte) lists[l].insert(g);
    for (std::size_t g = 0; g < general_count; ++g) {
        capture_battle[static_cast<std::uint8_t>(g)] = rom->byte(capture_base + g);
        behead_battle[static_cast<std::uint8_t>(g)] = rom->byte(behead_base + g);
    }
    read_lists_ = lists;
}

bool hero_ext_table_t::add(std::size_t list, std::uint8_t general) {
    auto& members = lists.at(list);
    if (members.contains(general)) return true;
    if (!vexal_ || general == end_byte || members.size() >= max_members) return false;
    members.insert(general);
    return true;
}

bool hero_ext_table_t::remove(std::size_t list, std::uint8_t general) { return lists.at(list).erase(general) > 0; }

void hero_ext_table_t::save() {
    if (!vexal_) return;
    for (std::size_t l = 0; l < list_count; ++l) {
        if (lists[l] == read_lists_[l]) continue;
        // All 128 bytes: a list read full keeps no stale member in its last.
        for (std::size_t i = 0; i < list_bytes; ++i) rom->set_byte(list_at[l] + i, end_byte);
        std::size_t i = 0;
        for (std::uint8_t g : lists[l]) {
            if (i >= list_bytes) break;
            rom->set_byte(list_at[l] + i++, g);
        }
    }
    // The copy is refreshed so that a list left alone since this save is skipped by the next one.
    read_lists_ = lists;
    for (const auto& [g, battle] : capture_battle) rom->set_byte(capture_base + g, battle);
    for (const auto& [g, battle] : behead_battle) rom->set_byte(behead_base + g, battle);
}

} // namespace nes
