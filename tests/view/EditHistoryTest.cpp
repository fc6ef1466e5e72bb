#include "view/EditHistory.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "symbols/ContinuousObject.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include "MelodyBuilder.h"
#include "MelodyState.h"
#include "TestScore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

std::size_t fileSize(const Melody& melody) {
    return stateOf(melody).bytes.size();
}

void addNote(Staff& staff, int x) {
    staff.pointObjects().append(std::make_unique<Note>(static_cast<std::int16_t>(x), 12, 64, 0));
}

/// Two parts ("A" of 8 staves, "B" of two systems of 2) with notes on every staff, each
/// staff's a little to the right of the one before.
void buildTwoParts(Melody& melody, int notesPerStaff) {
    openMelody(melody);
    MelodyBuilder builder(melody);
    builder.part(1, "A").spacedStaves(8);
    builder.part(2, "B").spacedStaves(4);
    int shift = 0;
    for (Part& part : melody.parts()) {
        for (Staff& staff : part.staves()) {
            for (int k = 0; k < notesPerStaff; ++k)
                addNote(staff, 40 + 10 * k + shift);
            ++shift;
        }
    }
}

Staff& staffOf(Melody& melody, int part, int staff) {
    return melody.parts().at(part).staves().at(staff);
}

/// The staves' addresses, part by part: a staff that undo or redo made anew has another.
std::vector<const Staff*> staffObjects(const Melody& melody) {
    std::vector<const Staff*> staves;
    for (const Part& part : melody.parts()) {
        for (const Staff& staff : part.staves())
            staves.push_back(&staff);
    }
    return staves;
}

struct EditCase {
    const char* name;
    std::function<void(Melody&)> edit;
    /// How many staves the step may make anew on undo or redo, at most.
    int stavesRebuilt;
};

const std::vector<EditCase> editCases = {
    {"a note on a staff in the middle", [](Melody& m) { addNote(staffOf(m, 0, 4), 300); }, 1},
    {"a symbol moved from one staff to the next",
     [](Melody& m) {
         // The random test may have moved them all already.
         if (!staffOf(m, 0, 2).pointObjects().isEmpty())
             staffOf(m, 0, 2).pointObjects().removeAt(0);
         addNote(staffOf(m, 0, 3), 20);
     },
     2},
    {"a hairpin added",
     [](Melody& m) {
         staffOf(m, 1, 3).continuousObjects().append(std::make_unique<Hairpin>(50, 90, 1));
     },
     1},
    {"an empty staff inserted at the top, the others moved down",
     [](Melody& m) {
         ObjectList<Staff>& staves = m.parts().at(0).staves();
         for (Staff& staff : staves)
             staff.setTop(static_cast<std::int16_t>(staff.top() + 65));
         staves.insertAt(std::make_unique<Staff>(65, 496), 0);
     },
     0},
    {"a system erased, the staves after it moved up",
     [](Melody& m) {
         ObjectList<Staff>& staves = m.parts().at(1).staves();
         staves.removeAt(0);
         staves.removeAt(0);
         for (Staff& staff : staves)
             staff.setTop(static_cast<std::int16_t>(staff.top() - 130));
     },
     2},
    // Staves are matched with those at the same place, from the start or the end: the ones
    // between the two places count as changed.
    {"a staff moved up five places",
     [](Melody& m) {
         ObjectList<Staff>& staves = m.parts().at(0).staves();
         staves.insertAt(staves.detachAt(6), 1);
     },
     6},
    {"a part renamed, another instrument",
     [](Melody& m) {
         m.parts().at(1).setNameAndMultiplicity("VIOLA", 2);
         m.parts().at(1).setInstrument(41);
     },
     0},
    {"the tempo", [](Melody& m) { m.setTempo(96); }, 0},
    {"the staff width", [](Melody& m) { m.setStaffWidth(600); }, 0},
    {"the page settings alone",
     [](Melody& m) {
         m.setPixelsPerStaff(80);
         m.setObjectWidth(25);
         m.setScoreDisplay(ScoreDisplay::Score);
     },
     0},
    {"a part added at the end",
     [](Melody& m) {
         m.parts().append(std::make_unique<Part>("NEW", 1));
         MelodyBuilder(m).on(m.parts().at(2)).staff(65).notes({50, 90});
     },
     0},
    {"the first part removed", [](Melody& m) { m.parts().removeAt(0); }, 8},
    {"a part inserted before the others",
     [](Melody& m) { m.parts().insertAt(std::make_unique<Part>("FIRST", 1), 0); }, 0},
    {"a staff of each part changed",
     [](Melody& m) {
         addNote(staffOf(m, 0, 0), 400);
         addNote(staffOf(m, 1, 3), 400);
     },
     2},
};

class EditHistoryTest : public testing::Test {
  protected:
    void SetUp() override {
        buildTwoParts(melody, 20);
        history.reset();
    }

    void edit(const std::function<void(Melody&)>& change, const char* name = "Edit") {
        history.record(name, [&] {
            change(melody);
            melody.setModified(true);
        });
    }

