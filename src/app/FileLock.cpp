#include "app/FileLock.h"

#include "app/RecoveryStore.h"
#include "platform/AtomicFile.h"
#include "platform/Processes.h"
#include "platform/XdgDirectory.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

/// The file's full path, the same whichever way it was named (relative, through a link).
std::string canonical(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal().string()
                 : full.string();
}

/// 64-bit FNV-1a: a name for the lock that stays the same from one build to the next.
std::string hashName(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string name(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        name[static_cast<std::size_t>(i)] = digits[hash & 0xF];
    return name;
}

/// The lock's record; none when there is no lock or it cannot be read.
std::optional<RecoveryRecord> readLock(const std::filesystem::path& lock) {
    std::ifstream in(lock, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return parseRecord(lock.stem().string(), text);
}

} // namespace

FileLock::FileLock(std::filesystem::path directory, const Processes& processes)
    : m_directory(std::move(directory)), m_processes(processes) {}

FileLock::~FileLock() {
    release();
}

std::filesystem::path FileLock::defaultDirectory() {
    return xdgDirectory(XdgDirectory::State) / "locks";
}

std::filesystem::path FileLock::lockPath(const std::string& path) const {
    return m_directory / (hashName(canonical(path)) + ".lock");
}

std::optional<int> FileLock::holder(const std::string& path) const {
    const std::optional<RecoveryRecord> lock = readLock(lockPath(path));
    // Two paths of one name would share a lock file; the record says whose it is.
    if (!lock || lock->originalPath != canonical(path) || lock->processId == m_processes.ownId() ||
        !m_processes.isRunning(lock->processId))
        return std::nullopt;
    return lock->processId;
}

void FileLock::acquire(const std::string& path) {
    const std::string full = canonical(path);
    if (m_held && *m_held != full)
        release();
    std::error_code error;
    if (std::filesystem::create_directories(m_directory, error))
        std::filesystem::permissions(m_directory, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, error);
    const std::string text = recordText({.originalPath = full, .processId = m_processes.ownId()});
    // A lock that cannot be written only leaves the file unguarded: opening it goes ahead.
    static_cast<void>(
        writeFileAtomically(lockPath(full).string(),
                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
    m_held = full;
}

void FileLock::release() {
    if (!m_held)
        return;
    const std::filesystem::path lock = lockPath(*m_held);
    const std::optional<RecoveryRecord> record = readLock(lock);
    if (record && record->processId == m_processes.ownId()) {
        std::error_code error;
        std::filesystem::remove(lock, error);
    }
    m_held.reset();
}
