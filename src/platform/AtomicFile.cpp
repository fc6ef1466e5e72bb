#include "platform/AtomicFile.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

/// The kernel gives up on chains of links this long too.
constexpr int MaxLinks = 40;
/// Room for the dot, the marker and mkstemp's six characters in a name of at most NAME_MAX.
constexpr std::string_view TemporaryMarker = ".sorven-";
constexpr std::size_t TemporaryRoom = 1 + TemporaryMarker.size() + 6;
/// The bytes a spool is copied over its target by at a time.
constexpr off_t CopyBlock = off_t{64} * 1024;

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
    /// Hands the descriptor over without closing it.
    [[nodiscard]] int release() { return std::exchange(m_handle, -1); }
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

/// Writes the bytes where the file's offset stands, all of them or fail.
bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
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
    }
    return true;
}

/// Copies the first `size` bytes of `from` to where the offset of `to` stands.
bool copyAll(int from, int to, off_t size) {
    std::vector<std::uint8_t> block(CopyBlock);
    for (off_t offset = 0; offset < size;) {
        const auto wanted = static_cast<std::size_t>(std::min<off_t>(size - offset, CopyBlock));
        const ssize_t read = ::pread(from, block.data(), wanted, offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            if (read == 0)
                errno = EIO;
            return false;
        }
        if (!writeAll(to, std::span(block).first(static_cast<std::size_t>(read))))
            return false;
        offset += read;
    }
    return true;
}

