#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace nes {

// Where the glyph banks of one font lie in the image: bank k is banks[k],
// for k below bank_count.
struct glyph_bank_layout_t {
    struct bank_t {
        std::size_t offset = 0;
        std::size_t count = 0;  // glyphs of 32 bytes each
    };

    static constexpr std::size_t glyph_bytes = 32;
    static constexpr std::size_t max_banks = 16;

    std::size_t bank_count = 0;
    std::array<bank_t, max_banks> banks{};

    constexpr const bank_t* find(std::uint8_t bank) const {
        return bank < bank_count ? &banks[bank] : nullptr;
    }
    // One past the last glyph byte of the layout: the image size it needs.
    constexpr std::size_t end() const {
        std::size_t last = 0;
        for (std::size_t k = 0; k < bank_count; ++k) {
            std::size_t e = banks[k].offset + banks[k].count * glyph_bytes;
            if (e > last) last = e;
        }
        return last;
    }
};

namespace detail {
constexpr glyph_bank_layout_t talk_layout_of(std::size_t bank_count) {
    glyph_bank_layout_t layout;
    layout.bank_count = bank_count;
    for (std::size_t k = 0; k < bank_count; ++k) layout.banks[k] = {0x82210 + k * 0x2000, 160};
    return layout;
}
constexpr glyph_bank_layout_t plain_talk_layout_of() {
    glyph_bank_layout_t layout = talk_layout_of(13);
    // The last two banks of a plain edition are only partly glyphs.
    layout.banks[11].count = 16;
    layout.banks[12].count = 85;
    return layout;
}
} // namespace detail

// Talk font: page 0xB0 + k draws from bank k, code c from glyph c - 0x10.
inline constexpr glyph_bank_layout_t vexal_talk_layout = detail::talk_layout_of(16);
inline constexpr glyph_bank_layout_t plain_talk_layout = detail::plain_talk_layout_of();
// Battle-name font: table t + 1 draws from bank t, code c from glyph c.
inline constexpr glyph_bank_layout_t plain_battle_layout{2, {{{0x1D810, 255}, {0x1F810, 63}}}};
inline constexpr glyph_bank_layout_t vexal_battle_layout{2, {{{0xC8010, 255}, {0xCA010, 255}}}};

// The layout an edition uses, by the image's Vexal test.
constexpr const glyph_bank_layout_t& talk_layout(bool vexal) { return vexal ? vexal_talk_layout : plain_talk_layout; }
constexpr const glyph_bank_layout_t& battle_layout(bool vexal) {
    return vexal ? vexal_battle_layout : plain_battle_layout;
}

static_assert(plain_talk_layout.end() == 0x9ACB0);
static_assert(vexal_talk_layout.end() == 0xA1610);
static_assert(plain_battle_layout.end() == 0x1FFF0);
static_assert(vexal_battle_layout.end() == 0xCBFF0);

} // namespace nes
