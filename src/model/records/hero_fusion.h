#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace nes {

class rom_t;

// The extended edition's fusion tables: generals that may not be the first
// material of a fusion (list A), generals that may not be its result (list
// B), and each general's fusion level. Every change is written at once.
class hero_fusion_t {
public:
    static constexpr std::size_t list_a_at = 0xF9810;
    static constexpr std::size_t list_b_at = 0xF9890;
    static constexpr std::size_t list_bytes = 128;
    static constexpr std::uint8_t end_byte = 0xFF;
    static constexpr std::size_t levels_at = 0xF9910;  // + general

    using pair_t = std::pair<std::uint8_t, std::uint8_t>;  // first, second

    // Checks the tables' bytes on the extended edition (nes::image_error when
    // the image is too short). On a plain image every table is empty.
    explicit hero_fusion_t(rom_t& image);
    explicit hero_fusion_t(rom_t* image) : hero_fusion_t(*image) {}

    // The non-empty bytes of a list, in area order.
    std::vector<std::uint8_t> list_a() const { return list_at(list_a_at); }
    std::vector<std::uint8_t> list_b() const { return list_at(list_b_at); }
    // (general, level) for every general.
    std::vector<pair_t> levels() const;
    void set_level(std::uint8_t general, std::uint8_t level);

    // Adding puts the general into the first 0xFF byte; a member already
    // succeeds and writes nothing. Removing frees every byte that holds it.
    // False when there is no free byte, when the general is not there to
    // remove, for general 0xFF (the list's own end) and on a plain image.
    bool set_a(bool add, std::uint8_t general) { return set_list(list_a_at, add, general); }
    bool set_b(bool add, std::uint8_t general) { return set_list(list_b_at, add, general); }

    // For every result general, the (first, second) pairs that fuse into it:
    // c = (a & 0xAA) | (b & 0x55) for each first a outside list A and every
    // second b, unless c is a or b; by a, then by b. Results in list B have
    // none.
    std::map<std::uint8_t, std::vector<pair_t>> pairs() const;

    rom_t* rom = nullptr;

private:
    std::vector<std::uint8_t> list_at(std::size_t at) const;
    bool set_list(std::size_t at, bool add, std::uint8_t general);

    bool vexal_ = false;
};

} // namespace nes
