/*
 * Holds one bank of 256 four-byte elements read from the image, lets the editor change them in
 * memory, and writes them all back to the same offset on save.
 */
#include "world/map_block.h"

#include "core/rom.h"

namespace nes {

map_block_t::map_block_t(rom_t& image, std::size_t offset) : rom_(&image), offset_(offset) {
    // One span of 1024 bytes covers the whole bank, so a short image fails before any element is
    // stored.
    auto bytes = image.span(offset, element_count * 4);
    for (std::size_t i = 0; i < element_count; ++i)
        elements_[static_cast<std::uint8_t>(i)] = {bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]};
}

map_block_t::map_block_t(rom_t* image, std::size_t offset) : map_block_t(*image, offset) {}

void map_block_t::for_each(const std::function<void(const element_t&)>& visit) const {
    for (const auto& [number, element] : elements_) visit(element);
}

map_block_t::element_t& map_block_t::get(std::uint8_t element) {
    auto it = elements_.find(element);
    if (it != elements_.end()) return it->second;
    // This is reset on each miss, so a caller sees zeros, and anything it writes there is never
    // saved.
    empty_ = {};
    return empty_;
}

const map_block_t::element_t& map_block_t::get(std::uint8_t element) const {
    static const element_t empty{};
    auto it = elements_.find(element);
    return it == elements_.end() ? empty : it->second;
}

void map_block_t::save() {
    rom_->require(offset_, element_count * 4, "map elements");
    for (const auto& [number, element] : elements_)
        rom_->write(offset_ + 4 * static_cast<std::size_t>(number), element);
}

} // namespace nes
