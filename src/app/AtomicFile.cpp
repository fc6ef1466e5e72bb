#include "app/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// The file that a save to `path` replaces: the end of its chain of links, if it is one.
std::filesystem::path saveTarget(const std::string& path) {
    std::error_code error;
    const std::filesystem::path target(path);
    if (!std::filesystem::is_symlink(target, error))
        return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
    return error ? target : resolved;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

/// The permissions of the file being replaced, or those of a new file.
mode_t permissionsFor(const std::filesystem::path& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0)
        return status.st_mode & 07777;
    return 0666 & ~currentUmask();
}

bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

/// Flushes the directory entry of the rename. File systems that cannot flush a directory
/// say so with EINVAL; the rename then stands as it is.
bool syncDirectory(const std::filesystem::path& directory) {
    const int handle = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(handle);
    errno = error;
    return synced;
}

} // namespace

std::optional<FileError> writeFileAtomically(const std::string& path,
                                             std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = saveTarget(path);
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    std::string temporary = (directory / name).string();
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0)
        return FileError{path, errno};
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return FileError{path, error};
    };
    if (::fchmod(file, permissionsFor(target)) != 0 || !writeAll(file, bytes) ||
        ::fsync(file) != 0) {
        const int error = errno;
        ::close(file);
        return fail(error);
    }
    if (::close(file) != 0)
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    if (!syncDirectory(directory))
        return FileError{path, errno};
    return std::nullopt;
}
