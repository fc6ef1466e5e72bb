#pragma once

#include "platform/FileError.h"

#include <optional>
#include <string>

class Melody;

/// Why a score file could not be read into the melody.
struct ScoreReadFailure {
    /// The system's refusal to read the file; none when it was read, or refused unread as not
    /// a regular file or too large, and is not a valid score file.
    std::optional<FileError> systemError;
};

/// Reads the score file at `path` into the melody, which has no parts yet, and opens it. On
/// failure the melody is left without parts and closed.
[[nodiscard]] std::optional<ScoreReadFailure> readScoreFile(const std::string& path,
                                                            Melody& melody);
