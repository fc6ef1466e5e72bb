#pragma once

#include "app/FileError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Reads the whole file into `bytes`, or answers why it cannot be read (ENOENT when it does
/// not exist); `bytes` is then empty.
[[nodiscard]] std::optional<FileError> readWholeFile(const std::string& path,
                                                     std::vector<std::uint8_t>& bytes);

enum class NewFileTest { Passed, Failed };

/// The write-if-new test of Save As and Create MIDI: whether a new file could be made at the
/// path. The file it makes is removed again at once, so the test leaves nothing behind; a
/// file that exists, or a directory that refuses a new file, fails it.
[[nodiscard]] NewFileTest testNewFile(const std::string& path);