/// An unnamed file in the system's temporary directory, gone when it is closed.
int openSpool() {
    const char* variable = std::getenv("TMPDIR");
    const std::string directory = variable != nullptr && *variable != '\0' ? variable : "/tmp";
    const int handle = ::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (handle >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return handle;
    // A file system without unnamed files: a named one, unlinked at once.
    std::string name = directory + "/sorven-spool-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.c_str());
    return named;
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

/// Rewrites an open regular file that cannot be replaced with `size` bytes that
/// `writeContent` writes into it. Its space is claimed first, so that a full disk fails the
/// write before any of the old bytes has changed.
std::optional<FileError> rewriteInPlace(const std::string& path, Descriptor& file,
                                        const struct stat& status, off_t size,
                                        const std::function<bool(int)>& writeContent) {
    if (size > status.st_size) {
        const int error = ::posix_fallocate(file.get(), 0, size);
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL)
            return FileError{path, error, FileStep::Writing};
    }
    if (!writeContent(file.get()) || ::ftruncate(file.get(), size) != 0 ||
        ::fsync(file.get()) != 0 || !file.close())
        return FileError{path, errno, FileStep::Writing};
    return std::nullopt;
}

mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace

/// Where the bytes go until the commit.
enum class Placement {
    /// A temporary beside the target, renamed over it.
    Temporary,
    /// An unnamed spool file, copied over the target, which the directory keeps from being
    /// replaced.
    InPlace,
    /// The target itself, which is no regular file.
    Direct,
};

struct AtomicFile::State {
    /// The path as given, which errors name.
    std::string path;
    /// The end of its chain of links.
    std::string target;
    std::string directory;
    std::string prefix;
    std::string temporary;
    struct stat status {};
    bool exists = false;
    Placement placement = Placement::Temporary;
    /// Where append writes: the temporary, the spool (once made) or the target.
    Descriptor file;
    /// The target, when it is rewritten in place.
    Descriptor existing;
    off_t size = 0;
};

AtomicFile::AtomicFile() = default;

AtomicFile::~AtomicFile() {
    discard();
}

std::optional<FileError> AtomicFile::open(const std::string& path) {
    assert(!m_state && "an atomic file is opened once");
    auto state = std::make_unique<State>();
    state->path = path;
    const auto refused = [&path](int error) { return FileError{path, error, FileStep::Opening}; };
    int linkError = 0;
    std::optional<std::string> followed = followLinks(path, linkError);
    if (!followed)
        return refused(linkError);
    state->target = std::move(*followed);
    const std::string& target = state->target;

    // Opening the target for writing asks the system exactly what a plain write would ask:
    // permissions, a read-only file system, a directory in the way.
    struct stat& status = state->status;
    state->exists = ::stat(target.c_str(), &status) == 0;
    const bool exists = state->exists;
    if (!exists && errno != ENOENT)
        return refused(errno);
    if (exists && S_ISDIR(status.st_mode))
        return refused(EISDIR);
    if (exists) {
        // Non-blocking, so that a FIFO without a reader fails instead of hanging.
        state->existing.reset(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!state->existing.isOpen())
            return refused(errno);
        ::fcntl(state->existing.get(), F_SETFL, 0);
        if (!S_ISREG(status.st_mode)) {
            state->placement = Placement::Direct;
            state->file.reset(state->existing.release());
            m_state = std::move(state);
            return std::nullopt;
        }
    }

    state->directory = directoryOf(target);
    state->prefix = temporaryPrefix(target);
    state->temporary = state->directory + "/" + state->prefix + "XXXXXX";
    state->file.reset(::mkostemp(state->temporary.data(), O_CLOEXEC));
    if (!state->file.isOpen()) {
        if (!exists || (errno != EACCES && errno != EPERM))
            return refused(errno);
        state->placement = Placement::InPlace;
        m_state = std::move(state);
        return std::nullopt;
    }
    state->existing.reset();
    m_state = std::move(state);
    const int file = m_state->file.get();
    const mode_t permissions = exists ? status.st_mode & 07777 : 0666 & ~currentUmask();
    if (exists && (status.st_uid != ::geteuid() || status.st_gid != ::getegid())) {
        // Only the superuser may give a file away; anyone may keep a group they belong to.
        // Failing both, the file is the writer's, as a new one would be.
        const bool kept = ::fchown(file, status.st_uid, status.st_gid) == 0 ||
                          ::fchown(file, static_cast<uid_t>(-1), status.st_gid) == 0;
        static_cast<void>(kept);
    }
    if (::fchmod(file, permissions) != 0)
        return failed(errno);
    return std::nullopt;
}

std::optional<FileError> AtomicFile::append(std::span<const std::uint8_t> bytes) {
    assert(m_state && "bytes go to an open atomic file");
    State& state = *m_state;
    if (state.placement == Placement::InPlace && !state.file.isOpen()) {
        state.file.reset(openSpool());
        if (!state.file.isOpen())
            return failed(errno);
    }
    if (!writeAll(state.file.get(), bytes))
        return failed(errno);
    state.size += static_cast<off_t>(bytes.size());
    return std::nullopt;
}

std::optional<FileError> AtomicFile::commit() {
    assert(m_state && "an open atomic file is committed");
    State& state = *m_state;
    switch (state.placement) {
    case Placement::Direct:
        if (!state.file.close())
            return failed(errno);
        break;
    case Placement::InPlace: {
        const int spool = state.file.get();
        const off_t size = state.size;
        if (std::optional<FileError> error = rewriteInPlace(
                state.path, state.existing, state.status, size,
                [spool, size](int target) { return size == 0 || copyAll(spool, target, size); })) {
            discard();
            return error;
        }
        break;
    }
    case Placement::Temporary:
        if (::fsync(state.file.get()) != 0 || !state.file.close() ||
            ::rename(state.temporary.c_str(), state.target.c_str()) != 0)
            return failed(errno);
        // The temporary is the target now: nothing is left to remove, whatever follows.
        state.temporary.clear();
        if (!syncDirectory(state.directory)) {
            const FileError error{state.path, errno, FileStep::Writing};
            discard();
            return error;
        }
        removeStaleTemporaries(state.directory, state.prefix);
        break;
    }
    m_state.reset();
    return std::nullopt;
}

std::optional<FileError> AtomicFile::replaceWith(std::span<const std::uint8_t> bytes) {
    assert(m_state && "an open atomic file is written");
    State& state = *m_state;
    if (state.placement != Placement::InPlace) {
        if (std::optional<FileError> error = append(bytes))
            return error;
        return commit();
    }
    std::optional<FileError> error =
        rewriteInPlace(state.path, state.existing, state.status, static_cast<off_t>(bytes.size()),
                       [bytes](int target) { return writeAll(target, bytes); });
    discard();
    return error;
}

void AtomicFile::discard() {
    if (!m_state)
        return;
    if (m_state->placement == Placement::Temporary && !m_state->temporary.empty()) {
        m_state->file.reset();
        ::unlink(m_state->temporary.c_str());
    }
    m_state.reset();
}

std::optional<FileError> AtomicFile::failed(int error) {
    FileError failure{m_state->path, error, FileStep::Writing};
    discard();
    return failure;
}

std::optional<FileError> writeFileAtomically(const std::string& path,
                                             std::span<const std::uint8_t> bytes) {
    AtomicFile file;
    if (std::optional<FileError> error = file.open(path))
        return error;
    return file.replaceWith(bytes);
}
