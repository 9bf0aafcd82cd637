/*
 * Holds the 55 stratagem records and repacks their names on save. packed_end and fits measure the
 * names from stratagem 0's pointer, optionally with one name swapped in. save writes only when
 * fits holds, and it fences its writes to the attribute tables, the name region and the pointer
 * tables.
 */
#include "records/plot_table.h"

#include "core/rom.h"
#include "records/packed_records.h"

namespace nes {

plot_table_t::plot_table_t(rom_t& image) : rom(&image) {
    // Every fixed region first, so a short image fails before anything is read.
    rom->require(plot_t::pointer_low, plot_t::count, "stratagem tables");
    rom->require(plot_t::pointer_high, plot_t::count, "stratagem tables");
    for (std::size_t table : plot_t::attribute_tables) rom->require(table, plot_t::count, "stratagem tables");
    records.resize(plot_t::count);
    for (std::size_t n = 0; n < plot_t::count; ++n) records[n].decode(*rom, static_cast<std::uint8_t>(n));
}

std::size_t plot_table_t::start() const {
    // Stratagem 0's current pointer is the origin that every size check and the repacking in save
    // measure from.
    return plot_t::name_base + rom->split_word(plot_t::pointer_low, plot_t::pointer_high);
}

std::size_t plot_table_t::packed_end(std::optional<std::uint8_t> renamed, const game_text_t& name) const {
    std::size_t end = start();
    for (const auto& r : records)
        end += plot_t::name_bytes(renamed && *renamed == r.index ? name : r.name).size();
    return end;
}

bool plot_table_t::fits(std::optional<std::uint8_t> renamed, const game_text_t& name) const {
    for (const auto& r : records)
        if (!plot_t::name_reads_back(renamed && *renamed == r.index ? name : r.name)) return false;
    // Returns false on the first name that would not read back, before the byte span is checked.
    return names_region.holds(start(), packed_end(renamed, name) - start());
}

std::vector<byte_range_t> plot_table_t::record_ranges() {
    std::vector<byte_range_t> ranges = {names_region};
    for (std::size_t table : plot_t::attribute_tables) ranges.push_back({table, table + plot_t::count});
    return ranges;
}

bool plot_table_t::save() {
    if (!fits()) return false;
    std::vector<byte_range_t> owned = record_ranges();
    // save also rewrites every name pointer, so the pointer tables join the fence here.
    owned.push_back(pointer_tables);
    packed_records_t packed(plot_t::name_base, start() - plot_t::name_base);
    const bool written = write_fenced(*rom, std::move(owned), [&] {
        for (const auto& r : records) {
            r.encode_attributes(*rom);
            rom->set_split_word(plot_t::pointer_low + r.index, plot_t::pointer_high + r.index,
                                packed.add(plot_t::name_bytes(r.name)));
        }
        packed.write(*rom, names_region);
        return true;
    });
    if (!written) return false;
    for (auto& r : records) r.decode_attributes(*rom);
    return true;
}

} // namespace nes
