/*
 * Words a MIDI failure for the error output and picks the exit status. The text builds on the
 * fixed message, adding the path and reason where the kind and the fields allow.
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
    case MidiErrorKind::TooLong:
        return "The melody is too long for a MIDI file.";
    }
    return {};
}

std::string MidiError::text() const {
    if (kind == MidiErrorKind::TooLong)
        return path.empty() ? message() : path + ": " + message();
    std::string result = message();
    // Without a reason the path is left out as well.
    if (reason.empty())
        return result;
    // A message that ends its own line needs no separator. Otherwise the parts join up, as in
    // "error writing: song.mid: disk full".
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
    case MidiErrorKind::TooLong:
        return 1;
    }
    return 1;
}
