/*
 * Holds a table of fixed-width name fields in memory. The constructor checks the whole table
 * against the image, then decodes each field into `names_` by index. `get` and `set` change only
 * that map, and `save` or `save_field` encode names back into the image. Every field offset comes
 * from `field_offset`, whose index check keeps writes inside the checked range.
 */
#include "text/fixed_name_table.h"

#include <stdexcept>

#include "core/rom.h"
#include "text/fixed_text.h"

namespace nes {

fixed_name_table_t::fixed_name_table_t(rom_t& image, std::size_t first, std::size_t count, std::size_t width,
                                       const char* what)
    : rom_(&image), first_(first), count_(count), width_(width), what_(what) {
    image.require(first_, count_ * width_, what_);
    for (std::size_t i = 0; i < count_; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        names_[index] = decode_fixed_text(image.span(field_offset(index), width_), width_);
    }
}

std::size_t fixed_name_table_t::field_offset(std::uint8_t index) const {
    if (index >= count_) throw std::out_of_range("name field index out of range");
    // For example, first 0x1000, width 8 and index 3 give 0x1018.
    return first_ + index * width_;
}

const game_text_t& fixed_name_table_t::get(std::uint8_t index) const {
    if (index >= count_) throw std::out_of_range("name field index out of range");
    return names_.at(index);
}

game_text_t& fixed_name_table_t::get(std::uint8_t index) {
    if (index >= count_) throw std::out_of_range("name field index out of range");
    return names_.at(index);
}

void fixed_name_table_t::save() {
    // Checking the whole table first means a short image throws before any field is written.
    rom_->require(first_, count_ * width_, what_);
    // The map iterates in key order, which is field order.
    for (const auto& entry : names_) save_field(entry.first);
}

void fixed_name_table_t::save_field(std::uint8_t index) {
    // The encoder fills the whole field, so it writes into a field of its own
    // and the image takes it in one checked write.
    std::vector<std::uint8_t> field(width_);
    // `names_.at` throws std::out_of_range for an index that holds no name.
    encode_fixed_text(field, names_.at(index), width_);
    rom_->write(field_offset(index), field);
}

} // namespace nes
