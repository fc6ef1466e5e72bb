// Over seeded random melodies, every reading of a melody gives the notes of its one walk: the
// MIDI file, playback through the sequencer, and the MusicXML export as MuseScore 3 reads it.
//
// SORVEN_AGREEMENT_SEED gives the first seed, SORVEN_AGREEMENT_MELODIES how many melodies
// MuseScore reads and SORVEN_AGREEMENT_QUICK_MELODIES how many the MIDI file and playback play;
// a failure names its seed, so that one melody can be read again alone. With
// SORVEN_AGREEMENT_KEEP set to a directory, the MusicXML files and MuseScore's MIDI files are
// kept there.
#include "MelodyListing.h"
#include "NoteComparison.h"
#include "RandomMelody.h"
#include "Readings.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "musicxml/ExportWarnings.h"
#include "musicxml/MusicXmlExport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

std::uint32_t setting(const char* name, std::uint32_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? static_cast<std::uint32_t>(std::stoul(value)) : otherwise;
}

std::uint32_t firstSeed() {
    return setting("SORVEN_AGREEMENT_SEED", 1);
}

std::string seedLine(std::uint32_t seed) {
    return "seed " + std::to_string(seed) + " (SORVEN_AGREEMENT_SEED=" + std::to_string(seed) +
           " with a count of 1 reads it alone)\n";
}

/// The failure of one melody: its seed, what differs, and the part that differs as symbols.
std::string report(std::uint32_t seed, const Melody& melody, const char* readings,
                   const Difference& difference) {
    return seedLine(seed) + readings + " differ, " + difference.text +
           (difference.part >= 0 && difference.part < melody.parts().count()
                ? listedPart(melody, difference.part)
                : std::string());
}

/// The MIDI file and playback against the walk; the first failure's text, empty when all agree.
std::string quickDisagreement(std::uint32_t seed, const Melody& melody) {
    const int parts = melody.parts().count();
    const std::vector<WalkedNote> walked = walkedNotes(melody);
    MidiFileWriter writer;
    if (TMidi::write(melody, writer))
        return seedLine(seed) + "the MIDI export failed\n";
    const ChannelMessages file = fileMessages(writer.bytes());
    if (auto difference = edgeDifference(edgesOf(walked), edgesOf(file, parts), walked))
        return report(seed, melody, "the walk and the MIDI file", *difference);
    if (auto difference = misordered(file, parts))
        return report(seed, melody, "the MIDI file's order and time", *difference);
    const std::optional<ChannelMessages> played = playedMessages(melody);
    if (!played)
        return seedLine(seed) + "the melody could not be played\n";
    if (auto difference = messageDifference(file, *played, parts))
        return report(seed, melody, "the MIDI file and playback", *difference);
    return {};
}

TEST(AgreementTest, TheMidiFileAndPlaybackSoundTheNotesOfTheWalk) {
    const std::uint32_t first = firstSeed();
    const std::uint32_t count = setting("SORVEN_AGREEMENT_QUICK_MELODIES", 2000);
    int failures = 0;
    for (std::uint32_t seed = first; seed < first + count && failures < 5; ++seed) {
        Melody melody;
        buildRandomMelody(melody, seed);
        const std::string disagreement = quickDisagreement(seed, melody);
        EXPECT_EQ(disagreement, "");
        failures += disagreement.empty() ? 0 : 1;
    }
}

/// MuseScore's settings go to a scratch HOME and XDG directories of the test.
std::string museScore(const TemporaryDirectory& directory, const std::string& arguments) {
    return offscreenProgram(SORVEN_MSCORE, directory / "home", arguments);
}

std::string name(std::uint32_t seed, const char* extension) {
    return "m" + std::to_string(seed) + extension;
}

/// Has MuseScore turn every MusicXML file into a MIDI file in one run, since its start takes
/// longer than reading a melody; a melody that it cannot read is tried again alone.
void importAll(const TemporaryDirectory& directory, const std::vector<std::uint32_t>& seeds) {
    std::string jobs = "[";
    for (const std::uint32_t seed : seeds) {
        jobs += std::string(jobs.size() > 1 ? "," : "") + "{\"in\":\"" +
                directory / name(seed, ".musicxml") + "\",\"out\":\"" +
                directory / name(seed, ".mid") + "\"}";
    }
    directory.write("jobs.json", jobs + "]");
    const CommandOutput batch =
        runCommand(museScore(directory, "-j " + quoted(directory / "jobs.json")));
    for (const std::uint32_t seed : seeds) {
        if (std::filesystem::exists(directory / name(seed, ".mid")))
            continue;
        const CommandOutput alone =
            runCommand(museScore(directory, "-o " + quoted(directory / name(seed, ".mid")) + " " +
                                                quoted(directory / name(seed, ".musicxml"))));
        ADD_FAILURE() << seedLine(seed)
                      << "MuseScore did not read the MusicXML file: " << alone.text << batch.text;
    }
}

