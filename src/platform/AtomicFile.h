#pragma once

#include "platform/FileError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Replaces the file at `path` with `bytes` so that it always holds either its old contents or
/// the new ones, also when the write fails, the process is killed or the power goes in the
/// middle of it. Every file the editor writes goes through here.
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
