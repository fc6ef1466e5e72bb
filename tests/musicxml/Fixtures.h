#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

class Melody;

/// A small melody that a notation program read wrongly from an earlier shape of the export,
/// and what that program must find in it: its marks as `marksOf` lists them.
struct ReaderFixture {
    const char* name;
    std::function<void(Melody&)> build;
    /// Clefs, keys, times, hairpin ends, new systems and beams, in the reader's own file.
    std::vector<std::string> marks;
};

/// One fixture for each shape that readers misread: a grand staff's attributes, an upbeat,
/// notes of different lengths and rests at one x, more hairpins than the format numbers, a
/// hairpin that ends inside a held note, more lengths at one x than a staff has voices, beams
/// by the beat, and systems that restate nothing.
[[nodiscard]] std::span<const ReaderFixture> readerFixtures();

/// Two parts, the first a grand staff in D major with accidentals, a natural that the bar
/// line cancels, chords, rests of every length, dotted notes, dynamics, hairpins and a text;
/// the second part's bar lines fall elsewhere than the first's.
void buildRichMelody(Melody& melody);

/// A one- or two-part melody of notes, chords of one or several lengths, rests at a chord's x,
/// accidentals and bar lines wherever they fall, on one or two staves a system, the same for
/// the same seed.
void buildRandomMelody(Melody& melody, unsigned seed);

/// The clefs, keys, times, hairpin ends, system starts and notes' beams of a MusicXML text, one
/// line each with its part, its time in quarter notes and the staff it names, in the file's
/// order: "P1 2.50 staff 1 wedge stop", "P1 0.50 beam 1 end". Times follow the notes, backups,
/// forwards and offsets.
[[nodiscard]] std::vector<std::string> marksOf(const std::string& musicXml);
