/*
 * Turns a failed export into its fixed message, a full text with file and reason, and an exit
 * status.
 */
#include "midi/MidiError.h"

std::string MidiError::message() const {
    switch (kind) {
    case MidiErrorKind::CannotOpenFile:
        return "TMidi::CreateFile : unable to open file\n";
    case MidiErrorKind::Writing:
        return "error writing";
    case MidiErrorKind::UnknownSymbolKind:
        return "\nMidiplay error\n";
    }
    return {};
}

std::string MidiError::text() const {
    std::string result = message();
    if (reason.empty())
        return result;
    // A message that ends its line needs no colon; otherwise the result reads like "error writing:
    // a.mid: disk full".
    if (!result.ends_with('\n'))
        result += ": ";
    if (!path.empty())
        result += path + ": ";
    return result + reason;
}

int MidiError::exitStatus() const {
    switch (kind) {
    case MidiErrorKind::CannotOpenFile:
        return 255;
    case MidiErrorKind::Writing:
    case MidiErrorKind::UnknownSymbolKind:
        return 1;
    }
    return 1;
}
