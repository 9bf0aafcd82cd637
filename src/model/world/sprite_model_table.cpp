#include "world/sprite_model_table.h"

#include "core/rom.h"

namespace nes {

namespace {

sprite_model_entry_t read_entry(const rom_t& rom, std::size_t offset) {
    const auto bytes = rom.span(offset, sprite_model_table_t::entry_bytes);
    return {bytes[0], bytes[1]};
}

void write_entry(rom_t& rom, std::size_t offset, const sprite_model_entry_t& entry) {
    const std::array<std::uint8_t, sprite_model_table_t::entry_bytes> bytes{entry.palette_key, entry.descriptor};
    rom.write(offset, bytes);
}

} // namespace

sprite_model_table_t::sprite_model_table_t(rom_t& rom, const sprite_frames_t& frame_reader)
    : image(&rom), reader(&frame_reader) {
    rom.require(pointer_low, model_count, "sprite model pointers");
    rom.require(pointer_high, model_count, "sprite model pointers");
    rom.require(entry_base, bank_end - entry_base, "sprite model bank");
    for (std::size_t i = 0; i < model_count; ++i) pointers[i] = rom.split_word(pointer_low + i, pointer_high + i);
    for (std::size_t i = 0; i < model_count; ++i) entries[i] = read_entry(rom, entry_base + pointers[i]);
    const std::size_t block_start = entry_base + first_pointer();
    rom.require(block_start, block_bytes, "sprite model block");
    for (std::size_t i = 0; i < model_count; ++i) block[i] = read_entry(rom, block_start + i * entry_bytes);
}

sprite_model_t sprite_model_table_t::get_model(std::size_t i) const {
    sprite_model_t model;
    if (i >= model_count) return model;
    model.palette_key = entries[i].palette_key;
    model.frames = reader->get_descriptor_frames(entries[i].descriptor);
    return model;
}

std::size_t sprite_model_table_t::shift_for(std::uint16_t records_end) const {
    return records_end > first_pointer() ? std::size_t{records_end} - first_pointer() : 0;
}

bool sprite_model_table_t::fits(std::uint16_t records_end) const {
    // Sizes are counted unwrapped: a pointer that would pass 16 bits lies
    // past the bank as well.
    const std::size_t room = bank_end - entry_base;
    const std::size_t shift = shift_for(records_end);
    if (std::size_t{first_pointer()} + shift + block_bytes > room) return false;
    for (const std::uint16_t p : pointers)
        if (p >= first_pointer() && std::size_t{p} + shift + entry_bytes > room) return false;
    return true;
}

bool sprite_model_table_t::save(std::uint16_t records_end) {
    if (!fits(records_end)) return false;
    const std::size_t shift = shift_for(records_end);
    const std::uint16_t first = first_pointer();
    for (std::size_t i = 0; i < model_count; ++i) {
        if (pointers[i] < first) continue;  // lies among the records: left where it is
        const auto moved = static_cast<std::uint16_t>(pointers[i] + shift);
        image->set_split_word(pointer_low + i, pointer_high + i, moved);
        write_entry(*image, entry_base + moved, entries[i]);
        pointers[i] = moved;
    }
    const std::size_t block_start = entry_base + first + shift;
    for (std::size_t i = 0; i < model_count; ++i) write_entry(*image, block_start + i * entry_bytes, block[i]);
    return true;
}

} // namespace nes
