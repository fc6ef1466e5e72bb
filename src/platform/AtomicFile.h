#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

/// Replaces the file at `path` with `bytes` so that it always holds either its old contents or
/// the new ones, also when the write fails, the process is killed or the power goes in the
/// middle of it. Every file the editor writes goes through here or through AtomicFile.
///
/// The bytes go into a temporary file beside the target, which is flushed to the disk and
/// renamed over it, and the directory is flushed too; a temporary that a killed write left
/// behind is removed by the next write of the same file that succeeds. `path` is used as the
/// exact bytes given. Symbolic links are followed to the file they name, also when it does
/// not exist yet. A replaced file keeps its permission bits (and, where the system allows,
/// its owner and group); a new one gets the usual permissions.
///
/// A target that may not be written (read-only, a directory) is refused as a plain write
/// would refuse it. When only the directory refuses new files, a target that may be written
/// is rewritten in place, its space claimed before any byte of it changes. A file that is
/// not a regular file (a device, a FIFO) is written as it is. On failure no temporary is
/// left, the target is as it was, and the error names `path` and the step that failed.
[[nodiscard]] std::optional<FileError> writeFileAtomically(const std::string& path,
                                                           std::span<const std::uint8_t> bytes);

/// The replacement of one file as writeFileAtomically makes it, its bytes handed over block
/// by block, so that a file of any length costs no more memory than a block: open, append
/// as often as needed, then commit. Until the commit the target is as it was; a file that is
/// given up, or destroyed before its commit, leaves no temporary behind.
///
/// Where the target must be rewritten in place, the blocks wait in an unnamed file of the
/// system's temporary directory ($TMPDIR, else /tmp) rather than in memory, and the commit
/// copies them over the target.
class AtomicFile {
  public:
    AtomicFile();
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    /// Starts replacing the file at `path`: refuses a target that may not be written with the
    /// step Opening, as writeFileAtomically does, and makes the temporary. Once per object.
    [[nodiscard]] std::optional<FileError> open(const std::string& path);
    /// Adds the bytes after those given before. A failure gives the file up.
    [[nodiscard]] std::optional<FileError> append(std::span<const std::uint8_t> bytes);
    /// Puts the bytes given in place of the target and flushes them to the disk. A failure
    /// gives the file up and leaves the target as it was.
    [[nodiscard]] std::optional<FileError> commit();
    /// Appends `bytes`, the whole of the file, and commits; a target rewritten in place is
    /// written straight from `bytes`.
    [[nodiscard]] std::optional<FileError> replaceWith(std::span<const std::uint8_t> bytes);
    /// Gives the file up: the temporary goes and the target stays as it was. Nothing happens
    /// after a commit or before an open.
    void discard();

  private:
    /// The descriptors and names of one replacement, whose system types stay in the source.
    struct State;

    /// Gives the file up after the system refused a step with `error`, which it answers.
    [[nodiscard]] std::optional<FileError> failed(int error);

    std::unique_ptr<State> m_state;
};
