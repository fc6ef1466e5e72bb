#pragma once

#include "app/ExitStatus.h"
#include "platform/FileError.h"

#include <string>

/// A melody that could not be written to a file, in any format: the file, the reason, and the
/// status the command line ends with. The command line prints it as "FILE: REASON", the editor
/// shows "The melody could not be exported to FILE:" with the reason below; a format that has
/// always worded its failures otherwise (the MIDI export's fixed messages, the WAV export's
/// "sorven: " before the line) keeps its words in the two fields that override these.
struct FormatError {
    std::string file;
    /// The system's reason ("Permission denied"), or the format's own.
    std::string reason;
    int exitStatus = ExitStatus::InvalidFile;
    /// The whole line for the command line, when it is not "FILE: REASON".
    std::string ownLine{};
    /// The box's first line, followed by "FILE: REASON", when it is not the usual one.
    std::string ownHeadline{};

    /// The line for the error output, without its line break.
    [[nodiscard]] std::string commandLineText() const;
    /// The text of the editor's message box.
    [[nodiscard]] std::string boxText() const;
};

/// A refusal of the system's while writing path; the command line has always named the file as
/// the system did.
[[nodiscard]] FormatError fileFailure(const std::string& path, const FileError& error);
