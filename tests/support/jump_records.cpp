/*
 * Encodes map jump records in the image's byte layout and plants a table of them. jump_bytes packs
 * the start and destination coordinates into 9 bytes. long_jump_bytes appends a little-endian
 * extra word to make 11 bytes. plant_jump_table writes the records back to back from the chosen
 * table's start offset, then writes the closing bytes after them.
 */
#include "support/jump_records.h"

namespace zt {

jump_record jump_bytes(std::uint8_t nibble, std::array<std::uint8_t, 4> s, std::array<std::uint8_t, 4> d,
                       std::uint8_t dest_map) {
    // The coordinates are stored in reverse array order. Only the low nibble of s[3] joins
    // `nibble` in byte 0, so nibble 0x20 with s[3] = 0x17 gives 0x27. Byte 4 keeps only the low
    // nibble of d[3].
    return {static_cast<std::uint8_t>(nibble | (s[3] & 0x0F)), s[2], s[1], s[0], static_cast<std::uint8_t>(d[3] & 0x0F),
            d[2], d[1], d[0], dest_map};
}

jump_record long_jump_bytes(std::array<std::uint8_t, 4> s, std::array<std::uint8_t, 4> d, std::uint8_t dest_map,
                            std::uint16_t extra) {
    // The long form always carries nibble 0x20 in byte 0.
    jump_record r = jump_bytes(0x20, s, d, dest_map);
    r.push_back(static_cast<std::uint8_t>(extra & 0xFF));
    r.push_back(static_cast<std::uint8_t>(extra >> 8));
    return r;
}

std::vector<std::size_t> plant_jump_table(image_builder& image, int table, const std::vector<jump_record>& records,
                                          const std::vector<std::uint8_t>& closing) {
    std::vector<std::size_t> offsets;
    std::size_t at = jump_table_begin[static_cast<std::size_t>(table)];
    for (const jump_record& r : records) {
        offsets.push_back(at);
        image.poke(at, r);
        at += r.size();
    }
    // The closing bytes follow the last record directly and are not among the returned offsets.
    // With no records, they land at the table's start.
    image.poke(at, closing);
    return offsets;
}

} // namespace zt
