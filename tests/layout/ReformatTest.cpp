#include "layout/Reformat.h"

#include "layout/Spacing.h"
#include "layout/SymbolRoom.h"

#include "MelodyBuilder.h"
#include "RandomMelody.h"

#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "walk/PartWalker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::int16_t FourFour = 7;
constexpr std::int16_t Quarter = 64;
constexpr std::int16_t Eighth = 32;
constexpr std::int16_t Half = 128;
constexpr std::int16_t Sixteenth = 16;
constexpr std::int16_t ObjectWidth = 20;

/// A note as the MIDI export plays it: channel, key, onset and sounding length.
using HeardNote = std::tuple<int, int, std::uint32_t, std::uint32_t>;

/// Every note of every part as its MIDI track plays it, sorted.
std::vector<HeardNote> heard(const Melody& melody) {
    std::vector<HeardNote> notes;
    for (int p = 0; p < melody.parts().count(); ++p) {
        PartTrack track;
        EXPECT_FALSE(TMidi::partTrack(melody, p, track));
        // Each note-on is closed by the earliest open note-off of its key.
        std::map<int, std::vector<std::uint32_t>> open;
        for (const MidiEvent& event : track.events.events()) {
            if (event.status == MidiEvent::NoteOn) {
                open[event.note].push_back(event.time);
                continue;
            }
            auto& starts = open[event.note];
            if (starts.empty())
                continue;
            notes.emplace_back(track.channel, event.note, starts.front(),
                               event.time - starts.front());
            starts.erase(starts.begin());
        }
    }
    std::sort(notes.begin(), notes.end());
    MidiFileWriter writer;
    EXPECT_FALSE(TMidi::write(melody, writer));
    return notes;
}

/// A staff of tokens: "4", "8", "16", "2" a note of that value on the middle line ("4@18" on
/// another line, "4#" a sharp one), "r4" a rest, "|" a bar line, "f" a dynamic at the next
/// note; symbols "step" pixels apart from x 40, as hasty clicking leaves them.
void write(Staff& staff, const std::string& tokens, int step = 12) {
    MelodyBuilder build(staff);
    std::istringstream in(tokens);
    std::string token;
    int x = 40;
    while (in >> token) {
        const auto at = static_cast<std::int16_t>(x);
        x += step;
        if (token == "|") {
            build.add(std::make_unique<Bar>(at, Bar::SingleBar));
            continue;
        }
        if (token == "f") {
            x -= step;
            build.add(std::make_unique<Dynamic>(at, 1));
            continue;
        }
        const bool rest = token[0] == 'r';
        std::string value = rest ? token.substr(1) : token;
        const bool sharp = value.back() == '#';
        if (sharp)
            value.pop_back();
        int y = 12;
        if (const auto place = value.find('@'); place != std::string::npos) {
            y = std::stoi(value.substr(place + 1));
            value = value.substr(0, place);
        }
        const auto duration = static_cast<std::int16_t>(256 / std::stoi(value));
        if (rest)
            build.add(std::make_unique<Rest>(at, duration, 0));
        else if (sharp)
            build.add(std::make_unique<SharpNote>(at, static_cast<std::int16_t>(y), duration, 0));
        else
            build.add(std::make_unique<Note>(at, static_cast<std::int16_t>(y), duration, 0));
    }
}

/// A part of `multiplicity` staves a system whose staves each start with a clef and a key, then
/// hold the tokens of `staves` (one string a staff, system by system).
void addPart(Melody& melody, std::int16_t multiplicity, const std::vector<std::string>& staves,
             std::int16_t sharps = 0, bool timeSignature = true) {
    MelodyBuilder build(melody);
    build.part(multiplicity);
    for (std::size_t i = 0; i < staves.size(); ++i) {
        build.staff();
        const std::int16_t clef = i % std::size_t(multiplicity) == 1 ? Clef::Bass : Clef::Treble;
        build.add(std::make_unique<Clef>(clef, sharps > 0 ? Clef::Sharps : 0, sharps));
        if (timeSignature && i < std::size_t(multiplicity))
            build.add(std::make_unique<Beat>(35, FourFour));
        write(melody.parts().at(melody.parts().count() - 1).staves().at(int(i)), staves[i]);
    }
}

