/*
 * Writes a byte image to disk by the most careful route the target allows. Links are followed to
 * the real file, and an existing target must be a regular file that may be written. The bytes then
 * go to a fresh temporary file beside the target, which is flushed, given the old permission bits
 * and renamed over it. Where a rename would split hard links, or no temporary can be made, the
 * file is rewritten in place and cut to length.
 */
#include "core/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace nes {

namespace {

// write() may take fewer bytes than asked, hence the loop. An interrupted call is retried, while
// an error or a zero-byte write ends with false instead of spinning.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link). A link loop gives up and names the last link seen.
std::filesystem::path follow_links(std::filesystem::path p) {
    std::error_code ec;
    // Forty hops bound a loop of links, and an error from is_symlink simply ends the walk.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(p, ec); ++hops) {
        auto next = std::filesystem::read_symlink(p, ec);
        if (ec) break;
        // A relative link target is resolved against the folder holding the link, not the working
        // folder.
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

bool write_in_place(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    // There is no O_TRUNC here, so the old contents stay until the new bytes are written;
    // ftruncate then drops any tail left by a longer old file.
    int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = write_all(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

} // namespace

bool write_file_safely(const std::filesystem::path& requested, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = follow_links(requested);

    mode_t mode = 0;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        // Anything but a regular file, such as a folder or a device, is refused.
        if (!S_ISREG(old.st_mode)) return false;
        // No write bit at all means "read-only" also for an administrator,
        // whose access check would pass.
        if ((old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) return false;
        // A rename would give only this name a new file and leave the other links on the old one.
        if (old.st_nlink > 1) return write_in_place(target, bytes);
        mode = old.st_mode & 07777;
    } else {
        // umask can only be read by setting it, so it is set to 0 and put straight back. A mask of
        // 022, for example, gives 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // mkstemp replaces the six X's in place, so the name must sit in a writable buffer.
    std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return write_in_place(target, bytes);

    // fchmod gives the temporary the target's bits before the rename puts it under the target's
    // name.
    bool ok = write_all(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    // On any failure the temporary is removed and the target stays as it was.
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

} // namespace nes
