/*
 * Converts a jump between its table record and its fields in both directions. Decode and encode
 * use the same byte layout, and ends_table runs the record through encode, so it tests exactly the
 * bytes the table reader would see.
 */
#include "world/jump.h"

namespace nes {

jump_t jump_t::decode(std::span<const std::uint8_t> b) {
    jump_t j;
    j.long_form = is_long(b[0]);
    j.direction = j.long_form ? 0 : static_cast<std::uint8_t>(b[0] & 0xF0);
    // Bytes 0 to 3 hold the start back to front, with cell y in byte 0's low nibble and block x in
    // byte 3. Byte 4 gives the destination's cell y only from its low nibble, and encode writes
    // that byte's high nibble as 0.
    j.start = {b[3], b[2], b[1], static_cast<std::uint8_t>(b[0] & 0x0F)};
    j.destination = {b[7], b[6], b[5], static_cast<std::uint8_t>(b[4] & 0x0F)};
    j.dest_map = b[8];
    // Little-endian: bytes 34 12 give 0x1234.
    if (j.long_form) j.extra = static_cast<std::uint16_t>(b[9] | (b[10] << 8));
    return j;
}

std::vector<std::uint8_t> jump_t::encode() const {
    // The long form always writes nibble 0x20, whatever direction holds.
    const auto nibble = static_cast<std::uint8_t>(long_form ? long_nibble : (direction & 0xF0));
    std::vector<std::uint8_t> r{static_cast<std::uint8_t>(nibble | (start.cell_y & 0x0F)),
                                start.block_y,
                                start.cell_x,
                                start.block_x,
                                static_cast<std::uint8_t>(destination.cell_y & 0x0F),
                                destination.block_y,
                                destination.cell_x,
                                destination.block_x,
                                dest_map};
    if (long_form) {
        r.push_back(static_cast<std::uint8_t>(extra & 0xFF));
        r.push_back(static_cast<std::uint8_t>(extra >> 8));
    }
    return r;
}

bool jump_t::ends_table() const {
    const std::vector<std::uint8_t> r = encode();
    return r[0] == 0xFF || (r[0] == 0x00 && r[1] == 0x00);
}

} // namespace nes
