#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

class ImportWarnings;
struct ImportedScore;

/// Reads a Standard MIDI File of format 0 or 1 into the music of a score. Each track of a
/// format 1 file, each channel of a format 0 file, that plays notes becomes a part with its
/// program and name; the percussion channel is left out and counted. Onsets go to the
/// sixteenth, or to the thirty-second or sixty-fourth where nearly all of them lie on that
/// grid and some between the coarser one's steps. A note is written to the next onset of its
/// staff where it sounds at least half of the way; a file whose every note sounds two thirds
/// of a length the editor has (the editor's own export) comes back at those lengths. Pitches
/// are spelled in the key of the first key-signature event, or the key that fits the notes
/// best; a part with notes far on both sides of middle C gets a treble and a bass staff.
/// Answers why the bytes are not such a file.
[[nodiscard]] std::optional<std::string>
readMidiFile(std::span<const std::uint8_t> bytes, ImportedScore& score, ImportWarnings& warnings);
