/*
 * Holds an image's bytes in memory, with its path and a copy of the bytes as last loaded or saved.
 * Every read goes through require, which throws image_error past the end, and every write goes
 * through require_writable, which also asks each standing write fence. load and copy assignment
 * replace all the bytes and refuse while any fence stands. save and save_as write through
 * write_file_safely and update saved only on success. Word helpers are little-endian.
 */
#include "core/rom.h"

#include <cstdio>
#include <fstream>

#include "core/safe_file.h"

namespace nes {

namespace {

std::runtime_error open_error(const std::filesystem::path& path) {
    return std::runtime_error("open nes file [" + path.string() + "] error");
}

// Upper-case hex with a 0x prefix; 43 gives "0x2B".
std::string hex(std::size_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%zX", v);
    return buf;
}

} // namespace

// Only checks that the file is regular and opens; the bytes stay empty until load is called.
rom_t::rom_t(std::filesystem::path p, int v) : path(std::move(p)), vexal(v) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw open_error(path);
    std::ifstream probe(path, std::ios::binary);
    if (!probe) throw open_error(path);
}

rom_t::rom_t(std::vector<std::uint8_t> bytes, int v, std::filesystem::path p)
    : bytes_(std::move(bytes)), path(std::move(p)), saved(bytes_), vexal(v) {}

// Fences are not copied, so a copy starts with none standing.
rom_t::rom_t(const rom_t& other) : bytes_(other.bytes_), path(other.path), saved(other.saved), vexal(other.vexal) {}

rom_t& rom_t::operator=(const rom_t& other) {
    // Self-assignment returns before the fence check, so it never throws.
    if (this == &other) return *this;
    require_replaceable();
    path = other.path;
    bytes_ = other.bytes_;
    saved = other.saved;
    vexal = other.vexal;
    return *this;
}

bool rom_t::load() {
    require_replaceable();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw open_error(path);
    auto size = std::filesystem::file_size(path, ec);
    if (ec) throw open_error(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw open_error(path);
    // The buffer is sized from file_size; a short read is caught by gcount below.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        if (static_cast<std::uintmax_t>(in.gcount()) != size) throw open_error(path);
        // A file that grew while we read it is not the one we sized.
        if (in.peek() != std::char_traits<char>::eof()) throw open_error(path);
    }
    // Both fields change only after the whole read succeeded; any throw above leaves the old bytes
    // and saved copy in place.
    bytes_ = std::move(bytes);
    saved = bytes_;
    return true;
}

bool rom_t::save() {
    // On failure saved keeps its old value, so the image still differs from it.
    if (!write_file_safely(path, bytes_)) return false;
    saved = bytes_;
    return true;
}

bool rom_t::save_as(const std::filesystem::path& other) {
    // The path is not changed, yet saved is updated to the bytes now written elsewhere.
    if (!write_file_safely(other, bytes_)) return false;
    saved = bytes_;
    return true;
}

void rom_t::require(std::size_t offset, std::size_t count, const char* what) const {
    if (contains(offset, count)) return;
    // With offset 16, count 4 and a size of 8 this reads "image too short: 0x10+0x4 lies past its
    // end 0x8", prefixed by what when given.
    std::string msg = "image too short: " + hex(offset) + "+" + hex(count) + " lies past its end " + hex(bytes_.size());
    if (what) msg = std::string(what) + ": " + msg;
    throw image_error(msg);
}

void rom_t::require_replaceable() const {
    // A fence puts its copies back when it falls: over other bytes, and maybe
    // past a shorter image's end.
    if (!fences_.empty()) throw fence_error("an image cannot be replaced while a save's fence stands");
}

void rom_t::require_writable(std::size_t offset, std::size_t count) const {
    require(offset, count);
    // The bounds check runs first, then each standing fence is given the range.
    for (const write_fence_t* fence : fences_) fence->require(offset, count);
}

std::uint8_t rom_t::byte(std::size_t offset) const {
    require(offset, 1);
    return bytes_[offset];
}

void rom_t::set_byte(std::size_t offset, std::uint8_t value) {
    require_writable(offset, 1);
    bytes_[offset] = value;
}

std::span<const std::uint8_t> rom_t::span(std::size_t offset, std::size_t count) const {
    require(offset, count);
    return {bytes_.data() + offset, count};
}

std::vector<std::uint8_t> rom_t::read(std::size_t offset, std::size_t count) const {
    auto s = span(offset, count);
    return {s.begin(), s.end()};
}

void rom_t::write(std::size_t offset, std::span<const std::uint8_t> bytes) {
    require_writable(offset, bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint16_t rom_t::split_word(std::size_t low_offset, std::size_t high_offset) const {
    // The two bytes may lie far apart, as in tables of low and high bytes kept separately; the low
    // one fills bits 0-7.
    return static_cast<std::uint16_t>(byte(low_offset) | (byte(high_offset) << 8));
}

void rom_t::set_split_word(std::size_t low_offset, std::size_t high_offset, std::uint16_t value) {
    // Both offsets are checked before either byte is written, so a refused high byte leaves the
    // low one unchanged.
    require_writable(low_offset, 1);
    require_writable(high_offset, 1);
    bytes_[low_offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[high_offset] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t rom_t::word(std::size_t offset) const {
    require(offset, 2);
    return static_cast<std::uint16_t>(bytes_[offset] | (bytes_[offset + 1] << 8));
}

void rom_t::set_word(std::size_t offset, std::uint16_t value) {
    // For 0x1234 this writes 0x34 at offset and 0x12 at offset + 1.
    require_writable(offset, 2);
    bytes_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace nes
