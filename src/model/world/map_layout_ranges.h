#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

// Where a layout's words lie (first to last inclusive), the grid row of its
// first block (rows are numbered across all layouts) and its height value H,
// one less than its row count.
struct map_layout_range_t {
    std::uint16_t layout_id = 0;
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    std::uint8_t row0 = 0;
    std::uint8_t height = 0;

    std::size_t block_count() const { return (last - first) / 2 + 1; }
};

inline constexpr std::uint8_t map_layout_width = 32;

// Layout 23's words lie inside layout 19's and layout 14's inside layout 5's:
// those layouts share words as well as records.
inline constexpr std::array<map_layout_range_t, 24> map_layout_ranges{{
    {2, 0x65010, 0x6540F, 0, 15},
    {4, 0x65410, 0x6560F, 16, 7},
    {6, 0x65610, 0x6580F, 24, 7},
    {7, 0x65810, 0x65A0F, 32, 7},
    {8, 0x65A10, 0x65B0F, 40, 3},
    {10, 0x65B10, 0x65C4F, 44, 4},
    {13, 0x65C50, 0x65D0F, 49, 2},
    {9, 0x65D10, 0x65E0F, 52, 3},
    {11, 0x65E10, 0x6600F, 56, 7},
    {22, 0x66010, 0x6610F, 64, 3},
    {0, 0x66110, 0x6640F, 68, 11},
    {1, 0x66410, 0x666EF, 80, 11},
    {3, 0x66710, 0x6680F, 92, 3},
    {16, 0x66810, 0x6690F, 96, 3},
    {15, 0x66910, 0x66A0F, 100, 3},
    {19, 0x66A10, 0x66C0F, 104, 7},
    {14, 0x66C10, 0x66D8F, 104, 5},
    {23, 0x66AD0, 0x66B96, 104, 3},
    {5, 0x66C10, 0x66E0F, 112, 7},
    {17, 0x66E10, 0x66F0F, 120, 3},
    {20, 0x66F10, 0x6700F, 124, 3},
    {21, 0x67010, 0x6720F, 128, 7},
    {18, 0x67410, 0x6760F, 144, 7},
    {12, 0x67610, 0x6780F, 152, 7},
}};

// Regions the map editor may take blank records from, scanned in this order.
struct map_free_region_t {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
};

inline constexpr std::array<map_free_region_t, 4> map_free_regions{{
    {0x10, 0x8C00},
    {0x2A810, 0x1080},
    {0x80EF0, 0x1120},
    {0x9C1B0, 0x1E60},
}};

} // namespace nes
