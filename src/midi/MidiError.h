#pragma once

#include <string>

enum class MidiErrorKind {
    CannotOpenFile,
    Writing,
    UnknownSymbolKind,
    /// A time or a delta between two events that the file's 32-bit times or 4-byte
    /// variable-length quantities cannot hold.
    TooLong,
};

/// A failed MIDI export: what went wrong and the system's reason for it. The editor shows it in a
/// message box; the command line prints it and ends with exitStatus().
struct MidiError {
    MidiErrorKind kind;
    /// The system's text for the failure (strerror of errno), or a description when there is none.
    std::string reason;
    /// The file that could not be written; empty when the failure is not the file's.
    std::string path{};

    /// The fixed message of the failure, exactly as the error output has always received it.
    [[nodiscard]] std::string message() const;
    /// The message followed by the file and the reason, ready for the error output.
    [[nodiscard]] std::string text() const;
    /// 255 for a file that cannot be opened, 1 for every other failure.
    [[nodiscard]] int exitStatus() const;
};
