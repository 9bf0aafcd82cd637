#pragma once
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/image_error.h"

namespace nes {

class rom_t;

// [begin, end) in file offsets.
struct byte_range_t {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool holds(std::size_t offset, std::size_t count) const {
        return offset >= begin && offset <= end && count <= end - offset;
    }
};

// Raised by a write that falls outside the ranges a fence allows.
class fence_error : public image_error {
public:
    using image_error::image_error;
};

// A save that repacks records from pointers it read can be led anywhere by a
// damaged or hand-edited image. It therefore states the ranges it owns and
// writes under a fence: while the fence stands, any write elsewhere throws
// fence_error, and unless the save reaches commit() the image is put back as
// it was when the fence went up, so a refused save has written nothing.
//
// Fences nest: a write must lie inside every fence that stands, which lets a
// save hold its records to their region while its pointers go to their
// tables, and keeps an inner fence from reopening what an outer one closed.
class write_fence_t {
public:
    write_fence_t(rom_t& image, std::initializer_list<byte_range_t> owned);
    write_fence_t(rom_t& image, std::vector<byte_range_t> owned);
    ~write_fence_t();
    write_fence_t(const write_fence_t&) = delete;
    write_fence_t& operator=(const write_fence_t&) = delete;

    // The writes stand; the image is no longer put back.
    void commit() { committed_ = true; }

    bool allows(std::size_t offset, std::size_t count) const;
    // Throws fence_error unless [offset, offset + count) lies inside the fence.
    void require(std::size_t offset, std::size_t count) const;

private:
    // Bytes as they stood when copied, from `begin` on.
    struct copy_t {
        std::size_t begin = 0;
        std::vector<unsigned char> bytes;
    };
    // Copies the bytes of a range unless a copy already holds them all.
    void keep(byte_range_t range);

    rom_t* rom_;
    std::vector<byte_range_t> owned_;
    // Only what a write may reach is copied, not the whole image: a fence
    // goes up on every apply of a repacking editor.
    std::vector<copy_t> before_;
    bool committed_ = false;
};

// Runs `write` under a fence of `owned`. True when it ran through and
// returned true; otherwise, a write outside `owned` included, false with the
// image put back as it was.
template <class Write>
bool write_fenced(rom_t& image, std::vector<byte_range_t> owned, Write&& write) {
    try {
        write_fence_t fence(image, std::move(owned));
        if (!write()) return false;
        fence.commit();
        return true;
    } catch (const fence_error&) {
        return false;
    }
}

} // namespace nes
