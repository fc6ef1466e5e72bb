#include "midi/TMidi.h"

#include "MelodyBuilder.h"
#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

namespace {

// Two parts of one staff and a piano part of two staves per system, in D major over a bass
// clef; chords, naturals, accidentals, a rest, a dotted note and symbols that do not sound.
void buildScore(Melody& melody) {
    MelodyBuilder(melody)
        .part(2)
        .staff() // right hand
        .add(std::make_unique<Clef>(0, 1, 2))
        .add(std::make_unique<Note>(50, 9, 64, 0))
        .add(std::make_unique<Note>(50, 3, 64, 0))
        .add(std::make_unique<Note>(50, -3, 64, 0))
        .add(std::make_unique<Note>(70, 12, 128, 0))
        .add(std::make_unique<Note>(90, 0, 64, 0))
        .add(std::make_unique<Bar>(110, 0))
        .staff() // left hand
        .add(std::make_unique<Clef>(1, 0, 0))
        .add(std::make_unique<Note>(50, 30, 256, 0))
        .staff() // right hand
        .add(std::make_unique<Clef>(0, 1, 2))
        .add(std::make_unique<NaturalNote>(50, 0, 64, 0))
        .add(std::make_unique<Note>(70, 0, 64, 0))
        .add(std::make_unique<Bar>(90, 0))
        .add(std::make_unique<Note>(110, 0, 64, 0))
        .staff() // left hand
        .add(std::make_unique<Clef>(1, 0, 0))
        .add(std::make_unique<Rest>(50, 128, 0))
        .add(std::make_unique<SharpNote>(70, 24, 64, 0))
        .part()
        .instrument(73)
        .staff()
        .add(std::make_unique<Clef>(0, 2, 1))
        .add(std::make_unique<Beat>(30, 5))
        .add(std::make_unique<Note>(50, 12, 32, 0))
        .add(std::make_unique<FlatNote>(70, 9, 64, 0))
        .add(std::make_unique<Dynamic>(90, 1))
        .add(std::make_unique<Note>(110, 6, 64, 1))
        .part()
        .instrument(40)
        .staff()
        .add(std::make_unique<Clef>(0, 0, 0))
        .add(std::make_unique<Text>(40, -20, "dolce"))
        .add(std::make_unique<Note>(50, -6, 128, 0));
}

// What the score holds, worked out by hand at 96 ticks per quarter; note numbers have middle C
// at 60, as General MIDI numbers it. The tempo track comes first, then one track per part on
// the channel of its index.
const char* const expectedNotes = R"(header type 1 tracks 4 ticks 96
tempo 0 500000
program 1 0 0
tempo 1 500000
note 1 0 0 on 73 64
note 1 0 0 on 76 64
note 1 0 0 on 79 64
note 1 0 0 on 40 64
note 1 0 64 off 73 64
note 1 0 64 off 76 64
note 1 0 64 off 79 64
note 1 0 96 on 71 64
note 1 0 224 off 71 64
note 1 0 256 off 40 64
note 1 0 288 on 78 64
note 1 0 352 off 78 64
note 1 0 384 on 77 64
note 1 0 448 off 77 64
note 1 0 480 on 77 64
note 1 0 544 off 77 64
note 1 0 576 on 78 64
note 1 0 576 on 44 64
note 1 0 640 off 78 64
note 1 0 640 off 44 64
program 2 1 73
tempo 2 500000
note 2 1 0 on 70 64
note 2 1 32 off 70 64
note 2 1 48 on 71 64
note 2 1 112 off 71 64
note 2 1 144 on 74 64
note 2 1 240 off 74 64
program 3 2 40
tempo 3 500000
note 3 2 0 on 81 64
note 3 2 128 off 81 64
)";

