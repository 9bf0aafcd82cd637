#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

#include "text/char_code.h"

namespace nes {

class rom_t;

// A run of equally wide fixed-length name fields in the talk font (page bytes
// and codes, padded with 0x0A, no closing byte), field i at first + i * width.
// The table is read from the image when it is built; the image sees changes
// only through `save` or `save_field`.
class fixed_name_table_t {
public:
    using names_t = std::map<std::uint8_t, game_text_t>;  // field index -> name

    std::size_t field_count() const { return count_; }
    std::size_t field_width() const { return width_; }
    std::size_t first_field() const { return first_; }
    std::size_t field_offset(std::uint8_t index) const;
    // One past the last byte of the table.
    std::size_t end() const { return first_ + count_ * width_; }

    // The name of a field; an index past the last field throws std::out_of_range.
    const game_text_t& get(std::uint8_t index) const;
    game_text_t& get(std::uint8_t index);
    game_text_t& operator[](std::uint8_t index) { return get(index); }
    const game_text_t& operator[](std::uint8_t index) const { return get(index); }
    void set(std::uint8_t index, game_text_t name) { get(index) = std::move(name); }

    // Writes every field back, in field order. A name longer than its field is
    // cut where the next character no longer fits, and the rest is 0x0A.
    void save();
    // Writes back one field only, so the others keep their bytes exactly.
    void save_field(std::uint8_t index);

    const names_t& names() const { return names_; }

protected:
    // Reads every field. Throws nes::image_error, before reading anything,
    // when the image ends inside the table.
    fixed_name_table_t(rom_t& image, std::size_t first, std::size_t count, std::size_t width, const char* what);

private:
    rom_t* rom_;  // not owned
    std::size_t first_;
    std::size_t count_;
    std::size_t width_;
    const char* what_;  // names the table in image errors
    names_t names_;
};

} // namespace nes
