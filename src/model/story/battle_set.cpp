/*
 * Loads and stores sets of story-battle numbers kept in image slots. A set is filled from slot
 * bytes through a filter, edited in memory, and then written back in ascending order, padded with
 * an empty byte. battle_run_t ties one set to a consecutive run whose capacity is the run length.
 */
#include "story/battle_set.h"

namespace nes {

bool battle_set_t::add(std::uint8_t battle) {
    // A battle already present counts as added even when the set is full.
    if (has(battle)) return true;
    if (members.size() >= capacity) return false;
    members.insert(battle);
    return true;
}

void battle_set_t::write(rom_t& image, std::span<const std::size_t> places, std::uint8_t empty,
                         std::optional<std::uint8_t> left_out) const {
    std::set<std::uint8_t> kept = members;
    // For members {3,7,9}, two places and left_out 7, the set becomes {3,9} and writes 3 then 9.
    // Any surplus left after that is cut off by the loop below.
    if (kept.size() > places.size() && left_out) kept.erase(*left_out);
    auto member = kept.begin();
    for (const std::size_t slot : places) image.set_byte(slot, member == kept.end() ? empty : *member++);
}

std::vector<std::size_t> battle_set_t::run(std::size_t first, std::size_t count) {
    std::vector<std::size_t> places(count);
    for (std::size_t k = 0; k < count; ++k) places[k] = first + k;
    return places;
}

void battle_set_t::require(const rom_t& image, std::span<const std::size_t> places, const char* what) {
    for (const std::size_t slot : places) image.require(slot, 1, what);
}

battle_run_t::battle_run_t(rom_t& image, std::size_t first, std::size_t count, const char* what)
    : rom(&image), battles(count), first_(first) {
    image.require(first, count, what);
    // FF slots are skipped, so a run holding 05 FF 02 yields the members {2,5}.
    battles.read(image, battle_set_t::run(first, count), [](std::uint8_t b) { return b != empty; });
}

} // namespace nes
