#pragma once
#include <cstddef>
#include <cstdint>

namespace nes {

class rom_t;

// One image byte named by its offset, read and written through the image's
// checked helpers. It holds no pointer into the byte vector, so copies of the
// objects that carry it stay valid for as long as the image object lives.
class image_byte_ref_t {
public:
    image_byte_ref_t() = default;
    image_byte_ref_t(rom_t* image, std::size_t offset) : rom_(image), offset_(offset) {}

    // Both throw nes::image_error when the reference is unbound or the byte
    // lies past the end of the image.
    std::uint8_t get() const;
    void set(std::uint8_t value);

    bool bound() const { return rom_ != nullptr; }
    rom_t* rom() const { return rom_; }
    std::size_t offset() const { return offset_; }

    friend bool operator==(const image_byte_ref_t&, const image_byte_ref_t&) = default;

private:
    rom_t* rom_ = nullptr;
    std::size_t offset_ = 0;
};

} // namespace nes
