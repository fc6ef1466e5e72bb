#pragma once

#include "platform/FileError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Why a file was not read.
struct ReadFailure {
    enum class Kind {
        /// The system refused; `error` says why (ENOENT when there is no such file).
        System,
        /// A directory, a FIFO, a device: nothing that can be read whole.
        NotARegularFile,
        /// More bytes than the reader takes.
        TooLarge,
    };
    Kind kind = Kind::System;
    FileError error{};
};

/// What to do with a file longer than the limit.
enum class Overflow {
    /// Refuse it as TooLarge.
    Refuse,
    /// Take its first `limit` bytes.
    Cut,
};

/// Reads the regular file at `path`, without ever reading more than `limit` + 1 bytes of it,
/// into `bytes` (empty after a failure). A FIFO or a device is refused without waiting on it.
[[nodiscard]] std::optional<ReadFailure> readFile(const std::string& path, std::size_t limit,
                                                  Overflow overflow,
                                                  std::vector<std::uint8_t>& bytes);

/// Open's existence test: whether the file can be opened for reading, which does not wait on
/// a FIFO and reads nothing. ENOENT when it does not exist.
[[nodiscard]] std::optional<FileError> testReadable(const std::string& path);

enum class NewFileTest { Passed, Failed };

/// The write-if-new test of Save As and Create MIDI: whether a new file could be made at the
/// path. The file it makes is removed again at once, so the test leaves nothing behind; a
/// file that exists, or a directory that refuses a new file, fails it.
[[nodiscard]] NewFileTest testNewFile(const std::string& path);
