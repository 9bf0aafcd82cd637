#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "core/write_fence.h"

namespace nes {

class rom_t;

// Records laid back to back from a first pointer, packed aside so that the
// image sees them only as a whole. Pointers count from `base`, the file
// offset that pointer value 0 names.
class packed_records_t {
public:
    packed_records_t(std::size_t base, std::size_t first_pointer) : base_(base), first_(first_pointer) {}

    // Appends a record; returns the pointer it gets.
    std::uint16_t add(std::span<const std::uint8_t> record);
    // The pointer just behind the last record, not wrapped to 16 bits.
    std::size_t end_pointer() const { return first_ + bytes_.size(); }

    // Writes the records under a fence of `region` alone: records that a
    // first pointer leads in front of their region, or past its end, throw
    // fence_error instead of landing on the pointers or tables around it.
    void write(rom_t& image, byte_range_t region) const;

private:
    std::size_t base_;
    std::size_t first_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace nes
