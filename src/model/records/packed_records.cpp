/*
 * Collects records in a buffer and gives each one a pointer counted from the first pointer;
 * `write` puts the whole buffer into the image in one fenced write.
 */
#include "records/packed_records.h"

#include "core/rom.h"

namespace nes {

std::uint16_t packed_records_t::add(std::span<const std::uint8_t> record) {
    // The new record's pointer is the old end: with first 0x100 and 10 bytes held, it gets 0x10A.
    const auto pointer = static_cast<std::uint16_t>(end_pointer());
    bytes_.insert(bytes_.end(), record.begin(), record.end());
    return pointer;
}

void packed_records_t::write(rom_t& image, byte_range_t region) const {
    write_fence_t fence(image, {region});
    image.write(base_ + first_, bytes_);
    // The commit comes only after the whole buffer is written.
    fence.commit();
}

} // namespace nes
