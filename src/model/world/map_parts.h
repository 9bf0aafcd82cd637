#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "world/map_chip.h"

namespace nes {

class rom_t;

// The 256 parts (16x16, 2x2 chips) of one tile-set group, drawn with one chip
// bank. Parts are edited in place through the reference `get` hands out.
class map_parts_t {
public:
    struct info_t {
        std::uint8_t type = 0;       // 0-3; 2 is a jump point
        std::uint8_t attribute = 0;  // low four bits of the attribute byte; bits 0-1 pick the palette
        std::array<std::uint8_t, 4> chips{};  // top-left, top-right, bottom-left, bottom-right
        std::array<chip_tile_ptr, 4> tiles{};
        // The attribute byte as it stands in the image. A byte of 0x40 or
        // more carries bits the editor does not show; they survive a save.
        std::uint8_t raw = 0;

        // The byte `save` writes: the raw byte while type and attribute still
        // say what it said, else the edit, keeping the upper nibble of a raw
        // byte of 0x40 or more.
        std::uint8_t attribute_byte() const;
        bool is_edited() const;
        // Whether the editor paints the white jump mark on this part.
        bool has_mark() const;
    };

    enum table_t : std::size_t { top_left, top_right, bottom_left, bottom_right, attributes };
    using offsets_t = std::array<std::size_t, 5>;

    // Reads parts 0-255 from the five tables; tiles come from `chips`.
    // Throws nes::image_error when a table lies past the image.
    map_parts_t(rom_t& image, const map_chip_t& chips, const offsets_t& offsets);
    map_parts_t(rom_t* image, const map_chip_t& chips, const offsets_t& offsets);
    map_parts_t(rom_t& image, const map_chip_t& chips, std::size_t top_left, std::size_t top_right,
                std::size_t bottom_left, std::size_t bottom_right, std::size_t attributes);

    info_t& get(std::uint8_t part);
    const info_t& get(std::uint8_t part) const;
    void for_each(const std::function<void(const info_t&)>& visit) const;
    void for_each(const std::function<void(info_t&)>& visit);

    // Writes all 256 parts back into the five tables.
    void save();

    const offsets_t& offsets() const { return offsets_; }

    // type and attribute of an attribute byte as the editor shows them.
    static std::uint8_t type_of(std::uint8_t byte) { return byte < 0x40 ? static_cast<std::uint8_t>(byte >> 4) : 0; }
    static std::uint8_t attribute_of(std::uint8_t byte) { return byte & 0x0F; }

private:
    rom_t* rom_;
    offsets_t offsets_;
    std::map<std::uint8_t, info_t> parts_;
    info_t empty_;
};

} // namespace nes
