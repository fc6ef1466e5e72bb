#pragma once

#include <optional>
#include <string>
#include <string_view>

class ImportWarnings;
struct ImportedScore;

/// Reads partwise MusicXML (3.x and the versions before it that use the same elements) into
/// the music of a score: parts with their names and programs, staves, G and F clefs (others
/// marked for the layout to replace), keys at concert pitch, the editor's time signatures,
/// double and final bar lines, notes with their ties joined, chords, the accidentals the page
/// shows, the editor's dynamics, wedges, words and the first tempo. What else it holds is
/// counted in `warnings`. Answers why the text is not such a file; `score` is then partly
/// filled and must be discarded.
[[nodiscard]] std::optional<std::string> readMusicXml(std::string_view text, ImportedScore& score,
                                                      ImportWarnings& warnings);
