/*
 * Loads three tables that give each general a state outside its record: one post-battle byte per
 * general, a 32-byte bitmap, and the slot entries whose third byte is slot_mark. `states` is
 * derived from them, with slot over bitmap over default. `set_state` keeps the two sets and
 * `states` in step, and checks the slot members against the slot count found while reading. Copies
 * of what was read let `save` rewrite only the tables that changed.
 */
#include "records/hero_state_table.h"

#include "core/rom.h"

namespace nes {

namespace {

constexpr std::size_t general_count = 256;

// Entry e starts 3e bytes past slot_base; for e = 2 that is slot_base + 6, whose byte +1 holds the
// general and byte +2 the mark.
std::size_t entry_at(std::size_t e) { return hero_state_table_t::slot_base + e * hero_state_table_t::entry_bytes; }

// Entries without the mark are skipped both when reading and when saving, so their bytes are never
// rewritten.
bool is_slot(const rom_t& image, std::size_t e) { return image.byte(entry_at(e) + 2) == hero_state_table_t::slot_mark; }

} // namespace

hero_state_table_t::hero_state_table_t(rom_t& image) : rom(&image) {
    // All three regions are checked before any byte is read, so a short image throws with nothing
    // half-read.
    rom->require(post_battle_base, general_count, "general post-battle states");
    rom->require(bitmap_base, bitmap_bytes, "general state bitmap");
    rom->require(slot_base, slot_entries * entry_bytes, "general state slots");

    for (std::size_t g = 0; g < general_count; ++g)
        post_battle[static_cast<std::uint8_t>(g)] = rom->byte(post_battle_base + g);
    for (std::size_t j = 0; j < bitmap_bytes; ++j) {
        const std::uint8_t bits = rom->byte(bitmap_base + j);
        for (std::size_t i = 0; i < 8; ++i)
            if (bits & (0x80 >> i)) bitmap_generals.insert(static_cast<std::uint8_t>(8 * j + i));
    }
    for (std::size_t e = 0; e < slot_entries; ++e) {
        if (!is_slot(*rom, e)) continue;
        // Several slots naming the same general collapse in the set, so slot_generals can be
        // smaller than slot_count_.
        ++slot_count_;
        slot_generals.insert(rom->byte(entry_at(e) + 1));
    }

    for (std::size_t g = 0; g < general_count; ++g) states[static_cast<std::uint8_t>(g)] = state_default;
    // This order makes slot beat bitmap beat default; a general in both sets reads 0x01, though
    // its bitmap bit stays set.
    for (std::uint8_t g : bitmap_generals) states[g] = state_bitmap;
    for (std::uint8_t g : slot_generals) states[g] = state_slot;

    read_post_battle_ = post_battle;
    read_bitmap_ = bitmap_generals;
    read_slots_ = slot_generals;
}

std::size_t hero_state_table_t::named_slots() const {
    // Slot members {0, 5, 9} give 2.
    return slot_generals.size() - (slot_generals.contains(0) ? 1 : 0);
}

bool hero_state_table_t::set_state(std::uint8_t general, std::uint8_t state) {
    if (state == state_slot) {
        // A general already in a slot may take 0x01 again even when no slot is free.
        if (!slot_generals.contains(general) && named_slots() >= slot_count_) return false;
    } else if (general == 0) {
        // General 0 can leave 0x01 only once other generals name every slot.
        if (named_slots() < slot_count_) return false;
    }

    states[general] = state;
    switch (state) {
    case state_slot:
        slot_generals.insert(general);
        bitmap_generals.erase(general);
        break;
    case state_bitmap:
        bitmap_generals.insert(general);
        slot_generals.erase(general);
        break;
    case state_default:
        bitmap_generals.erase(general);
        slot_generals.erase(general);
        break;
    default: break;
    }
    // The last free slot taken: general 0 is named by none now.
    if (general != 0 && slot_generals.contains(0) && named_slots() >= slot_count_) {
        // With 3 slots and members {0, 4, 7}, giving 9 state 0x01 makes four members, three of
        // them named, so 0 is dropped.
        slot_generals.erase(0);
        states[0] = bitmap_generals.contains(0) ? state_bitmap : state_default;
    }
    return true;
}

void hero_state_table_t::save() {
    // Any change to the map rewrites all of its bytes.
    if (post_battle != read_post_battle_)
        for (const auto& [g, value] : post_battle) rom->set_byte(post_battle_base + g, value);

    if (bitmap_generals != read_bitmap_) {
        for (std::size_t j = 0; j < bitmap_bytes; ++j) {
            std::uint8_t bits = 0;
            for (std::size_t i = 0; i < 8; ++i)
                if (bitmap_generals.contains(static_cast<std::uint8_t>(8 * j + i))) bits |= 0x80 >> i;
            rom->set_byte(bitmap_base + j, bits);
        }
    }

    if (slot_generals != read_slots_) {
        // std::set iterates in ascending order, so the generals fill the marked entries lowest
        // first.
        auto next = slot_generals.begin();
        for (std::size_t e = 0; e < slot_entries; ++e) {
            if (!is_slot(*rom, e)) continue;
            // Slots behind the last member are freed; a free slot names general 0.
            rom->set_byte(entry_at(e) + 1, next == slot_generals.end() ? 0 : *next++);
        }
    }

    // Refreshed copies make a second save with no edits write nothing.
    read_post_battle_ = post_battle;
    read_bitmap_ = bitmap_generals;
    read_slots_ = slot_generals;
}

} // namespace nes