void open(Melody& melody) {
    melody.setMelodyOpen(true);
    melody.setObjectWidth(ObjectWidth);
    melody.setStaffWidth(MelodyBuilder::NewMelodyStaffWidth);
}

/// The chords of every system of a part: staff, onset, length to the next chord, x.
struct PlacedChord {
    int staff = 0;
    std::int64_t onset = 0;
    std::int64_t length = 0;
    int x = 0;
};

std::vector<std::vector<PlacedChord>> chordsBySystem(const Part& part) {
    std::vector<std::vector<PlacedChord>> systems;
    PartWalker walker(part);
    SystemWalk system;
    while (walker.next(system)) {
        auto& chords = systems.emplace_back();
        for (const StaffWalk& staff : system.staves)
            for (const WalkChord& chord : staff.chords)
                chords.push_back({staff.staff, chord.onset, chord.end - chord.onset, chord.x});
    }
    return systems;
}

/// The room from the onset of a chord to the next onset of its system, as the spacing rule gives.
int ruleSpace(std::int64_t ticks) {
    return noteSpace(static_cast<std::int16_t>((ticks * 2 + 1) / 3), 0, ObjectWidth);
}

/// What must hold after Reformat, whatever the melody: the same notes heard; in each system
/// the chords of one onset at one x, on every staff of every part given; every staff starting
/// with its clef; no symbol's marks over the marks of the symbol before it; symbols within the
/// staff; and between two onsets of a system at least the room the rule gives.
void expectEngraved(const Melody& melody, const std::vector<int>& parts) {
    std::map<std::pair<std::size_t, std::int64_t>, int> xOfOnset;
    for (const int p : parts) {
        const Part& part = melody.parts().at(p);
        const auto systems = chordsBySystem(part);
        for (std::size_t s = 0; s < systems.size(); ++s) {
            std::vector<std::pair<std::int64_t, int>> onsets;
            for (const PlacedChord& chord : systems[s]) {
                const auto [found, added] = xOfOnset.try_emplace({s, chord.onset}, chord.x);
                EXPECT_EQ(found->second, chord.x)
                    << "system " << s << " onset " << chord.onset << " staff " << chord.staff;
                onsets.emplace_back(chord.onset, chord.x);
            }
            std::sort(onsets.begin(), onsets.end());
            onsets.erase(std::unique(onsets.begin(), onsets.end()), onsets.end());
            for (std::size_t i = 1; i < onsets.size(); ++i)
                EXPECT_GE(onsets[i].second - onsets[i - 1].second,
                          ruleSpace(onsets[i].first - onsets[i - 1].first))
                    << "system " << s << " onset " << onsets[i].first;
        }
        for (const Staff& staff : part.staves()) {
            const auto& symbols = staff.pointObjects();
            ASSERT_FALSE(symbols.isEmpty());
            EXPECT_NE(dynamic_cast<const Clef*>(&symbols.at(0)), nullptr);
            int lastRight = -1000;
            int lastX = -1000;
            for (const PointObject& symbol : symbols) {
                EXPECT_GE(symbol.x(), 0);
                EXPECT_LE(symbol.x(), staff.width());
                if (symbol.staffClass() != 0)
                    continue;
                const SymbolRoom room = roomOf(symbol);
                if (symbol.x() != lastX) {
                    EXPECT_LT(lastRight, symbol.x() + room.left) << "at x " << symbol.x();
                }
                lastRight = std::max(lastRight, symbol.x() + room.right);
                lastX = symbol.x();
            }
        }
    }
}

/// The x of every chord of the part's staff, in time order.
std::vector<int> chordXs(const Part& part, int staff) {
    std::vector<int> xs;
    for (const auto& system : chordsBySystem(part))
        for (const PlacedChord& chord : system)
            if (chord.staff == staff)
                xs.push_back(chord.x);
    return xs;
}

