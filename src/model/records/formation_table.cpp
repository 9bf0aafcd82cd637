#include "records/formation_table.h"

#include <cmath>
#include <stdexcept>

#include "core/rom.h"

namespace nes {

namespace {

constexpr std::size_t row = formation_table_t::members;
constexpr std::size_t block = 4 * row;
constexpr std::size_t table = formation_table_t::count * row;

void check(int f) {
    if (f < 0 || f >= formation_table_t::count) throw std::out_of_range("formation number");
}

} // namespace

formation_table_t::formation_table_t(rom_t& image) : rom_(&image) {
    image.require(positions_at, count * block, "formation positions");
    image.require(speeds_at, table, "formation speeds");
    // The four fraction tables lie back to back.
    image.require(attack_low_at, defence_high_at + table - attack_low_at, "formation rates");
}

std::optional<int> formation_table_t::formation_of(int plot_number) {
    const int f = plot_number - first_plot;
    if (f < 0 || f >= count) return std::nullopt;
    return f;
}

formation_table_t::words_t formation_table_t::words(std::size_t low, std::size_t high, int f) const {
    check(f);
    words_t w{};
    for (int j = 0; j < members; ++j) w[std::size_t(j)] = std::uint16_t(rom_->byte(high + index(f, j)) << 8 | rom_->byte(low + index(f, j)));
    return w;
}

void formation_table_t::set_words(std::size_t low, std::size_t high, int f, const words_t& values) {
    check(f);
    for (int j = 0; j < members; ++j) {
        rom_->set_byte(low + index(f, j), static_cast<std::uint8_t>(values[std::size_t(j)]));
        rom_->set_byte(high + index(f, j), static_cast<std::uint8_t>(values[std::size_t(j)] >> 8));
    }
}

formation_table_t::words_t formation_table_t::get_values_a(int f) const { return words(attack_low_at, attack_high_at, f); }
formation_table_t::words_t formation_table_t::get_values_b(int f) const { return words(defence_low_at, defence_high_at, f); }
void formation_table_t::set_values_a(int f, const words_t& v) { set_words(attack_low_at, attack_high_at, f, v); }
void formation_table_t::set_values_b(int f, const words_t& v) { set_words(defence_low_at, defence_high_at, f, v); }

formation_table_t::bytes_t formation_table_t::get_bytes(int f) const {
    check(f);
    bytes_t b{};
    for (int j = 0; j < members; ++j) b[std::size_t(j)] = rom_->byte(speeds_at + index(f, j));
    return b;
}

void formation_table_t::set_bytes(int f, const bytes_t& values) {
    check(f);
    for (int j = 0; j < members; ++j) rom_->set_byte(speeds_at + index(f, j), values[std::size_t(j)]);
}

formation_table_t::positions_t formation_table_t::get_positions(int f) const {
    check(f);
    positions_t p{};
    const std::size_t at = positions_at + std::size_t(f) * block;
    for (std::size_t j = 0; j < row; ++j)
        for (std::size_t r = 0; r < 4; ++r) p[j][r] = rom_->byte(at + r * row + j);
    return p;
}

void formation_table_t::set_positions(int f, const positions_t& positions) {
    check(f);
    const std::size_t at = positions_at + std::size_t(f) * block;
    for (std::size_t j = 0; j < row; ++j)
        for (std::size_t r = 0; r < 4; ++r) rom_->set_byte(at + r * row + j, positions[j][r]);
}

formation_table_t::position_t formation_table_t::position_bytes(int initial, int attack) {
    const auto b = [](int v) { return static_cast<std::uint8_t>(v); };
    return {b(initial), b(0xF0 - initial), b(attack), b(0xF0 - attack)};
}

std::uint16_t formation_table_t::fraction_word(double x) {
    if (!(x >= 0 && x < 256)) throw std::out_of_range("formation fraction");
    const double high = std::floor(x);
    const double low = std::floor((x - high) * 255);
    return static_cast<std::uint16_t>(int(high) << 8 | int(low));
}

} // namespace nes
