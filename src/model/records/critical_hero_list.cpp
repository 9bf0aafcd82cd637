/*
 * Keeps the list of generals with the triple critical hit, reading and writing slot bytes in the
 * image directly. On a plain image it may first install a routine and marker that make the slots
 * usable. members mirrors the non-empty slots and is updated by add and remove.
 */
#include "records/critical_hero_list.h"

#include <algorithm>
#include <span>

#include "core/rom.h"

namespace nes {

critical_hero_list_t::critical_hero_list_t(rom_t& image) : rom(&image), vexal_(image.is_vexal()) {
    // The extended edition needs no install; only its 16 slots are checked.
    if (vexal_) {
        first_slot = vexal_slots_at;
        slot_count_ = vexal_slot_count;
        rom->require(first_slot, slot_count_, "critical-hit list");
    } else {
        first_slot = plain_slots_at;
        slot_count_ = plain_slot_count;
        rom->require(routine_at, routine.size(), "critical-hit routine");
        rom->require(marker_at, install_bytes, "critical-hit list");
        const auto has = [this](std::size_t at, std::span<const std::uint8_t> bytes) {
            return std::ranges::equal(rom->span(at, bytes.size()), bytes);
        };
        // The install happens only when both are absent. Either one found counts as installed and
        // nothing is written.
        if (!has(routine_at, routine) && !has(marker_at, marker)) {
            rom->write(routine_at, routine);
            rom->write(marker_at, marker);
            // Fills 0x7BC68 through 0x7BC77 with 0xFF: the byte after the marker and all 15 slots.
            for (std::size_t at = marker_at + marker.size(); at < marker_at + install_bytes; ++at)
                rom->set_byte(at, empty_slot);
            installed_now_ = true;
        }
    }
    for (std::size_t i = 0; i < slot_count_; ++i) {
        const std::uint8_t g = rom->byte(first_slot + i);
        // emplace keeps the first slot when a general appears twice.
        if (!slot_empty(g)) members.emplace(g, i);
    }
}

bool critical_hero_list_t::slot_empty(std::uint8_t value) const {
    // On the extended edition 0x00 also reads as empty.
    return value == empty_slot || (vexal_ && value == 0x00);
}

bool critical_hero_list_t::full() const {
    // Checks the image bytes rather than members.
    for (std::size_t i = 0; i < slot_count_; ++i)
        if (slot_empty(rom->byte(first_slot + i))) return false;
    return true;
}

bool critical_hero_list_t::add(std::uint8_t general) {
    // A value that reads as empty could never be found again, so it is refused.
    if (contains(general) || slot_empty(general)) return false;
    for (std::size_t i = 0; i < slot_count_; ++i) {
        if (!slot_empty(rom->byte(first_slot + i))) continue;
        rom->set_byte(first_slot + i, general);
        members.emplace(general, i);
        return true;
    }
    return false;
}

bool critical_hero_list_t::remove(std::uint8_t general) {
    if (!contains(general)) return false;
    for (std::size_t i = 0; i < slot_count_; ++i)
        if (rom->byte(first_slot + i) == general) rom->set_byte(first_slot + i, empty_slot);
    members.erase(general);
    return true;
}

} // namespace nes
