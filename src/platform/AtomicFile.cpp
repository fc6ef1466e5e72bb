#include "platform/AtomicFile.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// The kernel gives up on chains of links this long too.
constexpr int MaxLinks = 40;
/// Room for the dot, the marker and mkstemp's six characters in a name of at most NAME_MAX.
constexpr std::string_view TemporaryMarker = ".sorven-";
constexpr std::size_t TemporaryRoom = 1 + TemporaryMarker.size() + 6;

/// Closes the descriptor when it goes, keeping errno as the failure left it.
class Descriptor {
  public:
    explicit Descriptor(int handle = -1) : m_handle(handle) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return m_handle; }
    [[nodiscard]] bool isOpen() const { return m_handle >= 0; }
    void reset(int handle = -1) {
        if (m_handle >= 0) {
            const int error = errno;
            ::close(m_handle);
            errno = error;
        }
        m_handle = handle;
    }
    /// Closes it now, answering whether the system took the close without an error.
    [[nodiscard]] bool close() {
        const int handle = m_handle;
        m_handle = -1;
        return ::close(handle) == 0;
    }

  private:
    int m_handle;
};

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

/// The file a write to `path` changes: the end of its chain of symbolic links, also when that
/// names a file that does not exist yet, as for a plain write. Fails with ELOOP on a loop.
std::optional<std::string> followLinks(std::string path, int& error) {
    for (int links = 0; links <= MaxLinks; ++links) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno == ENOENT)
                return path;
            error = errno;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            error = errno;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        if (!target.starts_with('/'))
            target.insert(0, directoryOf(path) + "/");
        path = std::move(target);
    }
    error = ELOOP;
    return std::nullopt;
}

/// The start of the names of this target's temporaries: hidden, and marked as the editor's,
/// so that removing stale ones never touches another program's files.
std::string temporaryPrefix(const std::string& target) {
    std::string name = fileNameOf(target);
    if (name.size() > NAME_MAX - TemporaryRoom)
        name.resize(NAME_MAX - TemporaryRoom);
    return "." + name + std::string(TemporaryMarker);
}

bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    off_t offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(file, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

/// Flushes the directory entry of the rename. File systems that cannot flush a directory
/// say so with EINVAL; the rename then stands as it is.
bool syncDirectory(const std::string& directory) {
    const Descriptor handle(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle.isOpen())
        return false;
    return ::fsync(handle.get()) == 0 || errno == EINVAL;
}

/// Removes the temporaries that writes of the same target left when they were killed.
void removeStaleTemporaries(const std::string& directory, const std::string& prefix) {
    DIR* entries = ::opendir(directory.c_str());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

/// Rewrites an open file that cannot be replaced. Its space is claimed first, so that a full
/// disk fails the write before any of the old bytes has changed.
std::optional<FileError> rewriteInPlace(const std::string& path, Descriptor& file,
                                        const struct stat& status,
                                        std::span<const std::uint8_t> bytes) {
    const auto fail = [&path] { return FileError{path, errno, FileStep::Writing}; };
    if (!S_ISREG(status.st_mode)) {
        if (!writeAll(file.get(), bytes))
            return fail();
        return file.close() ? std::nullopt : std::optional(fail());
    }
    const auto size = static_cast<off_t>(bytes.size());
    if (size > status.st_size) {
        const int error = ::posix_fallocate(file.get(), 0, size);
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            return FileError{path, error, FileStep::Writing};
    }
    if (!writeAll(file.get(), bytes) || ::ftruncate(file.get(), size) != 0 ||
        ::fsync(file.get()) != 0 || !file.close())
        return fail();
    return std::nullopt;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

std::optional<FileError> writeFileAtomically(const std::string& path,
                                             std::span<const std::uint8_t> bytes) {
    const auto refused = [&path](int error) { return FileError{path, error, FileStep::Opening}; };
    int linkError = 0;
    const std::optional<std::string> followed = followLinks(path, linkError);
    if (!followed)
        return refused(linkError);
    const std::string& target = *followed;

    // Opening the target for writing asks the system exactly what a plain write would ask:
    // permissions, a read-only file system, a directory in the way.
    struct stat status {};
    const bool exists = ::stat(target.c_str(), &status) == 0;
    if (!exists && errno != ENOENT)
        return refused(errno);
    if (exists && S_ISDIR(status.st_mode))
        return refused(EISDIR);
    Descriptor existing;
    if (exists) {
        // Non-blocking, so that a FIFO without a reader fails instead of hanging.
        existing.reset(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!existing.isOpen())
            return refused(errno);
        ::fcntl(existing.get(), F_SETFL, 0);
        if (!S_ISREG(status.st_mode))
            return rewriteInPlace(path, existing, status, bytes);
    }

    const std::string directory = directoryOf(target);
    const std::string prefix = temporaryPrefix(target);
    std::string temporary = directory + "/" + prefix + "XXXXXX";
    Descriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.isOpen()) {
        if (exists && (errno == EACCES || errno == EPERM))
            return rewriteInPlace(path, existing, status, bytes);
        return refused(errno);
    }
    existing.reset();
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        return FileError{path, error, FileStep::Writing};
    };
    const mode_t permissions = exists ? status.st_mode & 07777 : 0666 & ~currentUmask();
    if (exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid())) {
        // Only the superuser may give a file away; anyone may keep a group they belong to.
        if (::fchown(file.get(), status.st_uid, status.st_gid) != 0)
            static_cast<void>(::fchown(file.get(), static_cast<uid_t>(-1), status.st_gid));
    }
    if (::fchmod(file.get(), permissions) != 0 || !writeAll(file.get(), bytes) ||
        ::fsync(file.get()) != 0)
        return fail(errno);
    if (!file.close())
        return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return fail(errno);
    if (!syncDirectory(directory))
        return FileError{path, errno, FileStep::Writing};
    removeStaleTemporaries(directory, prefix);
    return std::nullopt;
}
