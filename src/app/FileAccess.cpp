/*
 * Reads files and probes for new ones through POSIX descriptors.
 */
#include "app/FileAccess.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::optional<FileError> readWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return FileError{path, errno};
    std::array<std::uint8_t, 65536> chunk{};
    for (;;) {
        const ssize_t count = ::read(file, chunk.data(), chunk.size());
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // Kept before the close, which may overwrite errno.
            const int error = errno;
            ::close(file);
            bytes.clear();
            return FileError{path, error};
        }
        // Only the first `count` bytes are fresh: 70000 bytes may arrive as 65536 and then 4464.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + count);
    }
    ::close(file);
    return std::nullopt;
}

NewFileTest testNewFile(const std::string& path) {
    // O_EXCL refuses an existing file, so the unlink below removes only what this call made.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return NewFileTest::Failed;
    ::close(file);
    ::unlink(path.c_str());
    return NewFileTest::Passed;
}
