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

// The open cartridge image: the whole file held in memory. Every offset in the
// program is a file offset into `data`, the 16-byte header included.
//
// Models reach the bytes through the checked helpers below, which throw
// nes::image_error instead of reading or writing past the end. `data` is the
// one view of the whole image, and it is read-only: the bytes change only
// through the checked writers, each of which checks the image's end and every
// write fence that stands at the moment it writes, so that no write slips past
// a save's fences.
class rom_t {
    // Declared first: `data` below is bound to it.
    std::vector<std::uint8_t> bytes_;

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

    bool is_vexal() const { return bytes_.size() > plain_size_limit && vexal == 1; }
    bool is_unchanged() const { return bytes_ == saved; }
    std::string file_name() const { return path.filename().string(); }

    // ---- checked access
    std::size_t size() const { return bytes_.size(); }
    bool contains(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    // Throws unless [offset, offset + count) lies inside the image.
    void require(std::size_t offset, std::size_t count, const char* what = nullptr) const;

    std::uint8_t byte(std::size_t offset) const;
    void set_byte(std::size_t offset, std::uint8_t value);
    std::span<const std::uint8_t> span(std::size_t offset, std::size_t count) const;
    std::vector<std::uint8_t> read(std::size_t offset, std::size_t count) const;
    void write(std::size_t offset, std::span<const std::uint8_t> bytes);
    // A 16-bit value whose low and high bytes live in two separate tables.
    std::uint16_t split_word(std::size_t low_offset, std::size_t high_offset) const;
    void set_split_word(std::size_t low_offset, std::size_t high_offset, std::uint16_t value);
    // A little-endian 16-bit value at one offset.
    std::uint16_t word(std::size_t offset) const;
    void set_word(std::size_t offset, std::uint16_t value);

    std::filesystem::path path;
    // The whole image, read-only; written only through the checked writers.
    const std::vector<std::uint8_t>& data = bytes_;
    // The bytes as last loaded or saved.
    std::vector<std::uint8_t> saved;
    int vexal = 0;

private:
    friend class write_fence_t;
    // Throws unless a write of [offset, offset + count) is inside the image
    // and inside every fence that stands: an inner fence may narrow what its
    // outer one allows, never widen it.
    void require_writable(std::size_t offset, std::size_t count) const;
    // Throws while a fence stands: every replacement of the bytes (a load, an
    // assignment) checks it before it changes anything.
    void require_replaceable() const;
    std::vector<const write_fence_t*> fences_;
};

} // namespace nes
