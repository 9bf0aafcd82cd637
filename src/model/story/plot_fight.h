#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

#include "core/image_byte_ref.h"
#include "world/map_coord.h"

namespace nes {

class rom_t;

// The four bytes of a battle's place, each in its own table.
struct map_coord_ref_t {
    image_byte_ref_t block_x;
    image_byte_ref_t cell_x;
    image_byte_ref_t block_y;
    image_byte_ref_t cell_y;

    map_coord_t get() const { return {block_x.get(), cell_x.get(), block_y.get(), cell_y.get()}; }
    void set(const map_coord_t& c) {
        block_x.set(c.block_x);
        cell_x.set(c.cell_x);
        block_y.set(c.block_y);
        cell_y.set(c.cell_y);
    }
};

// One of the 128 story battles, as a view of its bytes in the image's
// parallel tables: writing a member writes the image at once, and a copy
// reaches the same bytes. The references name offsets, not addresses in the
// byte vector, so they stay valid for as long as the image object does.
class plot_fight_t {
public:
    static constexpr std::size_t count = 128;
    static constexpr std::size_t generals_base = 0x6AD90;  // + 5n
    static constexpr std::size_t block_x_base = 0x6AC90;
    static constexpr std::size_t cell_x_base = 0x6AC10;
    static constexpr std::size_t block_y_base = 0x6AB90;
    static constexpr std::size_t cell_y_base = 0x6AB10;
    static constexpr std::size_t terrain_base = 0x6AD10;
    static constexpr std::size_t attack_rate_base = 0x52701;
    static constexpr std::size_t before_talker_base = 0x7AF2A;
    static constexpr std::size_t after_talker_base = 0x7B0AA;

    plot_fight_t() = default;
    plot_fight_t(rom_t& image, std::uint8_t number);

    // Throws nes::image_error unless every table of the 128 battles fits.
    static void require_tables(const rom_t& image);

    std::array<std::uint8_t, 5> get_generals() const;
    // The low four bits of the terrain byte.
    std::uint8_t get_terrain() const { return static_cast<std::uint8_t>(terrain.get() & 0x0F); }

    std::uint8_t id = 0;
    std::array<image_byte_ref_t, 5> generals;  // enemy slots 1-5
    image_byte_ref_t before_talker;
    image_byte_ref_t after_talker;
    image_byte_ref_t attack_rate;  // multiplier x 255
    map_coord_ref_t coord;
    image_byte_ref_t terrain;
};

// Battles 0-127 in number order. Throws nes::image_error, before making any,
// when the image is too short for the tables.
std::map<std::uint8_t, plot_fight_t> read_plot_fights(rom_t& image);

} // namespace nes
