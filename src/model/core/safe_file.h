#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

namespace nes {

// Writes the bytes so that a failure never leaves a half-written file behind
// where that can be helped. The normal way is a temporary file beside the
// target, renamed over it; an existing target keeps its permission bits.
//
// - A symbolic link is followed: the file it names is written and the link
//   stays a link.
// - A target the user may not write (or one marked read-only) is refused and
//   left alone; the rename would otherwise replace it behind the user's back.
// - A target with other hard links, or in a folder where no temporary file can
//   be made, is written in place, so the links keep sharing one file.
//
// Returns false on any refusal or failed or short write.
bool write_file_safely(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

} // namespace nes