// A piano system whose left hand holds middle C for a dotted half while the right hand rests
// for a half and then takes the same C as a whole note: at tick 192 one C ends and the other
// starts.
void buildHandOver(Melody& melody) {
    MelodyBuilder(melody)
        .part(2)
        .staff() // right hand
        .add(std::make_unique<Clef>(0, 0, 0))
        .add(std::make_unique<Rest>(50, 128, 0))
        .add(std::make_unique<Note>(70, 30, 256, 0))
        .staff() // left hand
        .add(std::make_unique<Clef>(1, 0, 0))
        .add(std::make_unique<Note>(50, -6, 128, 1));
}

const char* const handOverNotes = R"(header type 1 tracks 2 ticks 96
tempo 0 500000
program 1 0 0
tempo 1 500000
note 1 0 0 on 60 64
note 1 0 192 off 60 64
note 1 0 192 on 60 64
note 1 0 448 off 60 64
)";

/// A score exported into a file of its own, with the names of the files made from it.
class ExportedScore {
  public:
    explicit ExportedScore(void (*build)(Melody&)) {
        build(m_melody);
        EXPECT_FALSE(TMidi::CreateFile(m_melody, midiPath()));
    }

    [[nodiscard]] std::string midiPath() const { return (m_directory / "score.mid"); }
    [[nodiscard]] std::string wavPath() const { return (m_directory / "score.wav"); }

  private:
    Melody m_melody;
    TemporaryDirectory m_directory;
};

std::string script() {
    return quoted(SORVEN_PYTHON) + " " + quoted(SORVEN_MIDI_OUTSIDE_SCRIPT);
}

struct Window {
    const char* name;
    double start;
    double end;
};

// Renders the file with fluidsynth and checks that each window of time is loud.
void expectSoundIn(const ExportedScore& score, std::span<const Window> windows) {
    const CommandOutput render =
        runCommand(quoted(SORVEN_FLUIDSYNTH) + " -ni -F " + quoted(score.wavPath()) + " " +
                   quoted(SORVEN_SOUND_FONT) + " " + quoted(score.midiPath()) + " >/dev/null 2>&1");
    ASSERT_EQ(render.status, 0) << "fluidsynth could not render the file";
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const CommandOutput loudness =
            runCommand(script() + " loudness " + quoted(score.wavPath()) + " " +
                       std::to_string(window.start) + " " + std::to_string(window.end));
        ASSERT_EQ(loudness.status, 0);
        EXPECT_GT(std::stoi(loudness.text), 30) << "silent where notes sound";
    }
}

} // namespace

TEST(OutsideToolsTest, MidoReadsTheNotesTheScoreHolds) {
    struct Row {
        const char* name;
        void (*build)(Melody&);
        const char* notes;
    };
    const Row rows[] = {
        {"three parts", buildScore, expectedNotes},
        {"one C handed over to the other staff", buildHandOver, handOverNotes},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ExportedScore score(row.build);
        const CommandOutput output = runCommand(script() + " notes " + quoted(score.midiPath()));
        ASSERT_EQ(output.status, 0) << "python3-mido could not read the file:\n" << output.text;
        EXPECT_EQ(output.text, row.notes);
    }
}

TEST(OutsideToolsTest, FluidsynthPlaysSoundWhereNotesSound) {
    // A tick lasts 1/192 s at 120 quarters per minute: the first chord sounds from 0 to 0.33 s,
    // the piano's B from 0.5 to 1.17 s, the second system from 2.0 s, its last notes from 3.0
    // to 3.33 s.
    const Window windows[] = {
        {"first chord", 0.05, 0.30},
        {"half note over the whole note", 0.80, 1.10},
        {"natural F", 2.02, 2.30},
        {"last notes", 3.02, 3.30},
    };
    expectSoundIn(ExportedScore(buildScore), windows);
}

// Written note-on before note-off at tick 192, the right hand's C was silenced as it started.
TEST(OutsideToolsTest, FluidsynthPlaysANoteThatStartsWhereTheSamePitchEnds) {
    // The left hand's C sounds from 0 to 1.0 s, the right hand's from 1.0 to 2.33 s.
    const Window windows[] = {
        {"right hand's C", 1.6, 2.3},
    };
    expectSoundIn(ExportedScore(buildHandOver), windows);
}