/// Exports `count` melodies with the features from the first seed on, has MuseScore read them
/// back and compares its notes with the walk's.
void expectReadBackAsWalked(const Features& features, std::uint32_t count) {
    const std::uint32_t first = firstSeed();
    const TemporaryDirectory directory;
    ASSERT_EQ(runCommand("mkdir -m 700 " + quoted(directory / "home")).status, 0);
    std::vector<std::unique_ptr<Melody>> melodies;
    std::vector<std::uint32_t> seeds;
    for (std::uint32_t seed = first; seed < first + count; ++seed) {
        auto melody = std::make_unique<Melody>();
        buildRandomMelody(*melody, seed, features);
        ExportWarnings warnings;
        directory.write(name(seed, ".musicxml"), MusicXmlExport::write(*melody, warnings));
        // The melodies hold only what the editor makes: nothing to replace. A part's bar lines
        // that fall inside another part's measures, and hairpins past six at once, are what
        // the format cannot show; they move no note.
        EXPECT_EQ(warnings.replacedValues(), 0) << seedLine(seed) << warnings.summary();
        EXPECT_EQ(warnings.unreachedPositions(), 0) << seedLine(seed) << warnings.summary();
        EXPECT_EQ(warnings.shortenedTexts(), 0) << seedLine(seed) << warnings.summary();
        melodies.push_back(std::move(melody));
        seeds.push_back(seed);
    }
    importAll(directory, seeds);
    if (const char* keep = std::getenv("SORVEN_AGREEMENT_KEEP"))
        std::filesystem::copy(directory.path(), keep,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::vector<std::uint8_t> bytes = directory.bytes(name(seeds[i], ".mid"));
        if (bytes.empty())
            continue; // reported by importAll
        const std::vector<WalkedNote> walked = walkedNotes(*melodies[i]);
        if (auto difference = importDifference(walked, importedNotes(bytes)))
            ADD_FAILURE() << report(seeds[i], *melodies[i], "the walk and MuseScore's reading",
                                    *difference);
    }
}

TEST(AgreementTest, TheMusicXmlExportReadByMuseScoreHasTheNotesOfTheWalk) {
    expectReadBackAsWalked(allFeatures(), setting("SORVEN_AGREEMENT_MELODIES", 24));
}

/// Melodies of one kind, so that a failure of the melodies that hold everything says which
/// kind of melody the export or the reader gets wrong.
struct Kind {
    const char* name;
    Features features;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class KindAgreementTest : public testing::TestWithParam<Kind> {};

TEST_P(KindAgreementTest, TheMusicXmlExportReadByMuseScoreHasTheNotesOfTheWalk) {
    expectReadBackAsWalked(GetParam().features, setting("SORVEN_AGREEMENT_KIND_MELODIES", 6));
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindAgreementTest,
                         testing::Values(Kind{"Plain", {}},
                                         Kind{"GrandStaves", {Feature::GrandStaves}},
                                         Kind{"Systems", {Feature::Systems}},
                                         Kind{"MixedLengths", {Feature::MixedLengths}},
                                         Kind{"RestsInChords", {Feature::RestsInChords}},
                                         Kind{"MarksInChords", {Feature::MarksInChords}},
                                         Kind{"BarsInChords", {Feature::BarsInChords}},
                                         Kind{"Accidentals", {Feature::Accidentals}},
                                         Kind{"DottedNotes", {Feature::DottedNotes}},
                                         Kind{"NotesBeforeClef", {Feature::NotesBeforeClef}},
                                         Kind{"StavesWithoutClef", {Feature::StavesWithoutClef}},
                                         Kind{"ClefChanges", {Feature::ClefChanges}},
                                         Kind{"TimeChanges", {Feature::TimeChanges}},
                                         Kind{"Hairpins", {Feature::Hairpins}}),
                         [](const testing::TestParamInfo<Kind>& kind) {
                             return std::string(kind.param.name);
                         });

} // namespace
