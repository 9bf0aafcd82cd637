#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// The 64 pixel values (0-3, row by row) of one 8x8 tile. An empty tile has no
// pixels and draws nothing.
using chip_tile_t = std::vector<std::uint8_t>;
using chip_tile_ptr = std::shared_ptr<const chip_tile_t>;

// One chip bank: the tiles of codes first..last, shared so that every part
// drawn with this bank holds the same tile objects.
class map_chip_t {
public:
    // Reads tile c from offset + (c - first) * 16. Nothing is read when
    // first > last. Throws nes::image_error when the bank lies past the image.
    map_chip_t(const rom_t& image, std::size_t offset, std::uint8_t first, std::uint8_t last);
    map_chip_t(const rom_t* image, std::size_t offset, std::uint8_t first, std::uint8_t last);

    // The tile of a code; a code the bank does not hold gives the one shared
    // empty tile.
    chip_tile_ptr get(std::uint8_t code) const;
    // Replaces the tile of a held code (the image is not touched); a code the
    // bank does not hold throws std::out_of_range.
    void set(std::uint8_t code, chip_tile_ptr tile);
    void for_each(const std::function<void(std::uint8_t, const chip_tile_ptr&)>& visit) const;

    std::size_t offset() const { return offset_; }
    std::size_t size() const { return tiles_.size(); }
    static chip_tile_ptr empty_tile();

private:
    const rom_t* rom_;
    std::size_t offset_;
    std::map<std::uint8_t, chip_tile_ptr> tiles_;
};

} // namespace nes
