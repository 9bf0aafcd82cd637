/*
 * Reads the 256 record pointers, split over a low-byte and a high-byte table, and decodes each
 * general from record_base plus its pointer. `save` repacks every record from general 0's pointer
 * into a scratch buffer, rewrites both pointer tables, and writes the records under fences. `fits`
 * and `packed_end` predict that layout without writing anything.
 */
#include "records/hero_table.h"

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

hero_table_t::hero_table_t(rom_t& image) : rom(&image) {
    // Every fixed region first, so a short image fails before anything is read.
    rom->require(pointer_low, general_count, "general pointers");
    rom->require(pointer_high, general_count, "general pointers");
    rom->require(record_base, bank_end - record_base, "general records");
    rom->require(hero_t::attack_base, general_count, "general attack bytes");
    rom->require(hero_t::death_base, general_count, "general death bytes");

    const bool vexal = rom->is_vexal();
    for (std::size_t g = 0; g < general_count; ++g) {
        const auto number = static_cast<std::uint8_t>(g);
        const std::uint16_t pointer = rom->split_word(pointer_low + g, pointer_high + g);
        hero_t hero;
        hero.decode(vexal, *rom, record_base + pointer, number);
        hero.bind_refs(*rom);
        heroes.emplace(number, std::move(hero));
    }
}

hero_table_t::~hero_table_t() = default;

std::uint16_t hero_table_t::first_pointer() const { return rom->split_word(pointer_low, pointer_high); }

std::size_t hero_table_t::packed_end() const {
    // The records' end is general 0's pointer plus every record's length, since `save` packs them
    // back to back.
    std::size_t end = first_pointer();
    for (const auto& [g, hero] : heroes) end += hero.record_length();
    return end;
}

bool hero_table_t::fits() const {
    const std::size_t first = first_pointer();
    // The block behind the records must fit as well, so 224 bytes are added to the records'
    // length.
    return records_region.holds(record_base + first, packed_end() - first + sprite_model_block);
}

std::optional<std::uint16_t> hero_table_t::save() {
    if (!fits()) return std::nullopt;
    const bool vexal = rom->is_vexal();
    packed_records_t packed(record_base, first_pointer());
    // The pointer tables and the records region are both fenced; `packed.write` adds a fence of
    // its own over the region alone.
    const bool written = write_fenced(*rom, {pointer_tables, records_region}, [&] {
        for (const auto& [g, hero] : heroes)
            rom->set_split_word(pointer_low + g, pointer_high + g, packed.add(hero.record(vexal)));
        packed.write(*rom, records_region);
        return true;
    });
    if (!written) return std::nullopt;
    // fits() keeps the end within bank_end, at most 0xC000 past record_base, so the cast loses
    // nothing.
    return static_cast<std::uint16_t>(packed.end_pointer());
}

} // namespace nes
