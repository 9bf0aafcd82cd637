#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace nes {

class rom_t;

// What each of the ten adviser schools has learned: 52 stratagem numbers
// behind a pointer per school.
class adviser_plot_table_t {
public:
    static constexpr int first_school = 1;
    static constexpr int last_school = 10;
    static constexpr std::size_t list_size = 52;
    static constexpr std::size_t pointer_low = 0x52AFD;   // + school − 1
    static constexpr std::size_t pointer_high = 0x52B07;  // + school − 1
    static constexpr std::size_t list_base = 0x48010;     // + pointer

    // Reads the ten lists. Throws nes::image_error, before reading any list,
    // when the image lacks the pointers or a list they lead to.
    explicit adviser_plot_table_t(rom_t& image);

    // Writes every list, cut or filled up with 0x00 to 52 bytes, at its pointer.
    void save();

    // Where school s's list lies.
    std::size_t list_offset(int school) const;

    rom_t* rom = nullptr;
    // School (1-10) to its list; a list holds the 52 bytes as read until an
    // editor replaces it.
    std::map<int, std::vector<std::uint8_t>> lists;
};

std::unique_ptr<adviser_plot_table_t> make_adviser_plot_table(rom_t& image);

} // namespace nes
