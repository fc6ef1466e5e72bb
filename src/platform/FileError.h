#pragma once

#include <cstring>
#include <string>

/// How far a write got before the system refused it: the file could not be made or opened
/// for writing at all, or it was open and the bytes did not all reach the disk.
enum class FileStep { Opening, Writing };

/// A file operation the system refused: the file, the system's error number, and the step.
struct FileError {
    std::string path;
    int errorNumber = 0;
    FileStep step = FileStep::Opening;

    /// The system's text for the error ("No space left on device").
    [[nodiscard]] std::string reason() const { return std::strerror(errorNumber); }
    /// The file and the reason, as messages give them: "tune.mid: Permission denied".
    [[nodiscard]] std::string text() const { return path + ": " + reason(); }
};
