#include "records/hero_table.h"

#include "core/rom.h"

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
    std::size_t end = first_pointer();
    for (const auto& [g, hero] : heroes) end += hero.record_length();
    return end;
}

bool hero_table_t::fits() const {
    return record_base + packed_end() + sprite_model_block <= bank_end;
}

std::optional<std::uint16_t> hero_table_t::save() {
    if (!fits()) return std::nullopt;
    const bool vexal = rom->is_vexal();
    std::size_t position = first_pointer();
    rom->require(record_base + position, packed_end() - position, "general records");
    for (const auto& [g, hero] : heroes) {
        rom->set_split_word(pointer_low + g, pointer_high + g, static_cast<std::uint16_t>(position));
        position += hero.encode(vexal, *rom, record_base + position);
    }
    return static_cast<std::uint16_t>(position);
}

} // namespace nes
