#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/image_error.h"
#include "core/write_fence.h"

namespace nes {

class rom_t;

// The bytes of an image as `rom_t::data` holds them. They read like a
// vector's; `data()` gives the vector itself. An element written through an
// image's own `data` goes through that image's checked writer, so the write
// fences of a save hold there too. A copy is a snapshot of its own, free to
// change, as a test's expected bytes are.
class image_bytes_t {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using const_iterator = std::vector<std::uint8_t>::const_iterator;
    using iterator = const_iterator;

    // One byte, written through the checked writer of its image.
    class reference {
    public:
        reference(image_bytes_t& bytes, std::size_t at) : bytes_(&bytes), at_(at) {}
        operator std::uint8_t() const { return bytes_->bytes_[at_]; }
        reference& operator=(std::uint8_t v) {
            bytes_->set(at_, v);
            return *this;
        }
        reference& operator=(const reference& other) { return *this = static_cast<std::uint8_t>(other); }
        reference& operator|=(std::uint8_t v) { return *this = static_cast<std::uint8_t>(*this | v); }
        reference& operator&=(std::uint8_t v) { return *this = static_cast<std::uint8_t>(*this & v); }
        reference& operator^=(std::uint8_t v) { return *this = static_cast<std::uint8_t>(*this ^ v); }
        reference& operator+=(std::uint8_t v) { return *this = static_cast<std::uint8_t>(*this + v); }
        reference& operator-=(std::uint8_t v) { return *this = static_cast<std::uint8_t>(*this - v); }

    private:
        image_bytes_t* bytes_;
        std::size_t at_;
    };

    image_bytes_t() = default;
    image_bytes_t(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    image_bytes_t(const image_bytes_t& other) : bytes_(other.bytes_) {}
    image_bytes_t& operator=(const image_bytes_t& other);

    const std::vector<std::uint8_t>& operator()() const { return bytes_; }
    operator const std::vector<std::uint8_t>&() const { return bytes_; }

    std::size_t size() const { return bytes_.size(); }
    bool empty() const { return bytes_.empty(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    const_iterator begin() const { return bytes_.begin(); }
    const_iterator end() const { return bytes_.end(); }
    std::uint8_t operator[](std::size_t at) const { return bytes_[at]; }
    reference operator[](std::size_t at) { return {*this, at}; }

    friend bool operator==(const image_bytes_t& a, const image_bytes_t& b) { return a.bytes_ == b.bytes_; }
    friend bool operator==(const image_bytes_t& a, const std::vector<std::uint8_t>& b) { return a.bytes_ == b; }

private:
    friend class rom_t;
    friend class write_fence_t;
    void set(std::size_t at, std::uint8_t value);

    std::vector<std::uint8_t> bytes_;
    // The image these bytes are, when they are not a copy.
    rom_t* owner_ = nullptr;
};

// The open cartridge image: the whole file held in memory. Every offset in the
// program is a file offset into `data`, the 16-byte header included.
//
// Models reach the bytes through the checked helpers below, which throw
// nes::image_error instead of reading or writing past the end. The bytes can
// be changed only through these writers, so that no write slips past a save's
// write fences.
class rom_t {
public:
    // Images above this size may be an edition of the extended series.
    static constexpr std::size_t plain_size_limit = 665600;

    rom_t(std::filesystem::path path, int vexal);
    // An image held in memory only (already loaded; `saved` equals `data`).
    rom_t(std::vector<std::uint8_t> bytes, int vexal, std::filesystem::path path = {});
    // A copy is an image of its own, with no fence standing.
    rom_t(const rom_t& other);
    rom_t& operator=(const rom_t& other);

    bool load();
    bool save();
    bool save_as(const std::filesystem::path& other);

    bool is_vexal() const { return data.bytes_.size() > plain_size_limit && vexal == 1; }
    bool is_unchanged() const { return data.bytes_ == saved; }
    std::string file_name() const { return path.filename().string(); }

    // ---- checked access
    std::size_t size() const { return data.bytes_.size(); }
    bool contains(std::size_t offset, std::size_t count) const {
        return offset <= data.bytes_.size() && count <= data.bytes_.size() - offset;
    }
    // Throws unless [offset, offset + count) lies inside the image.
    void require(std::size_t offset, std::size_t count, const char* what = nullptr) const;

    std::uint8_t byte(std::size_t offset) const;
    void set_byte(std::size_t offset, std::uint8_t value);
    std::span<const std::uint8_t> span(std::size_t offset, std::size_t count) const;
    std::span<std::uint8_t> mutable_span(std::size_t offset, std::size_t count);
    std::vector<std::uint8_t> read(std::size_t offset, std::size_t count) const;
    void write(std::size_t offset, std::span<const std::uint8_t> bytes);
    // A 16-bit value whose low and high bytes live in two separate tables.
    std::uint16_t split_word(std::size_t low_offset, std::size_t high_offset) const;
    void set_split_word(std::size_t low_offset, std::size_t high_offset, std::uint16_t value);
    // A little-endian 16-bit value at one offset.
    std::uint16_t word(std::size_t offset) const;
    void set_word(std::size_t offset, std::uint16_t value);

    std::filesystem::path path;
    // The whole image: read freely, written only through the checked writers.
    image_bytes_t data;
    // The bytes as last loaded or saved.
    std::vector<std::uint8_t> saved;
    int vexal = 0;

private:
    friend class write_fence_t;
    // Throws unless a write of [offset, offset + count) is inside the image
    // and inside every fence that stands: an inner fence may narrow what its
    // outer one allows, never widen it.
    void require_writable(std::size_t offset, std::size_t count) const;
    std::vector<const write_fence_t*> fences_;
};

} // namespace nes
