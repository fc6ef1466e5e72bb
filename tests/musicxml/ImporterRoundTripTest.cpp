/*
 * Checks the MusicXML export by a round trip through an outside importer. A melody is built in
 * memory, saved, and exported by the program under test to both MIDI and MusicXML; the importer
 * turns the MusicXML into a second MIDI file, and a script compares the two. A PDF made by the
 * importer gives the page count. One test uses a hand-written melody with many kinds of symbol,
 * the other twenty generated ones. The steps run as shell commands on files in a temporary
 * directory that lasts for one melody.
 */
#include "MelodyBuilder.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>

namespace {

// Casts each argument to the 16-bit type, so call sites can pass plain ints and enumerators
// without a cast of their own.
template <typename Kind, typename... Fields> std::unique_ptr<Kind> symbol(Fields... fields) {
    return std::make_unique<Kind>(static_cast<std::int16_t>(fields)...);
}

// Needs its own helper because the words are not a number that symbol could cast.
std::unique_ptr<Text> text(int x, int yOffset, std::string_view words) {
    return std::make_unique<Text>(static_cast<std::int16_t>(x), static_cast<std::int16_t>(yOffset),
                                  words);
}

/// Two parts, the first a grand staff in D major with accidentals, a natural that the bar
/// line cancels, chords, rests of every length, dotted notes, dynamics, hairpins and a text;
/// the second part's bar lines fall elsewhere than the first's.
void buildRichMelody(Melody& melody) {
    // On the first staff y 21 is F, which the key makes sharp. The natural at x 80 also covers the
    // plain note at 100, and after the bar line at 160 the note at 180 is sharp again. The two
    // notes at x 180 form a chord. Lengths count a quarter as 64, so the rests run from 256, a
    // whole, down to 8.
    MelodyBuilder(melody)
        .part(2, "PIANO")
        .staff() // right hand
        .add(symbol<Bar>(0, Bar::StartBar))
        .add(symbol<Clef>(Clef::Treble, Clef::Sharps, 2))
        .add(symbol<Beat>(40, 7))
        .add(symbol<Dynamic>(55, -1))
        .add(symbol<Note>(60, 21, 64, 0))
        .add(symbol<NaturalNote>(80, 21, 64, 0))
        .add(symbol<Note>(100, 21, 32, 1))
        .add(symbol<SharpNote>(120, 18, 16, 0))
        .add(symbol<Note>(140, 12, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Note>(180, 21, 128, 0))
        .add(symbol<Note>(180, 15, 128, 0))
        .add(symbol<FlatNote>(200, 9, 64, 1))
        .add(text(200, -21, "dolce"))
        .add(symbol<Rest>(220, 32, 0))
        .add(symbol<Bar>(240, Bar::DoubleBar))
        .add(symbol<Note>(260, 3, 256, 0))
        .add(symbol<Bar>(496, Bar::EndBar))
        .add(symbol<Hairpin>(60, 140, 1))
        .staff() // left hand
        .add(symbol<Clef>(Clef::Bass, Clef::Sharps, 2))
        .add(symbol<Rest>(60, 128, 0))
        .add(symbol<Note>(80, 18, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Rest>(180, 64, 1))
        .add(symbol<Rest>(200, 16, 0))
        .add(symbol<Rest>(210, 8, 0))
        .add(symbol<Rest>(220, 8, 0))
        .add(symbol<Note>(230, 24, 64, 0))
        .add(symbol<Bar>(240, Bar::DoubleBar))
        .add(symbol<Rest>(260, 256, 0))
        .add(symbol<Bar>(496, Bar::EndBar))
        .add(symbol<Hairpin>(180, 240, -1))
        .part(1, "FLUTE")
        .instrument(73)
        .staff()
        .add(symbol<Clef>(Clef::Treble, Clef::Flats, 1))
        .add(symbol<Dynamic>(40, 2))
        .add(symbol<Note>(60, 12, 64, 0))
        .add(symbol<Note>(80, 9, 64, 0))
        .add(symbol<NaturalNote>(100, 12, 128, 0))
        .add(symbol<Bar>(160, Bar::SingleBar))
        .add(symbol<Note>(180, 12, 256, 0));
}

/// A one- or two-part melody of notes, chords, rests and bar lines wherever they fall, the
/// same for the same seed.
void buildRandomMelody(Melody& melody, unsigned seed) {
    std::mt19937 random(seed);
    // Draws come from one generator in sequence, so adding, dropping or reordering a pick changes
    // the melodies that the seeds stand for.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    constexpr std::array<int, 6> durations{256, 128, 64, 32, 16, 8};
    MelodyBuilder builder(melody);
    const int parts = pick(1, 2);
    for (int p = 0; p < parts; ++p) {
        builder.part().instrument(static_cast<std::int16_t>(pick(0, 127))).staff();
        builder.add(symbol<Clef>(pick(0, 1), pick(0, 2), pick(1, 7)));
        // Gives eight positions, x 40 to 180, each filled by one pass of the switch.
        for (int x = 40; x < 200; x += 20) {
            const int duration = durations[static_cast<std::size_t>(pick(0, 5))];
            // One pass in four draws a dot; bar lines ignore it.
            const int dots = pick(0, 3) == 0 ? 1 : 0;
            // Staff steps are 3 apart, so y is a multiple of 3 from -12 to 36.
            const int y = 3 * pick(-4, 12);
            switch (pick(0, 7)) {
            case 0:
                builder.add(symbol<Rest>(x, duration, dots));
                break;
            case 1:
                builder.add(symbol<Bar>(x, Bar::SingleBar));
                break;
            case 2:
                builder.add(symbol<SharpNote>(x, y, duration, dots));
                break;
            case 3:
                builder.add(symbol<FlatNote>(x, y, duration, dots));
                break;
            case 4:
                builder.add(symbol<NaturalNote>(x, y, duration, dots));
                break;
            case 5:
                // The importer gives every note of a chord the chord's one length.
                builder.add(symbol<Note>(x, y, duration, dots));
                // The same x makes this a chord with the note before it, and 9 less in y puts it
                // three staff steps higher.
                builder.add(symbol<Note>(x, y - 9, duration, dots));
                break;
            // Takes both 6 and 7, so a plain single note is twice as likely as any other choice.
            default:
                builder.add(symbol<Note>(x, y, duration, dots));
            }
        }
    }
}

// Composes the importer's command line. The assignments in front of the program apply to that one
// run, the offscreen platform lets Qt start without a display, and joining standard error to the
// output puts the importer's messages into a failed assertion's text.
std::string shellOf(const TemporaryDirectory& directory, std::string_view in,
                    std::string_view out) {
    // The importer keeps its settings under HOME and the XDG directories: scratch ones.
    const std::string home = directory / "home";
    return "HOME=" + quoted(home) + " XDG_CONFIG_HOME=" + quoted(home) +
           " XDG_DATA_HOME=" + quoted(home) + " XDG_CACHE_HOME=" + quoted(home) +
           " XDG_RUNTIME_DIR=" + quoted(home) + " QT_QPA_PLATFORM=offscreen " +
           quoted(SORVEN_MSCORE) + " -o " + quoted(directory / out) + " " + quoted(directory / in) +
           " 2>&1";
}

/// Exports the melody to MIDI and MusicXML, has the importer turn the MusicXML into MIDI and
/// a PDF, and compares the two MIDI files' notes part by part.
void expectImportedAsExported(const Melody& melody, int pages) {
    const TemporaryDirectory directory;
    ByteBuffer bytes;
    melody.write(bytes);
    const auto& written = bytes.bytes();
    // The length is passed along because the saved bytes can contain zeros, at which a plain C
    // string would end.
    directory.write(
        "x.SRN", std::string_view(reinterpret_cast<const char*>(written.data()), written.size()));
    // The directory also serves as XDG_RUNTIME_DIR, which has to be accessible to its owner alone,
    // hence mode 700.
    ASSERT_EQ(runCommand("mkdir -m 700 " + quoted(directory / "home")).status, 0);
    // Both exports start from the same saved file: x.mid is the reference, and x.musicxml is what
    // the importer reads.
    for (const char* out : {"x.mid", "x.musicxml"}) {
        const CommandOutput exported =
            runCommand(quoted(SORVEN_EXECUTABLE) + " -o " + quoted(directory / out) + " " +
                       quoted(directory / "x.SRN") + " 2>&1");
        ASSERT_EQ(exported.status, 0) << exported.text;
    }
    for (const char* out : {"y.mid", "y.pdf"}) {
        const CommandOutput imported = runCommand(shellOf(directory, "x.musicxml", out));
        ASSERT_EQ(imported.status, 0) << imported.text;
    }
    // The script signals a mismatch through its exit status. EXPECT rather than ASSERT lets the
    // page count be checked even when the notes differ.
    const CommandOutput compared =
        runCommand(quoted(SORVEN_PYTHON) + " " + quoted(SORVEN_MIDI_NOTES_SCRIPT) + " " +
                   quoted(directory / "x.mid") + " " + quoted(directory / "y.mid"));
    EXPECT_EQ(compared.status, 0) << compared.text;
    // The sed command keeps just the number from the Pages line. The pipeline's status would be
    // that of sed, so the text is compared instead: if pdfinfo fails, it is empty and does not
    // match.
    const CommandOutput info =
        runCommand("pdfinfo " + quoted(directory / "y.pdf") + " | sed -n 's/^Pages: *//p'");
    EXPECT_EQ(info.text, std::to_string(pages) + "\n");
}

TEST(ImporterRoundTripTest, TheRichMelodyImportsNoteForNote) {
    Melody melody;
    buildRichMelody(melody);
    expectImportedAsExported(melody, 1);
}

TEST(ImporterRoundTripTest, RandomMelodiesImportNoteForNote) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Adds the seed to any failure message, which is enough to build the same melody again.
        SCOPED_TRACE("seed " + std::to_string(seed));
        Melody melody;
        buildRandomMelody(melody, seed);
        expectImportedAsExported(melody, 1);
    }
}

} // namespace
