#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace nes {

class rom_t;

// The seven sets of items the party may start with. Rows 0 to 5 hold six
// {item, count} pairs each; row 6 holds a single item, which reads with count
// 1 and is the only part of that row ever written.
class init_goods_table_t {
public:
    struct pair_t {
        std::uint8_t item = 0;
        std::uint8_t count = 0;

        friend bool operator==(const pair_t&, const pair_t&) = default;
    };
    static constexpr std::size_t row_count = 7;
    static constexpr std::size_t pair_count = 6;
    using row_t = std::array<pair_t, pair_count>;

    // Rows 0 to 4: items from here, six a row, and their counts behind them.
    static constexpr std::size_t items_at = 0x45CCE;
    static constexpr std::size_t counts_at = 0x45CEC;
    // Row 5 keeps its items and counts apart from the others.
    static constexpr std::size_t row5_items_at = 0x7586E;
    static constexpr std::size_t row5_counts_at = 0x75874;
    static constexpr std::size_t row6_item_at = 0x75760;

    // Reads all rows; throws nes::image_error, before reading any, when the
    // image is too short for them.
    explicit init_goods_table_t(rom_t& image);

    // Replaces a row; a row above 6 throws std::out_of_range.
    void set_row(std::size_t row, const row_t& pairs);
    void save();

    rom_t* rom = nullptr;
    std::array<row_t, row_count> rows{};

private:
    void require() const;
};

std::unique_ptr<init_goods_table_t> make_init_goods_table(rom_t& image);

} // namespace nes
