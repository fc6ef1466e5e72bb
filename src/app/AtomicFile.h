#pragma once

#include "app/FileError.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// Replaces the file at `path` with `bytes` so that it always holds either its old contents or
/// the new ones, also when the save fails or the power goes in the middle of it: the bytes go
/// into a temporary file beside it, which is flushed to the disk and then renamed over the
/// target, and the directory is flushed too. A new file gets the usual permissions, a replaced
/// one keeps its own; saving through a symbolic link replaces the file it points to. On failure
/// the temporary file is gone, the target is as it was, and the error names the target.
[[nodiscard]] std::optional<FileError> writeFileAtomically(const std::string& path,
                                                           std::span<const std::uint8_t> bytes);
