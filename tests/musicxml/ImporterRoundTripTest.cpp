#include "Fixtures.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace {

std::string shellOf(const TemporaryDirectory& directory, std::string_view in,
                    std::string_view out) {
    return offscreenProgram(SORVEN_MSCORE, directory / "home",
                            "-o " + quoted(directory / out) + " " + quoted(directory / in));
}

/// The marks that are beams, sorted; each only as far as its note and level with `Value::Drop`:
/// "P1 0.50 beam 1".
enum class Value : std::uint8_t { Keep, Drop };
std::vector<std::string> beamMarks(std::vector<std::string> marks, Value value) {
    std::erase_if(marks,
                  [](const std::string& mark) { return mark.find(" beam ") == std::string::npos; });
    if (value == Value::Drop)
        for (std::string& mark : marks)
            mark.resize(mark.find(' ', mark.find(" beam ") + 6));
    std::ranges::sort(marks);
    return marks;
}

/// Exports the melody to MIDI and MusicXML, has the importer turn the MusicXML into MIDI, a PDF
/// and its own MusicXML, compares the two MIDI files' notes part by part, checks that the
/// importer keeps every beam of the export, and gives the marks of the importer's MusicXML
/// but the beams it adds of its own.
std::vector<std::string> expectImportedAsExported(const Melody& melody, int pages) {
    const TemporaryDirectory directory;
    ByteBuffer bytes;
    melody.write(bytes);
    const auto& written = bytes.bytes();
    directory.write(
        "x.SRN", std::string_view(reinterpret_cast<const char*>(written.data()), written.size()));
    EXPECT_EQ(runCommand("mkdir -m 700 " + quoted(directory / "home")).status, 0);
    for (const char* out : {"x.mid", "x.musicxml"}) {
        const CommandOutput exported =
            runCommand(quoted(SORVEN_EXECUTABLE) + " -o " + quoted(directory / out) + " " +
                       quoted(directory / "x.SRN") + " 2>&1");
        EXPECT_EQ(exported.status, 0) << exported.text;
        if (exported.status != 0)
            return {};
    }
    for (const char* out : {"y.mid", "y.pdf", "y.musicxml"}) {
        const CommandOutput imported = runCommand(shellOf(directory, "x.musicxml", out));
        EXPECT_EQ(imported.status, 0) << imported.text;
        if (imported.status != 0)
            return {};
    }
    const CommandOutput compared =
        runCommand(quoted(SORVEN_PYTHON) + " " + quoted(SORVEN_MIDI_NOTES_SCRIPT) + " " +
                   quoted(directory / "x.mid") + " " + quoted(directory / "y.mid"));
    EXPECT_EQ(compared.status, 0) << compared.text;
    const CommandOutput info =
        runCommand("pdfinfo " + quoted(directory / "y.pdf") + " | sed -n 's/^Pages: *//p'");
    EXPECT_EQ(info.text, std::to_string(pages) + "\n");
    const std::vector<std::uint8_t> reread = directory.bytes("y.musicxml");
    std::vector<std::string> marks = marksOf(std::string(reread.begin(), reread.end()));
    // The importer beams by its own rule the notes that the file leaves unbeamed, as the format
    // has no way to say that a note keeps its flag, and joins them to a beam beside them. It
    // must beam each note that the file beams, with as many lines; the marks leave out the
    // beams it adds of its own, so that a fixture shows each line's begin, end and hook.
    const std::vector<std::uint8_t> ours = directory.bytes("x.musicxml");
    const std::vector<std::string> given = marksOf(std::string(ours.begin(), ours.end()));
    EXPECT_TRUE(std::ranges::includes(beamMarks(marks, Value::Drop), beamMarks(given, Value::Drop)))
        << "given " << testing::PrintToString(beamMarks(given, Value::Keep)) << "\nkept "
        << testing::PrintToString(beamMarks(marks, Value::Keep));
    std::vector<std::string> added;
    std::ranges::set_difference(beamMarks(marks, Value::Keep), beamMarks(given, Value::Keep),
                                std::back_inserter(added));
    for (const std::string& own : added)
        marks.erase(std::ranges::find(marks, own));
    return marks;
}

TEST(ImporterRoundTripTest, TheRichMelodyImportsNoteForNote) {
    Melody melody;
    buildRichMelody(melody);
    expectImportedAsExported(melody, 1);
}

// Each of these was read wrongly from an earlier shape of the file: the importer's own file
// shows whether it kept the clefs, times, hairpins and systems.
TEST(ImporterRoundTripTest, EachShapeIsReadAsTheMelodyHasIt) {
    for (const ReaderFixture& fixture : readerFixtures()) {
        SCOPED_TRACE(fixture.name);
        Melody melody;
        fixture.build(melody);
        const std::vector<std::string> marks = expectImportedAsExported(melody, 1);
        EXPECT_EQ(marks, fixture.marks);
    }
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
