#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "records/hero_model_cache.h"

namespace nes {

class rom_t;

// A battle-model layout: the cells (0-15, row-major in a 4 x 4 grid of tiles)
// a model's tiles fill, in entry order.
struct hero_layout_t {
    std::uint8_t key;
    std::array<std::uint8_t, 8> cells;
};

// The layouts the game knows, by ascending key. 0x50 and 0x52 are the same,
// and 0x3E names cell 0 twice (the later entry wins).
inline constexpr std::array<hero_layout_t, 19> hero_layout_table{{
    {0x36, {9, 10, 13, 14, 5, 6, 2, 1}},     {0x38, {10, 11, 14, 15, 13, 12, 9, 8}},
    {0x3A, {10, 11, 14, 15, 9, 8, 12, 13}},  {0x3C, {5, 6, 9, 10, 13, 14, 7, 0}},
    {0x3E, {9, 10, 13, 14, 11, 7, 0, 0}},    {0x40, {6, 7, 10, 11, 14, 15, 3, 0}},
    {0x42, {9, 10, 13, 14, 6, 7, 2, 3}},     {0x44, {9, 10, 11, 14, 15, 5, 4, 0}},
    {0x46, {9, 10, 11, 14, 15, 7, 13, 6}},   {0x4A, {9, 10, 12, 13, 14, 15, 0, 0}},
    {0x4C, {9, 10, 13, 14, 7, 6, 3, 0}},     {0x4E, {10, 11, 14, 15, 7, 3, 0, 0}},
    {0x50, {10, 11, 12, 13, 14, 15, 0, 0}},  {0x52, {10, 11, 12, 13, 14, 15, 0, 0}},
    {0x54, {9, 10, 11, 12, 13, 14, 15, 0}},  {0x56, {0, 1, 4, 5, 10, 11, 14, 15}},
    {0x58, {8, 9, 12, 13, 10, 11, 14, 15}},  {0x5A, {6, 7, 10, 11, 13, 14, 15, 0}},
    {0x5C, {9, 10, 13, 14, 8, 12, 15, 0}},
}};

// The layout of a key, or null when the table has none.
const hero_layout_t* find_hero_layout(std::uint8_t key);

// One battle model: the region its tiles come from, its layout and the tile
// index of each entry.
struct hero_model_t {
    std::uint8_t bank = 0;
    std::uint8_t page = 0;
    std::uint8_t layout = 0;
    std::vector<std::uint8_t> tiles;
};

// A composed model: 16 tiles of a 4 x 4 grid, row-major; empty where the
// model fills nothing.
using hero_model_cells_t = std::array<tile_image_t, 16>;

// Where one entry of a model goes: the tile index of the entry, in the
// model's region, and the cell it fills.
struct hero_model_placement_t {
    std::uint8_t cell;
    std::uint8_t tile;
};

// The battle models of the generals: model records by id, and per battle-
// model number the list of its models and their tile region.
class hero_model_table_t {
public:
    static constexpr std::size_t records_begin = 0x46B85;
    static constexpr int first_id = 40;
    static constexpr int last_id = 254;
    // Model 199 has one entry more than its count byte says.
    static constexpr int long_id = 199;
    static constexpr int number_count = 120;
    static constexpr std::size_t list_pointer_low = 0x4692B;
    static constexpr std::size_t list_pointer_high = 0x469A3;
    static constexpr std::size_t list_base = 0x3C010;
    static constexpr std::size_t region_table = 0x464D2;

    // Reads the model records through the image's checked helpers: an image
    // that ends inside them throws nes::image_error.
    hero_model_table_t(rom_t& image, hero_model_cache_t& cache);

    // The models of a battle-model number by id, each with the number's
    // region. Numbers of 120 or more have none, and nothing is read for them.
    std::map<std::uint8_t, hero_model_t> get_hero_models(int number) const;

    // Entry i fills cell layout[i], for i below both the layout's length and
    // the entry count, in entry order: where two entries fill one cell the
    // later shows. None for a layout key the table lacks.
    static std::vector<hero_model_placement_t> placements(const hero_model_t& model);

    hero_model_cells_t compose(const hero_model_t& model) const;
    // Stores the cells back into the tiles `compose` took them from.
    void write_cells(const hero_model_t& model, const hero_model_cells_t& cells);

    static void for_each_layout(const std::function<void(std::uint8_t)>& callback);

    rom_t* rom = nullptr;
    hero_model_cache_t* cache = nullptr;
    // Model id -> record (bank and page unset).
    std::map<std::uint8_t, hero_model_t> models;
};

} // namespace nes
