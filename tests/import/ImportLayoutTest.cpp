/*
 * Checks that importing leaves a melody already spaced as reformatParts would space it. Each test
 * imports a file, serialises the melody, reformats all its parts in place and serialises it again;
 * the two byte sequences must be equal. The input is a pair of fixed files, then random melodies
 * that are first exported to MusicXML.
 */
#include "RandomMelody.h"

#include "TemporaryDirectory.h"
#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "layout/Reformat.h"
#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

const std::filesystem::path dataDir = SORVEN_IMPORT_TEST_DATA;

// Returns a copy, as the buffer ends with this function.
std::vector<std::uint8_t> scoreBytes(const Melody& melody) {
    ByteBuffer buffer;
    melody.write(buffer);
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

/// An imported melody is laid out as Reformat lays out: reformatting it moves nothing.
void expectReformatted(Melody& imported) {
    // Taken first, because reformatting changes the melody itself.
    const std::vector<std::uint8_t> before = scoreBytes(imported);
    std::vector<int> parts(static_cast<std::size_t>(imported.parts().count()));
    // Lists every part by index, so three parts give 0, 1, 2.
    std::iota(parts.begin(), parts.end(), 0);
    reformatParts(imported, parts);
    EXPECT_EQ(scoreBytes(imported), before);
}

} // namespace

TEST(ImportLayoutTest, TheTestFilesComeInAsReformatSpacesThem) {
    for (const auto& [name, format] :
         {std::pair{"small.musicxml", ImportFormat::MusicXml}, {"small.mid", ImportFormat::Midi}}) {
        SCOPED_TRACE(name);
        Melody imported;
        ImportWarnings warnings;
        const auto failure = importFile(dataDir / name, format, imported, warnings);
        // The message is read only when the assertion fails, and so only when there is a failure
        // to read it from.
        ASSERT_FALSE(failure) << failure->message;
        expectReformatted(imported);
    }
}

TEST(ImportLayoutTest, RandomMelodiesComeInAsReformatSpacesThem) {
    struct Row {
        const char* name;
        Features features;
    };
    const Row rows[] = {
        {"plain", {}},
        {"systems and bars in chords", {Feature::Systems, Feature::BarsInChords}},
        {"grand staves", {Feature::GrandStaves}},
        {"mixed lengths and accidentals", {Feature::MixedLengths, Feature::Accidentals}},
    };
    const TemporaryDirectory directory;
    // Four feature sets with four seeds each make sixteen melodies. The trace names the set and
    // the seed, which is enough to build a failing one again.
    for (const Row& row : rows)
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::string(row.name) + ", seed " + std::to_string(seed));
            Melody original;
            buildRandomMelody(original, seed, row.features);
            // Every round writes to the same path, so the import must directly follow its own
            // export.
            const std::string path = directory / "layout.musicxml";
            ExportWarnings exportWarnings;
            ASSERT_FALSE(MusicXmlExport::CreateFile(original, path, exportWarnings));
            Melody imported;
            ImportWarnings warnings;
            const auto failure = importFile(path, ImportFormat::MusicXml, imported, warnings);
            ASSERT_FALSE(failure) << failure->message;
            expectReformatted(imported);
        }
}