struct Case {
    const char* name;
    std::function<void(Melody&)> build;
    /// Systems of part 0 after Reformat.
    int systems;
};

TEST(ReformatTest, EverySymbolTakesTheRoomTheRulesGiveAndNothingHeardChanges) {
    const std::vector<Case> cases{
        {"one crammed measure", [](Melody& m) { addPart(m, 1, {"4 4 8 8 2 |"}); }, 1},
        {"a part that grows by one system",
         [](Melody& m) { addPart(m, 1, {"4 4 4 4 | 4 4 4 4 | 4 4 4 4 | 4 4 4 4 |"}, 2); }, 2},
        {"a measure too wide for one system",
         [](Melody& m) {
             std::string sixteenths;
             for (int i = 0; i < 40; ++i)
                 sixteenths += "16 ";
             addPart(m, 1, {sixteenths});
         },
         2},
        {"a grand staff whose onsets align",
         [](Melody& m) {
             addPart(m, 2, {"8 8 8 8 4 4 | 2 2 |", "2 4 8 8 | 4 4 2 |"});
         },
         1},
        {"empty systems removed",
         [](Melody& m) {
             addPart(m, 1, {"4 4 |", "", "4 4 |"});
         },
         1},
        {"accidentals and rests across the page's systems",
         [](Melody& m) {
             addPart(m, 1, {"4# 4 r4 4@9#", "4@9 4# |"});
         },
         1},
        {"seven sharps beside a time signature", [](Melody& m) { addPart(m, 1, {"4 4 4 4 |"}, 7); },
         1},
        {"dynamics at the notes", [](Melody& m) { addPart(m, 1, {"f 4 4 f 2 | 4 f 4 |"}); }, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        open(melody);
        melody.setStaffWidth(496);
        row.build(melody);
        const std::vector<HeardNote> before = heard(melody);
        reformatParts(melody, {0});
        EXPECT_EQ(heard(melody), before);
        EXPECT_EQ(melody.parts().at(0).staves().count() / melody.parts().at(0).multiplicity(),
                  row.systems);
        expectEngraved(melody, {0});
    }
}

TEST(ReformatTest, NotesOfOneLengthStandEvenlyAndEachDoublingAddsOneStep) {
    Melody melody;
    open(melody);
    // Long enough to be spread to the staff's end, short enough for one system.
    addPart(melody, 1, {"8 8 4 4 2 2 |"});
    reformatParts(melody, {0});
    const std::vector<int> x = chordXs(melody.parts().at(0), 0);
    ASSERT_EQ(x.size(), 6u);
    const int eighth = x[1] - x[0];
    const int quarter = x[3] - x[2];
    const int half = x[5] - x[4];
    EXPECT_NEAR(x[2] - x[1], eighth, 1);
    EXPECT_NEAR(quarter - eighth, half - quarter, 2);
    EXPECT_GT(quarter, eighth);
    // Spread: the last half note's room ends at the staff's end.
    EXPECT_NEAR(x[5] + half, melody.parts().at(0).staves().at(0).width(), 2);
}

TEST(ReformatTest, WholeMeasuresFillEachSystemAndTheSecondGetsTheClefAndKey) {
    Melody melody;
    open(melody);
    addPart(melody, 1, {"4 4 4 4 | 4 4 4 4 | 4 4 4 4 | 4 4 4 4 |"}, 2);
    reformatParts(melody, {0});
    const Part& part = melody.parts().at(0);
    ASSERT_EQ(part.staves().count(), 2);
    for (const Staff& staff : part.staves()) {
        const auto* clef = dynamic_cast<const Clef*>(&staff.pointObjects().at(0));
        ASSERT_NE(clef, nullptr);
        EXPECT_EQ(clef->keySignatureType(), Clef::Sharps);
        EXPECT_EQ(clef->keySignatureCount(), 2);
        // Two measures a system: eight notes, and the bar line closing the second on the
        // closing line of the system.
        int notes = 0;
        for (const PointObject& symbol : staff.pointObjects())
            notes += dynamic_cast<const NoteBase*>(&symbol) != nullptr;
        EXPECT_EQ(notes, 8);
        EXPECT_EQ(staff.pointObjects().at(staff.pointObjects().count() - 1).x(), staff.width() - 1);
    }
    EXPECT_EQ(part.staves().at(1).top() - part.staves().at(0).top(), melody.pixelsPerStaff());
}

TEST(ReformatTest, DynamicsAndHairpinsStayWithTheirNotes) {
    Melody melody;
    open(melody);
    addPart(melody, 1, {"4 4 4 4 | 4 4 2 |"});
    Staff& staff = melody.parts().at(0).staves().at(0);
    // A forte under the second note, a crescendo from the third note to the sixth.
    const std::vector<int> before = chordXs(melody.parts().at(0), 0);
    // After the clef, the time signature and the second note.
    staff.pointObjects().insertAt(std::make_unique<Dynamic>(std::int16_t(before[1]), 1), 4);
    MelodyBuilder(staff).add(
        std::make_unique<Hairpin>(std::int16_t(before[2]), std::int16_t(before[5]), 1));
    const std::vector<HeardNote> notes = heard(melody);
    reformatParts(melody, {0});
    EXPECT_EQ(heard(melody), notes);
    const std::vector<int> after = chordXs(melody.parts().at(0), 0);
    const Staff& result = melody.parts().at(0).staves().at(0);
    int dynamicX = -1;
    for (const PointObject& symbol : result.pointObjects())
        if (dynamic_cast<const Dynamic*>(&symbol))
            dynamicX = symbol.x();
    EXPECT_EQ(dynamicX, after[1]);
    ASSERT_EQ(result.continuousObjects().count(), 1);
    EXPECT_EQ(result.continuousObjects().at(0).xStart(), after[2]);
    EXPECT_EQ(result.continuousObjects().at(0).xEnd(), after[5]);
}

TEST(ReformatTest, PartsRespacedTogetherShareTheirSystemsAndOnsets) {
    Melody melody;
    open(melody);
    addPart(melody, 1, {"4 4 4 4 | 2 2 | 4 4 4 4 |", "4 4 4 4 |"});
    addPart(melody, 2, {"8 8 8 8 2 | 4 4 4 4 |", "2 2 | 1 |", "1 | 1 |", "1 | 1 |"});
    const std::vector<HeardNote> notes = heard(melody);
    reformatParts(melody, {0, 1});
    EXPECT_EQ(heard(melody), notes);
    expectEngraved(melody, {0, 1});
    EXPECT_EQ(melody.parts().at(0).staves().count(), melody.parts().at(1).staves().count() / 2);
}

TEST(ReformatTest, ScoreDisplayRespacesEveryPartAndThePartDisplayOnlyItsOwn) {
    for (const ScoreDisplay display : {ScoreDisplay::SinglePart, ScoreDisplay::Score}) {
        SCOPED_TRACE(static_cast<int>(display));
        Melody melody;
        open(melody);
        addPart(melody, 1, {"4 4 4 4 |"});
        addPart(melody, 1, {"2 2 |"});
        melody.setScoreDisplay(display);
        melody.setCurrentPart(1);
        const int firstBefore = melody.parts().at(0).staves().at(0).pointObjects().at(2).x();
        reformat(melody);
        const int firstAfter = melody.parts().at(0).staves().at(0).pointObjects().at(2).x();
        EXPECT_EQ(firstAfter != firstBefore, display == ScoreDisplay::Score);
        EXPECT_NE(melody.parts().at(1).staves().at(0).pointObjects().at(2).x(), 40);
    }
}

TEST(ReformatTest, RandomMelodiesSoundTheSameAfterReformat) {
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        for (const bool together : {false, true}) {
            Melody melody;
            buildRandomMelody(melody, seed);
            open(melody);
            std::vector<int> parts;
            for (int p = 0; p < (together ? melody.parts().count() : 1); ++p)
                parts.push_back(p);
            const std::vector<HeardNote> before = heard(melody);
            reformatParts(melody, parts);
            ASSERT_EQ(heard(melody), before) << "seed " << seed << (together ? " score" : "");
        }
    }
}

} // namespace