    Melody melody;
    EditHistory history{melody};
};

} // namespace

// Every kind of change comes back exactly with undo and goes again exactly with redo, and
// only the staves that the step changed are made anew: the others stay the same objects.
TEST_F(EditHistoryTest, UndoAndRedoGiveBackEachKindOfChangeAndRebuildOnlyItsStaves) {
    for (const EditCase& row : editCases) {
        SCOPED_TRACE(row.name);
        buildTwoParts(melody, 20);
        history.reset();
        const MelodyState before = stateOf(melody);
        const std::vector<const Staff*> objectsBefore = staffObjects(melody);
        edit(row.edit, row.name);
        const MelodyState after = stateOf(melody);
        const std::size_t stavesAfter = staffObjects(melody).size();
        ASSERT_NE(after, before);
        ASSERT_EQ(history.undoName(), std::string_view(row.name));

        history.undo();
        EXPECT_EQ(stateOf(melody), before);
        const std::vector<const Staff*> undone = staffObjects(melody);
        ASSERT_EQ(undone.size(), objectsBefore.size());
        int rebuilt = 0;
        for (std::size_t k = 0; k < undone.size(); ++k)
            rebuilt += undone[k] != objectsBefore[k] ? 1 : 0;
        EXPECT_LE(rebuilt, row.stavesRebuilt) << "made anew on undo";
        EXPECT_FALSE(melody.modified()) << "back at the melody as opened";

        history.redo();
        EXPECT_EQ(stateOf(melody), after);
        EXPECT_EQ(staffObjects(melody).size(), stavesAfter);
        EXPECT_EQ(melody.modified(), after.bytes != before.bytes);
        history.undo();
        EXPECT_EQ(stateOf(melody), before);
    }
}

// A step holds about what it changed: a note more on one staff of a melody of 12 staves
// costs the history that staff's records, not the melody's file.
TEST_F(EditHistoryTest, AStepHoldsTheStavesItChangedNotTheFile) {
    buildTwoParts(melody, 400);
    history.reset();
    const std::size_t file = fileSize(melody);
    const std::size_t opened = history.byteCount();
    EXPECT_GE(opened, file) << "the melody now is held once";
    EXPECT_LT(opened, 2 * file);
    constexpr int Edits = 50;
    for (int k = 0; k < Edits; ++k)
        edit([k](Melody& m) { addNote(staffOf(m, 0, k % 8), 4000 + k); });
    ASSERT_EQ(history.stepCount(), std::size_t(Edits));
    const std::size_t staffBytes = file / 12;
    EXPECT_LT(history.byteCount() - opened, Edits * 2 * staffBytes);
    // The melody's file once a step would be `Edits` files.
    EXPECT_LT(history.byteCount(), Edits * file / 4);
}

// Moving every staff down to insert one at the top changes each staff's record but no
// staff's symbols: the step shares their bytes instead of keeping them again.
TEST_F(EditHistoryTest, StavesThatOnlyMovedShareTheirSymbols) {
    buildTwoParts(melody, 400);
    history.reset();
    const std::size_t file = fileSize(melody);
    const std::size_t opened = history.byteCount();
    edit(editCases[3].edit);
    EXPECT_LT(history.byteCount() - opened, file / 10);
}

// An edit that comes back to a file saved earlier by another way leaves the melody
// unmodified; one step away from it, it is modified again; page settings alone never
// modify it.
TEST_F(EditHistoryTest, ModifiedSaysWhetherTheFileDiffersFromTheSavedOne) {
    edit([](Melody& m) { addNote(staffOf(m, 0, 1), 500); });
    EXPECT_TRUE(melody.modified());
    edit([](Melody& m) {
        ObjectList<PointObject>& symbols = staffOf(m, 0, 1).pointObjects();
        symbols.removeAt(symbols.count() - 1);
    });
    EXPECT_EQ(history.stepCount(), 2u);
    EXPECT_FALSE(melody.modified()) << "the same file as opened, by two steps";
    edit([](Melody& m) { m.setPixelsPerStaff(90); });
    EXPECT_FALSE(melody.modified()) << "page settings are not in the file";
    history.undo();
    history.undo();
    EXPECT_TRUE(melody.modified());
    history.markSaved();
    melody.setModified(false);
    history.undo();
    EXPECT_TRUE(melody.modified());
    history.redo();
    EXPECT_FALSE(melody.modified()) << "the state saved";
    history.redo();
    EXPECT_TRUE(melody.modified()) << "the note is gone again";
}

// A new step after an undo drops the steps that could be redone, the saved one among them:
// the melody then stays modified, even at a state whose file was saved before.
TEST_F(EditHistoryTest, ANewStepAfterUndoForgetsTheRedoStepsAndTheSavedState) {
    edit([](Melody& m) { m.setTempo(100); });
    history.markSaved();
    melody.setModified(false);
    history.undo();
    edit([](Melody& m) { m.setTempo(90); });
    EXPECT_FALSE(history.redoName());
    EXPECT_EQ(history.stepCount(), 1u);
    edit([](Melody& m) { m.setTempo(100); });
    EXPECT_TRUE(melody.modified()) << "the history no longer holds the state saved";
}

