#include "core/rom.h"

#include <cstdio>
#include <fstream>

#include "core/safe_file.h"

namespace nes {

namespace {

std::runtime_error open_error(const std::filesystem::path& path) {
    return std::runtime_error("open nes file [" + path.string() + "] error");
}

std::string hex(std::size_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%zX", v);
    return buf;
}

} // namespace

rom_t::rom_t(std::filesystem::path p, int v) : path(std::move(p)), vexal(v) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw open_error(path);
    std::ifstream probe(path, std::ios::binary);
    if (!probe) throw open_error(path);
}

rom_t::rom_t(std::vector<std::uint8_t> bytes, int v, std::filesystem::path p)
    : path(std::move(p)), vexal(v), data_(std::move(bytes)) {
    saved = data_;
}

bool rom_t::load() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw open_error(path);
    auto size = std::filesystem::file_size(path, ec);
    if (ec) throw open_error(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw open_error(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (size > 0) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        if (static_cast<std::uintmax_t>(in.gcount()) != size) throw open_error(path);
        // A file that grew while we read it is not the one we sized.
        if (in.peek() != std::char_traits<char>::eof()) throw open_error(path);
    }
    data_ = std::move(bytes);
    saved = data_;
    return true;
}

bool rom_t::save() {
    if (!write_file_safely(path, data_)) return false;
    saved = data_;
    return true;
}

bool rom_t::save_as(const std::filesystem::path& other) {
    if (!write_file_safely(other, data_)) return false;
    saved = data_;
    return true;
}

void rom_t::require(std::size_t offset, std::size_t count, const char* what) const {
    if (contains(offset, count)) return;
    std::string msg = "image too short: " + hex(offset) + "+" + hex(count) + " lies past its end " + hex(data_.size());
    if (what) msg = std::string(what) + ": " + msg;
    throw image_error(msg);
}

void rom_t::require_writable(std::size_t offset, std::size_t count) const {
    require(offset, count);
    for (const write_fence_t* fence : fences_) fence->require(offset, count);
}

std::uint8_t rom_t::byte(std::size_t offset) const {
    require(offset, 1);
    return data_[offset];
}

void rom_t::set_byte(std::size_t offset, std::uint8_t value) {
    require_writable(offset, 1);
    data_[offset] = value;
}

std::span<const std::uint8_t> rom_t::span(std::size_t offset, std::size_t count) const {
    require(offset, count);
    return {data_.data() + offset, count};
}

std::span<std::uint8_t> rom_t::mutable_span(std::size_t offset, std::size_t count) {
    require_writable(offset, count);
    return {data_.data() + offset, count};
}

std::vector<std::uint8_t> rom_t::read(std::size_t offset, std::size_t count) const {
    auto s = span(offset, count);
    return {s.begin(), s.end()};
}

void rom_t::write(std::size_t offset, std::span<const std::uint8_t> bytes) {
    require_writable(offset, bytes.size());
    std::copy(bytes.begin(), bytes.end(), data_.begin() + static_cast<std::ptrdiff_t>(offset));
}

std::uint16_t rom_t::split_word(std::size_t low_offset, std::size_t high_offset) const {
    return static_cast<std::uint16_t>(byte(low_offset) | (byte(high_offset) << 8));
}

void rom_t::set_split_word(std::size_t low_offset, std::size_t high_offset, std::uint16_t value) {
    require_writable(low_offset, 1);
    require_writable(high_offset, 1);
    data_[low_offset] = static_cast<std::uint8_t>(value & 0xFF);
    data_[high_offset] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t rom_t::word(std::size_t offset) const {
    require(offset, 2);
    return static_cast<std::uint16_t>(data_[offset] | (data_[offset + 1] << 8));
}

void rom_t::set_word(std::size_t offset, std::uint16_t value) {
    require_writable(offset, 2);
    data_[offset] = static_cast<std::uint8_t>(value & 0xFF);
    data_[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace nes
