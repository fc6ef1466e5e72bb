/*
 * Reads a regular file into memory under a byte limit, and probes whether a path can be opened or
 * newly created. The read opens the file first and examines the descriptor, so the type and size
 * tested belong to the very file that is read.
 */
#include "platform/FileAccess.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
// terminal from becoming the controlling one.
constexpr int ReadOnlyFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

ReadFailure systemFailure(const std::string& path, int error) {
    return {ReadFailure::Kind::System, FileError{path, error, FileStep::Opening}};
}

} // namespace

std::optional<ReadFailure> readFile(const std::string& path, std::size_t limit, Overflow overflow,
                                    std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const int file = ::open(path.c_str(), ReadOnlyFlags);
    if (file < 0)
        return systemFailure(path, errno);
    // The argument is built before this body runs, so errno is saved before close can change it.
    const auto failure = [&](ReadFailure result) {
        ::close(file);
        bytes.clear();
        return result;
    };
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return failure(systemFailure(path, errno));
    if (!S_ISREG(status.st_mode))
        return failure({ReadFailure::Kind::NotARegularFile, FileError{path, 0}});
    // The extra byte tells a file of exactly `limit` bytes from a longer one.
    const std::size_t wanted = overflow == Overflow::Refuse ? limit + 1 : limit;
    if (overflow == Overflow::Refuse && static_cast<std::uintmax_t>(status.st_size) > limit)
        return failure({ReadFailure::Kind::TooLarge, FileError{path, 0}});
    // The size is only a hint: the file may grow or shrink while it is read.
    bytes.resize(std::min<std::size_t>(wanted, static_cast<std::size_t>(status.st_size) + 1));
    std::size_t filled = 0;
    while (filled < wanted) {
        // The first size has a spare byte for the read that reports the end, so a file of
        // unchanged size needs no growth.
        if (filled == bytes.size())
            bytes.resize(std::min(wanted, std::max<std::size_t>(2 * filled, 65536)));
        const ssize_t count = ::read(file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0)
            break;
        if (count < 0) {
            // A signal interrupted the read before it delivered anything, so it is repeated.
            if (errno == EINTR)
                continue;
            return failure(systemFailure(path, errno));
        }
        filled += static_cast<std::size_t>(count);
    }
    ::close(file);
    // Catches a file that grew after its size was tested.
    if (overflow == Overflow::Refuse && filled > limit) {
        bytes.clear();
        return ReadFailure{ReadFailure::Kind::TooLarge, FileError{path, 0}};
    }
    bytes.resize(filled);
    return std::nullopt;
}

std::optional<FileError> testReadable(const std::string& path) {
    const int file = ::open(path.c_str(), ReadOnlyFlags);
    if (file < 0)
        return FileError{path, errno, FileStep::Opening};
    ::close(file);
    return std::nullopt;
}

NewFileTest testNewFile(const std::string& path) {
    // O_EXCL refuses an existing name, so the unlink below is reached only for a file made here.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file < 0)
        return NewFileTest::Failed;
    ::close(file);
    ::unlink(path.c_str());
    return NewFileTest::Passed;
}
