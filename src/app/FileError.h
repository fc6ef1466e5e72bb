#pragma once

#include <cstring>
#include <string>

/// A file operation the system refused: the file and the system's error number.
struct FileError {
    std::string path;
    int errorNumber = 0;

    /// The system's text for the error ("No space left on device").
    [[nodiscard]] std::string reason() const { return std::strerror(errorNumber); }
};
