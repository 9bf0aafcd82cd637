#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace nes {

class rom_t;

// Six strip numbers or six banks of a portrait, top strip first.
using portrait_strips_t = std::array<std::uint8_t, 6>;

// The portrait store: 48 x 8 strips of six tiles, kept in 16 KB banks. A
// general's portrait is six strips, each named by a strip number and a bank.
// The document builds it at every load.
class portrait_table_t {
public:
    static constexpr std::size_t strip_bytes = 96;
    static constexpr std::size_t bank_strips = 168;
    static constexpr std::size_t bank_span = 0x4000;
    static constexpr int side = 48;
    static constexpr std::size_t portrait_pixels = side * side;

    // Where an edition keeps its strips.
    struct layout_t {
        std::size_t first_bank;
        std::size_t banks;
        std::size_t strips;  // held by all banks together; the last bank holds the rest
        std::size_t end() const;  // just behind the last strip
    };
    static constexpr layout_t plain_layout{0x10, 3, 372};
    static constexpr layout_t vexal_layout{0xA2010, 10, 1536};

    // Reads every strip. Throws nes::image_error, before reading, when the
    // image ends inside the store.
    explicit portrait_table_t(rom_t& image);
    explicit portrait_table_t(rom_t* image) : portrait_table_t(*image) {}

    void load();

    // 2304 values 0-3, row-major. Pixel (x, 8 i + r) is bit x mod 8 (bit 0
    // leftmost) of row r of tile 5 - x / 8 of strip i: tile 0 is the
    // rightmost. A strip the store does not hold leaves its rows at 0.
    std::vector<std::uint8_t> render(const portrait_strips_t& strips, const portrait_strips_t& banks) const;

    // Encodes the portrait back into its six strips, strip i under its own
    // bank. Refuses, storing nothing, unless there are 2304 values and every
    // strip is one the store holds (an existing bank, a strip number loaded
    // into it): anything else has no place of its own in the image.
    bool set_image(const portrait_strips_t& strips, const portrait_strips_t& banks,
                   const std::vector<std::uint8_t>& pixels);

    bool holds(std::uint8_t bank, std::uint8_t strip) const;
    std::size_t strip_offset(std::size_t bank, std::size_t strip) const {
        return layout_.first_bank + bank * bank_span + strip * strip_bytes;
    }

    // Writes every strip at the offset it was read from; the bytes between
    // the banks are never written.
    void save();

    const layout_t& layout() const { return layout_; }

    rom_t* rom = nullptr;
    // Per bank: strip number -> its 96 bytes.
    std::vector<std::map<std::uint8_t, std::array<std::uint8_t, strip_bytes>>> strip_banks;

private:
    layout_t layout_;
};

} // namespace nes
