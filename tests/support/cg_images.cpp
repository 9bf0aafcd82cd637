/*
 * Builds test images with distinct CG tile sets and filled CG record lists. cg_tile_offset locates
 * a 16-byte tile, cg_list pads records to exactly the room of a picture's range, and plant_cg_list
 * writes that list and its closing byte; cg_image uses all three on a plain image.
 */
#include "support/cg_images.h"

#include <stdexcept>

#include "world/cg_pictures.h"

namespace zt {

// Pictures 0 and 1 share one set indexed from code 0, e.g. code 0x02 lies at 0x37210 + 0x20 =
// 0x37230; the other pictures index their chip bank from code 0x80.
std::size_t cg_tile_offset(std::size_t picture, std::uint8_t code) {
    if (picture < 2) return cg_shared_tiles + 16u * code;
    const std::size_t bank = nes::cg_pictures_t::chip_banks[picture - 2];
    return 0x20010 + bank * 0x800 + 16u * static_cast<std::size_t>(code - 0x80);
}

std::vector<std::uint8_t> cg_list(std::vector<std::uint8_t> records, std::size_t room) {
    if (records.size() > room) throw std::logic_error("records larger than the list");
    std::size_t left = room - records.size();
    // Fillers are 3 or 4 bytes long, and 1, 2 and 5 are the only amounts that no sum of threes and
    // fours reaches.
    if (left == 1 || left == 2 || left == 5) throw std::logic_error("the list cannot be filled");
    // One four-byte filler for each unit of left % 3 leaves a multiple of three: left 8 gives two
    // fours and nothing else, left 7 gives one four and one three.
    std::size_t fours = left % 3;
    for (std::size_t k = 0; k < fours; ++k) records.insert(records.end(), {0x20, 0x00, 0x40, 0x00});
    left -= 4 * fours;
    for (std::size_t k = 0; k < left / 3; ++k) records.insert(records.end(), {0x20, 0x00, 0x00});
    return records;
}

void plant_cg_list(image_builder& b, std::size_t picture, const std::vector<std::uint8_t>& records) {
    const nes::cg_range_t r = nes::cg_ranges[picture];
    b.poke(r.first, cg_list(records, r.end - r.first));
    // The list runs up to r.end, and r.end itself holds the closing byte.
    b.poke(r.end, {cg_closing_byte});
}

image_builder cg_image() {
    image_builder b = plain_image(0x00);
    // Picture 1 is skipped because it shares picture 0's tiles; the picture term in each byte
    // makes the sets differ at the same code and row.
    for (std::size_t picture : {0u, 2u, 3u, 4u}) {
        const int first = picture < 2 ? 0x00 : 0x80;
        const int last = picture < 2 ? 0xDF : 0xFF;
        for (int code = first; code <= last; ++code)
            for (std::size_t k = 0; k < 16; ++k)
                b.poke(cg_tile_offset(picture, static_cast<std::uint8_t>(code)) + k,
                       {static_cast<std::uint8_t>(code * 7 + k * 13 + picture + 1)});
    }
    plant_cg_list(b, 0, {0x20, 0x42, 0x09, 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x20});
    plant_cg_list(b, 1, {0x20, 0x60, 0x05, 0x14, 0x15, 0x16, 0x17, 0x20, 0x24, 0x8A, 0x04, 0x30, 0x31, 0x32, 0x33});
    std::vector<std::uint8_t> two = {0x20, 0x40, 0x10};
    for (int c = 0x80; c <= 0x8F; ++c) two.push_back(static_cast<std::uint8_t>(c));
    two.insert(two.end(), {0x20, 0x64, 0x43, 0x90, 0x20, 0x80, 0x02, 0x91, 0x92});
    plant_cg_list(b, 2, two);
    plant_cg_list(b, 3, {0x20, 0x40, 0x08, 0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87});
    plant_cg_list(b, 4, {0x21, 0x05, 0x03, 0x7F, 0xC0, 0xC1});
    return b;
}

} // namespace zt
