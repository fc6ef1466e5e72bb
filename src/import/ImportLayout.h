#pragma once

#include <optional>
#include <string>

class ImportWarnings;
class Melody;
struct ImportedScore;

/// Lays the imported music out as the melody's parts, staves and symbols, replacing its parts:
/// the score cut into systems that fill the staff width, at bar lines where it can, every
/// part cut at the same times, and then spaced by Reformat's rules (`reformatParts`), so that
/// onsets stand at one x across a part's staves and across parts.
/// Onsets go to the nearest sixty-fourth, lengths to the editor's (a longer note split, a
/// chord member shortened, another voice's note kept only where it joins a chord), and each
/// note carries the accidental that makes the walk give back its pitch. Answers why it could
/// not, for music too long for a melody's staves.
[[nodiscard]] std::optional<std::string> layOutImport(const ImportedScore& score, Melody& melody,
                                                      ImportWarnings& warnings);
