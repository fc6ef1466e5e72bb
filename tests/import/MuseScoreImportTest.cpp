#include "Fixtures.h"
#include "ImportedNotes.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "app/ScoreFile.h"
#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::filesystem::path dataDir = SORVEN_IMPORT_TEST_DATA;

/// MuseScore 3 turning `in` into `out`, its settings in a scratch home, with no display.
std::string museScore(const TemporaryDirectory& directory, std::string_view in,
                      std::string_view out) {
    return offscreenProgram(SORVEN_MSCORE, directory / "home",
                            "-o " + quoted(directory / out) + " " + quoted(directory / in));
}

/// The notes without the signs they show, which MuseScore may place otherwise (a courtesy
/// natural), and with `Lengths::Drop` only their onsets and pitches, of any part: a MIDI file
/// sounds its notes for less than they are written, and has a track for each staff.
enum class Lengths { Keep, Drop };
std::vector<WalkedNote> comparable(std::vector<WalkedNote> notes, Lengths lengths) {
    for (WalkedNote& note : notes) {
        note.sign = 0;
        if (lengths == Lengths::Drop)
            note.length = note.part = 0;
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

std::vector<WalkedNote> importedNotes(const std::string& path, ImportFormat format) {
    Melody imported;
    ImportWarnings warnings;
    const auto failure = importFile(path, format, imported, warnings);
    EXPECT_FALSE(failure) << path << ": " << failure->message;
    return failure ? std::vector<WalkedNote>() : walkedNotes(imported);
}

/// Our MusicXML export of the score file `x.SRN` in the directory, as MuseScore reads it and
/// writes it again to MusicXML and to MIDI, comes back through the import as the notes the
/// score file has.
void expectMuseScoresNotes(const TemporaryDirectory& directory) {
    Melody melody;
    ASSERT_FALSE(readScoreFile(directory / "x.SRN", melody));
    ASSERT_EQ(runCommand("mkdir -m 700 " + quoted(directory / "home")).status, 0);
    const CommandOutput exported =
        runCommand(quoted(SORVEN_EXECUTABLE) + " -o " + quoted(directory / "x.musicxml") + " " +
                   quoted(directory / "x.SRN") + " 2>&1");
    ASSERT_EQ(exported.status, 0) << exported.text;
    for (const char* out : {"y.musicxml", "y.mid"}) {
        const CommandOutput made = runCommand(museScore(directory, "x.musicxml", out));
        ASSERT_EQ(made.status, 0) << made.text;
    }
    const std::vector<WalkedNote> expected = walkedNotes(melody);
    ASSERT_FALSE(expected.empty());
    const std::vector<WalkedNote> fromMusicXml =
        importedNotes(directory / "y.musicxml", ImportFormat::MusicXml);
    EXPECT_EQ(comparable(fromMusicXml, Lengths::Keep), comparable(expected, Lengths::Keep));
    const std::vector<WalkedNote> fromMidi = importedNotes(directory / "y.mid", ImportFormat::Midi);
    EXPECT_EQ(comparable(fromMidi, Lengths::Drop), comparable(expected, Lengths::Drop));
}

/// As above, for a melody that a test builds.
void expectMuseScoresNotes(const Melody& melody) {
    const TemporaryDirectory directory;
    ByteBuffer bytes;
    melody.write(bytes);
    const auto& written = bytes.bytes();
    directory.write(
        "x.SRN", std::string_view(reinterpret_cast<const char*>(written.data()), written.size()));
    expectMuseScoresNotes(directory);
}

} // namespace

TEST(MuseScoreImportTest, TheRichMelodyComesBackFromMuseScore) {
    Melody melody;
    buildRichMelody(melody);
    expectMuseScoresNotes(melody);
}

TEST(MuseScoreImportTest, EachReaderFixtureComesBackFromMuseScore) {
    for (const ReaderFixture& fixture : readerFixtures()) {
        SCOPED_TRACE(fixture.name);
        Melody melody;
        fixture.build(melody);
        expectMuseScoresNotes(melody);
    }
}

TEST(MuseScoreImportTest, TheScoreFileOfEveryKindComesBackFromMuseScore) {
    const TemporaryDirectory directory;
    writeBytes(directory / "x.SRN", fileBytes(dataDir.parent_path() / "every-kind.SRN"));
    expectMuseScoresNotes(directory);
}
