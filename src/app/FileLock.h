#pragma once

#include <filesystem>
#include <optional>
#include <string>

class Processes;

/// A lock on the score file that this editor has open, so that another editor opening it asks
/// first. The locks live in the state folder ($XDG_STATE_HOME/sorven/locks), one small record
/// per file named after its full path, and not beside the score: a folder the user may only
/// read (examples, a shared folder) can still be opened and locked, and no stray file appears
/// beside the user's scores or in their version control. A lock whose editor has ended counts
/// as free, so that a crash never keeps a file locked.
class FileLock {
  public:
    FileLock(std::filesystem::path directory, const Processes& processes);
    /// Gives up the lock this editor holds.
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// The folder under the state directory that the environment names now.
    [[nodiscard]] static std::filesystem::path defaultDirectory();

    /// The process id of another running editor that has the file open; none when the file
    /// is free: no lock, a lock of an editor that has ended, or this editor's own.
    [[nodiscard]] std::optional<int> holder(const std::string& path) const;
    /// This editor has the file open from now on, and no longer the one it had before; the
    /// lock is taken also from another editor (the user was asked).
    void acquire(const std::string& path);
    /// This editor has no file open; a lock that another editor has taken over stays.
    void release();

  private:
    [[nodiscard]] std::filesystem::path lockPath(const std::string& path) const;

    const std::filesystem::path m_directory;
    const Processes& m_processes;
    std::optional<std::string> m_held;
};