// The history keeps 10,000 steps; the one after forgets the oldest, so that undoing
// everything gives back the melody after the first edit.
TEST_F(EditHistoryTest, TheHistoryKeepsTenThousandSteps) {
    for (const std::size_t edits : {EditHistory::MaxSteps, EditHistory::MaxSteps + 1}) {
        SCOPED_TRACE(std::to_string(edits) + " edits");
        buildTwoParts(melody, 2);
        history.reset();
        for (std::size_t k = 1; k <= edits; ++k)
            edit([k](Melody& m) { m.setTempo(static_cast<std::int16_t>(k)); });
        EXPECT_EQ(history.stepCount(), EditHistory::MaxSteps);
        while (history.undoName())
            history.undo();
        EXPECT_EQ(melody.tempo(), edits == EditHistory::MaxSteps ? 120 : 1);
        EXPECT_EQ(melody.modified(), edits != EditHistory::MaxSteps);
    }
}

// Steps that each change a staff of two megabytes reach the byte cap long before the step
// limit: the oldest go, the history stays within the cap, and the newest step still undoes
// exactly. (The step limit's test undoes what stays after forgetting.)
TEST_F(EditHistoryTest, TheByteCapForgetsTheOldestSteps) {
    openMelody(melody);
    MelodyBuilder(melody).part(1, "LONG").staff(65);
    constexpr int Texts = 100000;
    for (int k = 0; k < Texts; ++k) {
        staffOf(melody, 0, 0)
            .pointObjects()
            .append(
                std::make_unique<Text>(static_cast<std::int16_t>(k % 400), 30, "fifteen letters"));
    }
    history.reset();
    ASSERT_GT(fileSize(melody), std::size_t(2) << 20);
    std::size_t edits = 0;
    while (history.stepCount() == edits && edits < 1000) {
        edit([](Melody& m) { addNote(staffOf(m, 0, 0), 450); });
        ++edits;
        ASSERT_LE(history.byteCount(), EditHistory::MaxBytes);
    }
    ASSERT_LT(history.stepCount(), edits) << "the cap was reached";
    EXPECT_GT(history.stepCount(), 100u);
    const MelodyState last = stateOf(melody);
    history.undo();
    EXPECT_EQ(staffOf(melody, 0, 0).pointObjects().count(), Texts + static_cast<int>(edits) - 1);
    history.redo();
    EXPECT_EQ(stateOf(melody), last);
}

// Random changes of every kind from the table, mixed with undos, redos and saves: the
// melody is always exactly the state expected, and modified says whether its file is the
// one saved.
TEST_F(EditHistoryTest, RandomChangesUndosAndRedosGiveBackExactlyTheStatesThatWere) {
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        buildTwoParts(melody, 6);
        history.reset();
        std::mt19937 random(seed);
        std::vector<MelodyState> states{stateOf(melody)};
        std::size_t current = 0;
        // The state in the file; none once a new step has dropped it.
        constexpr std::size_t NoneSaved = std::numeric_limits<std::size_t>::max();
        std::size_t saved = 0;
        for (int action = 0; action < 60; ++action) {
            const std::uint32_t choice = random() % 10;
            // The changes of the table need the two parts as built, with all their staves.
            const bool fits = melody.parts().count() == 2 &&
                              melody.parts().at(0).staves().count() >= 8 &&
                              melody.parts().at(1).staves().count() >= 4;
            if (choice < 6 && fits) {
                const EditCase& row = editCases[random() % editCases.size()];
                edit(row.edit, row.name);
                const MelodyState now = stateOf(melody);
                if (now == states[current])
                    continue;
                states.resize(current + 1);
                if (saved != NoneSaved && saved > current)
                    saved = NoneSaved;
                states.push_back(now);
                ++current;
            } else if (choice < 8 || !fits) {
                history.undo();
                current -= current > 0 ? 1 : 0;
            } else if (choice < 9) {
                history.redo();
                current += current + 1 < states.size() ? 1 : 0;
            } else {
                history.markSaved();
                melody.setModified(false);
                saved = current;
            }
            ASSERT_EQ(stateOf(melody), states[current]) << "after action " << action;
            ASSERT_EQ(melody.modified(),
                      saved == NoneSaved || states[saved].bytes != states[current].bytes);
        }
    }
}

// With no melody open there is nothing to record, undo or redo.
TEST(EditHistoryWithoutMelodyTest, RecordsNothing) {
    Melody melody;
    EditHistory history(melody);
    history.reset();
    history.record("Edit", [&] { melody.setModified(true); });
    EXPECT_EQ(history.stepCount(), 0u);
    EXPECT_FALSE(history.undoName());
    history.undo();
    history.redo();
    EXPECT_EQ(melody.parts().count(), 0);
}
