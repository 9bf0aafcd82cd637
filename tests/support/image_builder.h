#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/rom.h"

namespace zt {

inline constexpr std::size_t plain_image_size = 0xA0010;
inline constexpr std::size_t vexal_image_size = 0x100010;

// Builds the bytes of a synthetic cartridge image.
class image_builder {
public:
    explicit image_builder(std::size_t size = plain_image_size, std::uint8_t fill = 0xFF);

    image_builder& poke(std::size_t offset, std::initializer_list<std::uint8_t> bytes);
    image_builder& poke(std::size_t offset, std::span<const std::uint8_t> bytes);
    image_builder& fill(std::size_t offset, std::size_t count, std::uint8_t value);
    // Plants 16-bit values split into a low-byte table and a high-byte table.
    image_builder& split_pointers(std::size_t low_table, std::size_t high_table,
                                  const std::vector<std::uint16_t>& values);

    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // An in-memory image.
    nes::rom_t rom(int vexal = 0) const { return nes::rom_t(bytes_, vexal); }
    std::unique_ptr<nes::rom_t> rom_ptr(int vexal = 0) const {
        return std::make_unique<nes::rom_t>(bytes_, vexal);
    }
    // Writes the image to a file.
    void write(const std::filesystem::path& path) const;

private:
    std::vector<std::uint8_t> bytes_;
};

inline image_builder plain_image(std::uint8_t fill = 0xFF) { return image_builder(plain_image_size, fill); }
inline image_builder vexal_image(std::uint8_t fill = 0xFF) { return image_builder(vexal_image_size, fill); }

// A folder under the system's temporary folder, removed with the object.
class temp_dir {
public:
    temp_dir();
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Makes `folder` the working directory for the object's life (the program
// reads "config/" relative to it).
class scoped_cwd {
public:
    explicit scoped_cwd(const std::filesystem::path& folder);
    ~scoped_cwd();

private:
    std::filesystem::path old_;
};

std::vector<std::uint8_t> read_file(const std::filesystem::path& path);
void write_text_file(const std::filesystem::path& path, const std::string& text);
std::string read_text_file(const std::filesystem::path& path);

} // namespace zt
