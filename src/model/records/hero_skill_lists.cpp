/*
 * Works on the extended edition's three skill lists in the image directly: each query reads the
 * slots and each change writes at once. list maps a skill to its fixed region, which the
 * constructor's check and every operation share. On a plain image every call returns before
 * touching the image.
 */
#include "records/hero_skill_lists.h"

#include "core/rom.h"

namespace nes {

hero_skill_lists_t::hero_skill_lists_t(rom_t& image) : rom(&image), vexal_(image.is_vexal()) {
    if (!vexal_) return;
    for (hero_skill_t s : {hero_skill_t::awaken, hero_skill_t::evade, hero_skill_t::endure})
        rom->require(list(s).at, list(s).slots, "general skill lists");
}

const hero_skill_lists_t::list_t& hero_skill_lists_t::list(hero_skill_t skill) {
    switch (skill) {
    case hero_skill_t::awaken: return awaken_list;
    case hero_skill_t::evade: return evade_list;
    // endure leaves the switch and reaches the return below, so a value outside the three also
    // gets the endure list.
    case hero_skill_t::endure: break;
    }
    return endure_list;
}

bool hero_skill_lists_t::contains(hero_skill_t skill, std::uint8_t general) const {
    if (!vexal_) return false;
    const list_t& l = list(skill);
    for (std::size_t i = 0; i < l.slots; ++i)
        if (rom->byte(l.at + i) == general) return true;
    return false;
}

hero_skill_lists_t::add_result hero_skill_lists_t::add(hero_skill_t skill, std::uint8_t general) {
    if (!vexal_) return add_result::absent;
    // A member further on counts even behind a free slot, so a general is
    // never stored twice.
    if (contains(skill, general)) return add_result::already_member;
    const list_t& l = list(skill);
    for (std::size_t i = 0; i < l.slots; ++i) {
        if (rom->byte(l.at + i) != free_slot) continue;
        rom->set_byte(l.at + i, general);
        return add_result::added;
    }
    return add_result::full;
}

void hero_skill_lists_t::remove(hero_skill_t skill, std::uint8_t general) {
    if (!vexal_) return;
    const list_t& l = list(skill);
    for (std::size_t i = 0; i < l.slots; ++i)
        if (rom->byte(l.at + i) == general) rom->set_byte(l.at + i, free_slot);
}

} // namespace nes
