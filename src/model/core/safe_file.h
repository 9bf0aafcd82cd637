#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

namespace nes {

// Writes the bytes to a temporary file beside `target` and renames it over the
// target, so the old file stays whole when anything fails. An existing target
// keeps its permission bits. Returns false on any failed or short write.
bool write_file_atomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace nes
