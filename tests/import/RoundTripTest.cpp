/*
 * Sends random melodies out through the MusicXML and MIDI exporters and back through the
 * importers, then compares the walked notes of the original with those of the import. Each feature
 * case runs with the same twelve seeds, so a failure can be repeated from its case name and seed.
 * MusicXML has to bring back lengths and shown signs too, while for MIDI those two fields are
 * cleared before the comparison and the original's parts are renumbered first.
 */
#include "ImportedNotes.h"
#include "RandomMelody.h"

#include "TemporaryDirectory.h"
#include "import/ImportFile.h"
#include "import/ImportWarnings.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace {

// One set of features for the random melodies. The name also becomes part of the test's name, so
// it has to be unique and keep to letters, digits and spaces.
struct FeatureCase {
    const char* name;
    Features features;
};

const std::vector<FeatureCase>& featureCases() {
    static const std::vector<FeatureCase> cases{
        {"plain", {}},
        {"accidentals", {Feature::Accidentals}},
        {"dotted notes", {Feature::DottedNotes}},
        {"systems and bars in chords", {Feature::Systems, Feature::BarsInChords}},
        {"grand staves", {Feature::GrandStaves}},
        {"mixed lengths", {Feature::MixedLengths}},
        {"rests and marks in chords", {Feature::RestsInChords, Feature::MarksInChords}},
        {"clef and time changes", {Feature::ClefChanges, Feature::TimeChanges}},
        {"hairpins", {Feature::Hairpins}},
        // A chord of G sharp and A flat, tied on; a last measure cut short by its end bar.
        {"grand staves and accidentals", {Feature::GrandStaves, Feature::Accidentals}},
        {"accidentals and dotted notes", {Feature::Accidentals, Feature::DottedNotes}},
    };
    return cases;
}

// How much must survive. MIDI note events carry no written accidental and no notated length, so
// that round trip is held to OnsetsAndPitches.
enum class Compared { Everything, OnsetsAndPitches };

/// The parts numbered among those that hold notes: a MIDI file has no track for the others.
std::vector<WalkedNote> numberedByNotes(std::vector<WalkedNote> notes) {
    // New numbers follow first appearance: emplace leaves a part it already knows alone, and the
    // size is read before the insertion. Parts 0, 2, 2, 5 become 0, 1, 1, 2.
    std::map<int, int> numbers;
    for (const WalkedNote& note : notes)
        numbers.emplace(note.part, static_cast<int>(numbers.size()));
    for (WalkedNote& note : notes)
        note.part = numbers[note.part];
    return notes;
}

/// The same notes; a sign the original shows comes back, and a note may carry a sign the
/// original left to a bar line that the file's measures do not have.
void expectSameNotes(std::vector<WalkedNote> expected, std::vector<WalkedNote> got,
                     Compared compared) {
    if (compared == Compared::OnsetsAndPitches)
        for (auto* notes : {&expected, &got}) {
            for (WalkedNote& note : *notes)
                note.length = note.sign = 0;
            // Clearing the two fields can leave notes out of order, and the comparison by index
            // needs both lists in the same order.
            std::sort(notes->begin(), notes->end());
        }
    // Listing the differences says more than a mismatch at every index after the first lost note.
    // A note expected twice and found once is listed as missing once. FAIL returns here, so the
    // loop below has equal sizes and can index both lists.
    if (expected.size() != got.size()) {
        std::vector<WalkedNote> missing;
        std::vector<WalkedNote> extra;
        std::set_difference(expected.begin(), expected.end(), got.begin(), got.end(),
                            std::back_inserter(missing));
        std::set_difference(got.begin(), got.end(), expected.begin(), expected.end(),
                            std::back_inserter(extra));
        std::string listing;
        for (const WalkedNote& note : missing)
            listing += "\n  missing " + describe(note);
        for (const WalkedNote& note : extra)
            listing += "\n  extra " + describe(note);
        FAIL() << expected.size() << " notes came back as " << got.size() << listing;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        WalkedNote have = got[i];
        // The allowance goes one way: an extra sign in the import is dropped, but a sign shown in
        // the original and absent from the import still fails.
        if (expected[i].sign == 0)
            have.sign = 0;
        EXPECT_EQ(expected[i], have)
            << describe(expected[i]) << " came back as " << describe(got[i]);
    }
}

class RoundTripTest : public ::testing::TestWithParam<FeatureCase> {};

// A failed import ends the test for this feature case, whereas differing notes only end the
// helper, and the next seed still runs.
TEST_P(RoundTripTest, MusicXmlGivesBackEveryNoteItsLengthAndItsSign) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Melody original;
        buildRandomMelody(original, seed, GetParam().features);
        ExportWarnings exportWarnings;
        const std::string text = MusicXmlExport::write(original, exportWarnings);
        Melody imported;
        ImportWarnings warnings;
        const auto failure = importMusicXmlText(text, imported, warnings);
        ASSERT_FALSE(failure) << failure->message;
        expectSameNotes(walkedNotes(original), walkedNotes(imported), Compared::Everything);
    }
}

TEST_P(RoundTripTest, MidiGivesBackEveryOnsetAndPitch) {
    TemporaryDirectory directory;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Melody original;
        buildRandomMelody(original, seed, GetParam().features);
        // The same path for every seed, so each export has to replace the file of the seed before
        // it.
        const std::string path = directory / "round.mid";
        ASSERT_FALSE(TMidi::CreateFile(original, path));
        Melody imported;
        ImportWarnings warnings;
        const auto failure = importFile(path, ImportFormat::Midi, imported, warnings);
        ASSERT_FALSE(failure) << failure->message;
        // Only the original is renumbered, since the import has parts only for tracks with notes.
        // With an empty part 0, the original's part 1 has to match the import's part 0.
        expectSameNotes(numberedByNotes(walkedNotes(original)), walkedNotes(imported),
                        Compared::OnsetsAndPitches);
    }
}

INSTANTIATE_TEST_SUITE_P(Features, RoundTripTest, ::testing::ValuesIn(featureCases()),
                         [](const auto& instance) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "dotted notes" becomes "dotted_notes".
                             std::string name = instance.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
