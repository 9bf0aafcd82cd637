#include "core/write_fence.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/rom.h"

namespace nes {

write_fence_t::write_fence_t(rom_t& image, std::initializer_list<byte_range_t> owned)
    : write_fence_t(image, std::vector<byte_range_t>(owned)) {}

write_fence_t::write_fence_t(rom_t& image, std::vector<byte_range_t> owned)
    : image_(&image), owned_(std::move(owned)), before_(image.data_.begin(), image.data_.end()) {
    image_->fences_.push_back(this);
}

write_fence_t::~write_fence_t() {
    auto& fences = image_->fences_;
    fences.erase(std::remove(fences.begin(), fences.end(), this), fences.end());
    if (!committed_) image_->data_.assign(before_.begin(), before_.end());
}

bool write_fence_t::allows(std::size_t offset, std::size_t count) const {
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
