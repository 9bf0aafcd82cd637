#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// One stratagem book: the stratagem it teaches, its category and its target.
struct plot_book_t {
    std::uint8_t plot = 0;   // stratagem number
    std::uint8_t mode = 0;   // a plot_category_names code
    std::uint8_t range = 0;  // a target_names code
};

// The eight stratagem books, three planar tables of eight bytes.
class plot_book_table_t {
public:
    static constexpr std::size_t book_count = 8;
    static constexpr std::size_t plot_base = 0x725CF;   // + book
    static constexpr std::size_t mode_base = 0x725D7;   // + book
    static constexpr std::size_t range_base = 0x725DF;  // + book

    // Reads the eight books; an image too short throws nes::image_error.
    explicit plot_book_table_t(rom_t& image);

    void save();

    std::array<plot_book_t, book_count> books{};
    rom_t* rom = nullptr;
};

} // namespace nes
