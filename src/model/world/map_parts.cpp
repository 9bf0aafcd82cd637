/*
 * Loads the 256 parts of a group from five tables indexed by part number: four of chip numbers,
 * one of attribute bytes. Each chip resolves to its tile through `map_chip_t`. Editors change
 * `info_t` in place through `get` or `for_each`. `save` writes all five tables and makes each
 * written attribute byte the new `raw`, so a part reads as unedited until its next change.
 */
#include "world/map_parts.h"

#include "core/rom.h"

namespace nes {

namespace {
constexpr std::size_t part_count = 256;
}

bool map_parts_t::info_t::is_edited() const {
    // A part counts as edited when its type or attribute differs from what its raw byte decodes
    // to.
    return type != type_of(raw) || attribute != attribute_of(raw);
}

std::uint8_t map_parts_t::info_t::attribute_byte() const {
    if (!is_edited()) return raw;
    // The upper nibble is kept and the type is not written: raw 0x5A with attribute set to 3 gives
    // 0x50 | 3 = 0x53.
    if (raw >= 0x40) return static_cast<std::uint8_t>((raw & 0xF0) | (attribute & 0x0F));
    // Type 2 with attribute 5 gives 0x25.
    return static_cast<std::uint8_t>(type * 16 + attribute);
}

bool map_parts_t::info_t::has_mark() const {
    // Only jump points are marked, except those with attribute 7, 8, 9 or 11.
    return type == 2 && attribute != 7 && attribute != 8 && attribute != 9 && attribute != 11;
}

map_parts_t::map_parts_t(rom_t& image, const map_chip_t& chips, const offsets_t& offsets)
    : rom_(&image), offsets_(offsets) {
    // Every table is checked before any byte is read.
    for (auto offset : offsets_) image.require(offset, part_count, "map parts");
    for (std::size_t i = 0; i < part_count; ++i) {
        info_t info;
        info.raw = image.byte(offsets_[attributes] + i);
        info.attribute = attribute_of(info.raw);
        info.type = type_of(info.raw);
        for (std::size_t k = 0; k < 4; ++k) {
            info.chips[k] = image.byte(offsets_[k] + i);
            info.tiles[k] = chips.get(info.chips[k]);
        }
        parts_.emplace(static_cast<std::uint8_t>(i), std::move(info));
    }
}

map_parts_t::map_parts_t(rom_t* image, const map_chip_t& chips, const offsets_t& offsets)
    : map_parts_t(*image, chips, offsets) {}

map_parts_t::map_parts_t(rom_t& image, const map_chip_t& chips, std::size_t tl, std::size_t tr,
                         std::size_t bl, std::size_t br, std::size_t attrs)
    : map_parts_t(image, chips, offsets_t{tl, tr, bl, br, attrs}) {}

map_parts_t::info_t& map_parts_t::get(std::uint8_t part) {
    auto it = parts_.find(part);
    if (it != parts_.end()) return it->second;
    // A missing part gets a shared scratch entry, reset on each such call, so edits to it are not
    // kept.
    empty_ = info_t{};
    return empty_;
}

const map_parts_t::info_t& map_parts_t::get(std::uint8_t part) const {
    static const info_t empty{};
    auto it = parts_.find(part);
    return it == parts_.end() ? empty : it->second;
}

void map_parts_t::for_each(const std::function<void(const info_t&)>& visit) const {
    for (const auto& [number, info] : parts_) visit(info);
}

void map_parts_t::for_each(const std::function<void(info_t&)>& visit) {
    for (auto& [number, info] : parts_) visit(info);
}

void map_parts_t::save() {
    // All five tables are checked before anything is written.
    for (auto offset : offsets_) rom_->require(offset, part_count, "map parts");
    for (auto& [number, info] : parts_) {
        std::uint8_t byte = info.attribute_byte();
        rom_->set_byte(offsets_[attributes] + number, byte);
        for (std::size_t k = 0; k < 4; ++k) rom_->set_byte(offsets_[k] + number, info.chips[k]);
        // What is in the image now is what an unedited part stands for.
        info.raw = byte;
    }
}

} // namespace nes
