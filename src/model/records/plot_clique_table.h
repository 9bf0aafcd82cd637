#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// The six stratagems of an enemy stratagem school.
using plot_clique_t = std::array<std::uint8_t, 6>;

// The 33 enemy stratagem schools; a general's `plot` is its school number.
class plot_clique_table_t {
public:
    static constexpr std::size_t base = 0x52A37;  // + 6 × school
    static constexpr std::size_t count = 33;

    // Throws nes::image_error, before reading, when the image lacks the table.
    explicit plot_clique_table_t(rom_t& image);

    void save();

    rom_t* rom = nullptr;
    std::vector<plot_clique_t> schools;
};

std::unique_ptr<plot_clique_table_t> make_plot_clique_table(rom_t& image);

// Schools 0-31, the ones a story battle may give its enemy generals.
std::vector<plot_clique_t> read_plot_cliques(const rom_t& image);

} // namespace nes
