#include "midi/TMidi.h"

#include "ShellCommand.h"
#include "TemporaryDirectory.h"
#include "TestMelody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Two parts of one staff and a piano part of two staves per system, in D major over a bass
// clef; chords, naturals, accidentals, a rest, a dotted note and symbols that do not sound.
void buildScore(Melody& melody) {
    Part& piano = addPart(melody, 2, 0);
    Staff& right = addStaff(piano);
    add(right, std::make_unique<Clef>(0, 1, 2));
    add(right, std::make_unique<Note>(50, 9, 64, 0));
    add(right, std::make_unique<Note>(50, 3, 64, 0));
    add(right, std::make_unique<Note>(50, -3, 64, 0));
    add(right, std::make_unique<Note>(70, 12, 128, 0));
    add(right, std::make_unique<Note>(90, 0, 64, 0));
    add(right, std::make_unique<Bar>(110, 0));
    Staff& left = addStaff(piano);
    add(left, std::make_unique<Clef>(1, 0, 0));
    add(left, std::make_unique<Note>(50, 30, 256, 0));
    Staff& right2 = addStaff(piano);
    add(right2, std::make_unique<Clef>(0, 1, 2));
    add(right2, std::make_unique<NaturalNote>(50, 0, 64, 0));
    add(right2, std::make_unique<Note>(70, 0, 64, 0));
    add(right2, std::make_unique<Bar>(90, 0));
    add(right2, std::make_unique<Note>(110, 0, 64, 0));
    Staff& left2 = addStaff(piano);
    add(left2, std::make_unique<Clef>(1, 0, 0));
    add(left2, std::make_unique<Rest>(50, 128, 0));
    add(left2, std::make_unique<SharpNote>(70, 24, 64, 0));

    Staff& flute = addStaff(addPart(melody, 1, 73));
    add(flute, std::make_unique<Clef>(0, 2, 1));
    add(flute, std::make_unique<Beat>(30, 5));
    add(flute, std::make_unique<Note>(50, 12, 32, 0));
    add(flute, std::make_unique<FlatNote>(70, 9, 64, 0));
    add(flute, std::make_unique<Dynamic>(90, 1));
    add(flute, std::make_unique<Note>(110, 6, 64, 1));

    Staff& violin = addStaff(addPart(melody, 1, 40));
    add(violin, std::make_unique<Clef>(0, 0, 0));
    add(violin, std::make_unique<Text>(40, -20, "dolce"));
    add(violin, std::make_unique<Note>(50, -6, 128, 0));
}

// What the score holds, worked out by hand at 96 ticks per quarter; note numbers have middle C
// at 48. The tempo track comes first, then one track per part on the channel of its index.
const char* const expectedNotes = R"(header type 1 tracks 4 ticks 96
tempo 0 500000
program 1 0 0
tempo 1 500000
note 1 0 0 on 61 64
note 1 0 0 on 64 64
note 1 0 0 on 67 64
note 1 0 0 on 28 64
note 1 0 64 off 61 64
note 1 0 64 off 64 64
note 1 0 64 off 67 64
note 1 0 96 on 59 64
note 1 0 224 off 59 64
note 1 0 256 off 28 64
note 1 0 288 on 66 64
note 1 0 352 off 66 64
note 1 0 384 on 65 64
note 1 0 448 off 65 64
note 1 0 480 on 65 64
note 1 0 544 off 65 64
note 1 0 576 on 66 64
note 1 0 576 on 32 64
note 1 0 640 off 66 64
note 1 0 640 off 32 64
program 2 1 73
tempo 2 500000
note 2 1 0 on 58 64
note 2 1 32 off 58 64
note 2 1 48 on 59 64
note 2 1 112 off 59 64
note 2 1 144 on 62 64
note 2 1 240 off 62 64
program 3 2 40
tempo 3 500000
note 3 2 0 on 69 64
note 3 2 128 off 69 64
)";

class ExportedScore : public ::testing::Test {
  protected:
    void SetUp() override {
        buildScore(m_melody);
        ASSERT_FALSE(TMidi::CreateFile(m_melody, midiPath()));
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

} // namespace

TEST_F(ExportedScore, MidoReadsTheNotesTheScoreHolds) {
    const CommandOutput output = runCommand(script() + " notes " + quoted(midiPath()));
    ASSERT_EQ(output.status, 0) << "python3-mido could not read the file:\n" << output.text;
    EXPECT_EQ(output.text, expectedNotes);
}

TEST_F(ExportedScore, FluidsynthPlaysSoundWhereNotesSound) {
    const CommandOutput render =
        runCommand(quoted(SORVEN_FLUIDSYNTH) + " -ni -F " + quoted(wavPath()) + " " +
                   quoted(SORVEN_SOUND_FONT) + " " + quoted(midiPath()) + " >/dev/null 2>&1");
    ASSERT_EQ(render.status, 0) << "fluidsynth could not render the file";
    // A tick lasts 1/192 s at 120 quarters per minute: the first chord sounds from 0 to 0.33 s,
    // the piano's B from 0.5 to 1.17 s, the second system from 2.0 s, its last notes from 3.0
    // to 3.33 s.
    struct Window {
        const char* name;
        double start;
        double end;
    };
    const Window windows[] = {
        {"first chord", 0.05, 0.30},
        {"half note over the whole note", 0.80, 1.10},
        {"natural F", 2.02, 2.30},
        {"last notes", 3.02, 3.30},
    };
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        const CommandOutput loudness =
            runCommand(script() + " loudness " + quoted(wavPath()) + " " +
                       std::to_string(window.start) + " " + std::to_string(window.end));
        ASSERT_EQ(loudness.status, 0);
        EXPECT_GT(std::stoi(loudness.text), 30) << "silent where notes sound";
    }
}
