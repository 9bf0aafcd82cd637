#include "world/sprite_model_table.h"

#include <algorithm>
#include <stdexcept>

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

namespace {

sprite_model_entry_t read_entry(const rom_t& image, std::size_t offset) {
    const auto bytes = image.span(offset, sprite_model_table_t::entry_bytes);
    return {bytes[0], bytes[1]};
}

void write_entry(rom_t& image, std::size_t offset, const sprite_model_entry_t& entry) {
    const std::array<std::uint8_t, sprite_model_table_t::entry_bytes> bytes{entry.palette_key, entry.descriptor};
    image.write(offset, bytes);
}

} // namespace

sprite_model_table_t::sprite_model_table_t(rom_t& image, const sprite_frames_t& frame_reader)
    : sprite_model_table_t(image) {
    reader = &frame_reader;
}

sprite_model_table_t::sprite_model_table_t(rom_t& image) : rom(&image) {
    image.require(pointer_low, model_count, "sprite model pointers");
    image.require(pointer_high, model_count, "sprite model pointers");
    image.require(entry_base, bank_end - entry_base, "sprite model bank");
    for (std::size_t i = 0; i < model_count; ++i) pointers[i] = image.split_word(pointer_low + i, pointer_high + i);
    for (std::size_t i = 0; i < model_count; ++i) entries[i] = read_entry(image, entry_base + pointers[i]);
    const std::size_t block_start = entry_base + first_pointer();
    image.require(block_start, block_bytes, "sprite model block");
    for (std::size_t i = 0; i < model_count; ++i) block[i] = read_entry(image, block_start + i * entry_bytes);
}

sprite_model_t sprite_model_table_t::get_model(std::size_t i) const {
    sprite_model_t model;
    if (i >= model_count) return model;
    if (!reader) throw std::logic_error("sprite model drawn from a table without frames");
    model.palette_key = entries[i].palette_key;
    model.frames = reader->get_descriptor_frames(entries[i].descriptor);
    return model;
}

std::size_t sprite_model_table_t::shift_for(std::uint16_t records_end) const {
    return records_end > first_pointer() ? std::size_t{records_end} - first_pointer() : 0;
}

bool sprite_model_table_t::fits(std::uint16_t records_end) const {
    // Offsets are counted unwrapped: a pointer that would pass 16 bits lies
    // past the bank as well.
    const std::size_t shift = shift_for(records_end);
    if (!region.holds(entry_base + first_pointer() + shift, block_bytes)) return false;
    for (const std::uint16_t p : pointers)
        if (p >= first_pointer() && !region.holds(entry_base + p + shift, entry_bytes)) return false;
    return true;
}

bool sprite_model_table_t::save(std::uint16_t records_end) {
    if (!fits(records_end)) return false;
    const std::size_t shift = shift_for(records_end);
    const std::uint16_t first = first_pointer();
    // A model whose pointer lies below model 0's lies among the records and
    // stays where it is: neither its pointer nor its entry is written.
    auto moves = [first](std::uint16_t p) { return p >= first; };
    std::array<std::uint16_t, model_count> moved = pointers;
    for (std::uint16_t& p : moved)
        if (moves(p)) p = static_cast<std::uint16_t>(p + shift);

    const bool written = write_fenced(*rom, {pointer_tables, region}, [&] {
        for (std::size_t i = 0; i < model_count; ++i)
            if (moves(pointers[i])) rom->set_split_word(pointer_low + i, pointer_high + i, moved[i]);
        write_fence_t models_only(*rom, {region});
        for (std::size_t i = 0; i < model_count; ++i)
            if (moves(pointers[i])) write_entry(*rom, entry_base + moved[i], entries[i]);
        // The block last: entries it holds take its values.
        const std::size_t block_start = entry_base + first + shift;
        for (std::size_t i = 0; i < model_count; ++i) write_entry(*rom, block_start + i * entry_bytes, block[i]);
        models_only.commit();
        return true;
    });
    if (written) pointers = moved;
    return written;
}

std::size_t sprite_model_table_t::records_end_in_image() const {
    // Measured by the bytes each record takes where it lies, not by what its
    // name would take written again: a stored name may hold more page bytes
    // than the writer puts, and a model written over its closing byte would
    // open the name to whatever follows.
    std::size_t end = 0;
    for (std::size_t g = 0; g < hero_table_t::general_count; ++g) {
        const std::size_t p = rom->split_word(hero_table_t::pointer_low + g, hero_table_t::pointer_high + g);
        end = std::max(end, p + hero_t::stored_length(*rom, hero_table_t::record_base + p));
    }
    return end;
}

bool sprite_model_table_t::fits_in_place() const {
    // Every entry the save writes lies at or behind model 0's pointer (those
    // below it are not written), so the block's start is the one to hold
    // behind the records.
    return fits(0) && first_pointer() >= records_end_in_image();
}

bool sprite_model_table_t::save_in_place() { return fits_in_place() && save(0); }

bool sprite_model_table_t::fits_behind(const hero_table_t& heroes) const {
    return heroes.fits() && fits(static_cast<std::uint16_t>(heroes.packed_end()));
}

bool sprite_model_table_t::save_behind(hero_table_t& heroes) {
    if (!fits_behind(heroes)) return false;
    return write_fenced(*rom, {hero_table_t::pointer_tables, pointer_tables, region}, [&] {
        const std::optional<std::uint16_t> records_end = heroes.save();
        return records_end && save(*records_end);
    });
}

} // namespace nes
