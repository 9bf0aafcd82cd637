/*
 * A fence registers itself with the image when built and copies the bytes of every range it owns.
 * The image consults the registered fences on each write. The destructor unregisters the fence
 * and, unless commit() was called, copies the kept bytes back.
 */
#include "core/write_fence.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/rom.h"

namespace nes {

write_fence_t::write_fence_t(rom_t& image, std::initializer_list<byte_range_t> owned)
    : write_fence_t(image, std::vector<byte_range_t>(owned)) {}

write_fence_t::write_fence_t(rom_t& image, std::vector<byte_range_t> owned)
    : rom_(&image), owned_(std::move(owned)) {
    // A write lies inside every fence that stands, so a fence need keep only
    // its own ranges: whatever an inner fence may change, its outer ones
    // copied when they went up.
    for (const byte_range_t& range : owned_) keep(range);
    rom_->fences_.push_back(this);
}

write_fence_t::~write_fence_t() {
    auto& fences = rom_->fences_;
    // The fence leaves the list first, so the image never holds a pointer to a destroyed fence.
    fences.erase(std::remove(fences.begin(), fences.end(), this), fences.end());
    if (committed_) return;
    // The restore writes bytes_ directly, so it is not itself checked against fences that still
    // stand.
    for (auto copy = before_.rbegin(); copy != before_.rend(); ++copy)
        std::copy(copy->bytes.begin(), copy->bytes.end(),
                  rom_->bytes_.begin() + static_cast<std::ptrdiff_t>(copy->begin));
}

void write_fence_t::keep(byte_range_t range) {
    const std::size_t size = rom_->bytes_.size();
    // Ranges are clipped to the image: [0x100, 0x200) on a 0x180-byte image keeps [0x100, 0x180).
    // An empty range, or one wholly past the end, is skipped.
    const std::size_t begin = std::min(range.begin, size);
    const std::size_t end = std::clamp(range.end, begin, size);
    if (begin == end) return;
    // A range already inside one earlier copy is not copied twice; a partial overlap is copied in
    // full.
    for (const copy_t& copy : before_)
        if (copy.begin <= begin && end <= copy.begin + copy.bytes.size()) return;
    before_.push_back({begin, std::vector<unsigned char>(rom_->bytes_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                         rom_->bytes_.begin() + static_cast<std::ptrdiff_t>(end))});
}

bool write_fence_t::allows(std::size_t offset, std::size_t count) const {
    // A single owned range must hold the whole write, so a write spanning two adjacent ranges is
    // refused.
    return std::any_of(owned_.begin(), owned_.end(),
                       [&](const byte_range_t& r) { return r.holds(offset, count); });
}

void write_fence_t::require(std::size_t offset, std::size_t count) const {
    if (allows(offset, count)) return;
    char buf[96];
    std::snprintf(buf, sizeof buf, "write of 0x%zX+0x%zX lies outside the region being saved", offset, count);
    throw fence_error(buf);
}

} // namespace nes
