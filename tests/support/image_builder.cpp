/*
 * Holds a synthetic cartridge image as a byte vector and edits it at file offsets. It also gives
 * tests filesystem helpers: a uniquely named temporary folder removed on destruction, a guard that
 * switches the working directory and later restores it, and whole-file read and write functions.
 * poke, fill and split_pointers return the builder, so calls can be chained. Each of them
 * bounds-checks first, so a write past the end throws instead of growing the image.
 */
#include "support/image_builder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace zt {

// The image is `size` copies of `fill`; by default that is plain_image_size bytes of 0xFF.
image_builder::image_builder(std::size_t size, std::uint8_t fill) : bytes_(size, fill) {}

image_builder& image_builder::poke(std::size_t offset, std::initializer_list<std::uint8_t> bytes) {
    // Turns the braced list into a span, so both overloads share one bounds check and one copy.
    return poke(offset, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

image_builder& image_builder::poke(std::size_t offset, std::span<const std::uint8_t> bytes) {
    // The end of the write is compared with the image size. A write that ends exactly at the last
    // byte passes, and so does an empty write at offset == size.
    if (offset + bytes.size() > bytes_.size()) throw std::out_of_range("poke past the synthetic image");
    std::copy(bytes.begin(), bytes.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return *this;
}

image_builder& image_builder::fill(std::size_t offset, std::size_t count, std::uint8_t value) {
    if (offset + count > bytes_.size()) throw std::out_of_range("fill past the synthetic image");
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, value);
    return *this;
}

image_builder& image_builder::split_pointers(std::size_t low_table, std::size_t high_table,
                                             const std::vector<std::uint16_t>& values) {
    // Entry i goes to low_table + i and high_table + i, so 0xA11A puts 0x1A in the low table and
    // 0xA1 in the high one. If a table runs past the image, the throw comes after the earlier
    // entries were already written.
    for (std::size_t i = 0; i < values.size(); ++i) {
        poke(low_table + i, {static_cast<std::uint8_t>(values[i] & 0xFF)});
        poke(high_table + i, {static_cast<std::uint8_t>(values[i] >> 8)});
    }
    return *this;
}

void image_builder::write(const std::filesystem::path& path) const {
    // trunc replaces an existing file. A failure to open or to write shows in the stream state
    // that is checked after the write.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

temp_dir::temp_dir() {
    // One generator, seeded once for the whole process, names every candidate with a random 64-bit
    // number.
    static std::mt19937_64 rng{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() /
                         ("zorvan-test-" + std::to_string(rng()));
        std::error_code ec;
        // create_directory returns false when the name already exists or an error is put in ec.
        // Either case just retries, up to 100 candidates, before throwing.
        if (std::filesystem::create_directory(candidate, ec)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

temp_dir::~temp_dir() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails; the folder is
    // then simply left behind.
    std::filesystem::remove_all(path_, ec);
}

// old_ is captured in the initializer, before the switch, so the destructor can restore it.
scoped_cwd::scoped_cwd(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

scoped_cwd::~scoped_cwd() {
    std::error_code ec;
    // A failed restore is ignored, and the working directory stays at `folder`.
    std::filesystem::current_path(old_, ec);
}

std::vector<std::uint8_t> read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    // istreambuf_iterator reads every raw byte, including whitespace and zero bytes; each char
    // becomes one uint8_t.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text_file(const std::filesystem::path& path, const std::string& text) {
    // The parent folders are created first, so tests can write into config paths that do not exist
    // yet.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string read_text_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace zt
