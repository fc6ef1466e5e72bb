/*
 * Exercises copying, cutting, deleting and pasting a range of columns, using the melody, selection
 * and host that Editing provides. Copy and Cut put a byte block on the host's clipboard and Paste
 * reads it back from there, so the tests either compare those bytes with a block built by hand or
 * place such bytes there themselves. The outcome on the staves is compared as the short text of
 * contents(), in which hairpins follow a bar sign. Tests that loop over rows make a new Editing
 * for each, so no row sees the notes of another.
 */
#include "view/BlockSelection.h"

#include "MelodyBuilder.h"
#include "TestScore.h"

#include "model/ByteBuffer.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <gtest/gtest.h>

namespace {

/// The clipboard block for a header and the records of each staff, written by hand.
std::vector<std::uint8_t> block(std::int16_t multiplicity, std::int16_t startX, std::int16_t endX,
                                const std::vector<std::vector<const MusicObject*>>& staves) {
    // The header is four 16-bit numbers, 8 bytes in all, and its second number is 0 in every block
    // made here.
    ByteBuffer out;
    out.putInt16(multiplicity);
    out.putInt16(0);
    out.putInt16(startX);
    out.putInt16(endX);
    for (const std::vector<const MusicObject*>& staff : staves) {
        for (const MusicObject* symbol : staff)
            symbol->printOn(out);
        // Closes the staff, also an empty one, so the number of these bytes always matches the
        // number of staves.
        out.putByte(2);
    }
    return {out.bytes().begin(), out.bytes().end()};
}

// googletest builds a new fixture object for each test, so every test starts with its own melody,
// selection and clipboard.
class BlockSelectionTest : public ::testing::Test, protected Editing {
  protected:
    /// One staff with notes at 30, 50, 70, 110 and 130, the block 50 .. 110 selected.
    void selectFiveNotes() {
        // The second staff stays empty and serves as the target of pastes.
        MelodyBuilder(melody).part().staves({65, 130});
        MelodyBuilder(staff(0)).notes({30, 50, 70, 110, 130});
        // Both limits are inclusive: the notes at 50 and 110 belong to the block, those at 30 and
        // 130 do not.
        selection.Select(0, 50, 0, 110);
    }

    /// The block of the notes at 50, 70 and 110.
    [[nodiscard]] static std::vector<std::uint8_t> threeNotesBlock() {
        const Note n50(50, 12, 64, 0);
        const Note n70(70, 12, 64, 0);
        const Note n110(110, 12, 64, 0);
        return block(1, 50, 110, {{&n50, &n70, &n110}});
    }

    [[nodiscard]] std::vector<std::uint8_t> clipboard() const {
        // A clipboard without a block reads as an empty vector, so a missing copy fails as a plain
        // comparison.
        return host.clipboard().data(blockClipboardFormat).value_or(std::vector<std::uint8_t>{});
    }
};

TEST_F(BlockSelectionTest, CopyWritesTheSymbolsOfTheColumnRange) {
    selectFiveNotes();
    selection.Copy();
    EXPECT_EQ(clipboard(), threeNotesBlock());
    EXPECT_EQ(contents(staff(0)), "Note@30 Note@50 Note@70 Note@110 Note@130");
    EXPECT_EQ(selection.firstStaff(), 0);
}

TEST_F(BlockSelectionTest, TheBlockIsTheHeaderThenEachStaffsRecordsAndTheByte2) {
    MelodyBuilder(melody).part(2).staves({65, 130});
    staff(0).pointObjects().append(std::make_unique<Note>(50, 12, 64, 1));
    staff(1).continuousObjects().append(std::make_unique<Hairpin>(50, 70, -1));
    // Only staff 0 is named, yet the hairpin on staff 1 is expected too, because a selection
    // covers every staff of the system.
    selection.Select(0, 50, 0, 70);
    selection.Copy();
    // Numbers are 16 bits with the low byte first, so the direction -1 is FF FF. The header takes
    // 8 bytes, the note 9 and the hairpin 7, each with one closing byte: 8 + 10 + 8 = 26, the size
    // in the log below.
    const std::vector<std::uint8_t> expected{
        2,  0,  0, 0,  50, 0,    70,   0,       // multiplicity, span, start x, end x
        5,  50, 0, 12, 0,  64,   0,    1, 0, 2, // a dotted quarter note at 50, y 12
        11, 50, 0, 70, 0,  0xFF, 0xFF, 2,       // a diminuendo from 50 to 70
    };
    EXPECT_EQ(clipboard(), expected);
    EXPECT_EQ(host.log(), std::vector<std::string>{"setData 0x0200 26"});
}

TEST_F(BlockSelectionTest, CutAlsoRemovesThemAndClearsTheSelection) {
    selectFiveNotes();
    selection.Cut();
    EXPECT_EQ(clipboard(), threeNotesBlock());
    EXPECT_EQ(contents(staff(0)), "Note@30 Note@130");
    EXPECT_TRUE(selection.isEmpty());
    // Clearing the selection drops its staves but keeps its columns.
    EXPECT_EQ(selection.startX(), 50);
}

TEST_F(BlockSelectionTest, DeleteRemovesThemWithoutTouchingTheClipboard) {
    selectFiveNotes();
    selection.Delete();
    EXPECT_EQ(contents(staff(0)), "Note@30 Note@130");
    EXPECT_TRUE(selection.isEmpty());
    // The log would hold a setData entry if the clipboard had been written.
    EXPECT_TRUE(host.log().empty());
}

TEST_F(BlockSelectionTest, APasteMovesTheFirstColumnToTheGivenX) {
    selectFiveNotes();
    selection.Cut();
    // The whole block moves by 190 - 50 = 140, so 70 becomes 210 and 110 becomes 250 and the gaps
    // stay as they were.
    selection.Paste(1, 190);
    EXPECT_EQ(contents(staff(1)), "Note@190 Note@210 Note@250");
}

TEST_F(BlockSelectionTest, APastedSymbolGoesAfterThoseAtItsXAndTheBlockStaysForMore) {
    selectFiveNotes();
    selection.Copy();
    staff(1).pointObjects().append(std::make_unique<Rest>(190, 64, 0));
    MelodyBuilder(staff(1)).notes({300});
    selection.Paste(1, 190);
    selection.Paste(1, 190);
    // At 190 the rest that was there first stays in front, followed by one note from each paste.
    // The note at 300 stays last, so pasted symbols are put in by x and not appended.
    EXPECT_EQ(contents(staff(1)),
              "Rest@190 Note@190 Note@190 Note@210 Note@210 Note@250 Note@250 Note@300");
}

TEST_F(BlockSelectionTest, ABlockThatWouldPassTheStaffEndIsMovedBackOntoIt) {
    struct Row {
        const char* name;
        std::int16_t x;
        const char* pasted;
    };
    // The block is 60 wide and 495 is the last column allowed. From 435 it ends at 495 and fits;
    // from 436 it would end at 496, so all of it moves back by 1. From 480 it would end at 540 and
    // moves back by 45, again to 435.
    const Row rows[] = {
        {"ends on the last pixel", 435, "Note@435 Note@455 Note@495"},
        {"would end on the staff width", 436, "Note@435 Note@455 Note@495"},
        {"far past the end", 480, "Note@435 Note@455 Note@495"},
        {"well inside", 250, "Note@250 Note@270 Note@310"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Part& part = MelodyBuilder(editing.melody).part().staves({65, 130}).currentPart();
        MelodyBuilder(part.staves().at(0)).notes({50, 70, 110});
        editing.selection.Select(0, 50, 0, 110);
        editing.selection.Copy();
        editing.selection.Paste(1, row.x);
        EXPECT_EQ(contents(part.staves().at(1)), row.pasted);
    }
}

TEST_F(BlockSelectionTest, CopyTakesEveryHairpinInsideTheBlockButCutStopsAtOneThatEndsAfterIt) {
    MelodyBuilder(melody).part().staves({65, 130});
    // This one starts inside the block but ends at 300, past 250. It has to come first in the
    // list, because Cut stops there and never reaches the second.
    staff(0).continuousObjects().append(std::make_unique<Hairpin>(100, 300, 1));
    staff(0).continuousObjects().append(std::make_unique<Hairpin>(150, 200, -1));
    selection.Select(0, 100, 0, 250);
    selection.Copy();
    const Hairpin inside(150, 200, -1);
    EXPECT_EQ(clipboard(), block(1, 100, 250, {{&inside}}));

    selection.Cut();
    // The copied hairpin is gone from the clipboard: Cut overwrites it with a block whose only
    // staff is empty, and the staff itself keeps both hairpins.
    EXPECT_EQ(clipboard(), block(1, 100, 250, {{}}));
    EXPECT_EQ(contents(staff(0)), "| Hairpin@100-300 Hairpin@150-200");
    selection.Select(0, 100, 0, 250);
    selection.Delete();
    EXPECT_EQ(contents(staff(0)), "| Hairpin@100-300 Hairpin@150-200");
}

TEST_F(BlockSelectionTest, SelectTakesBothStavesBackToTheFirstOfTheirSystem) {
    MelodyBuilder(melody).part(2).staves({65, 130, 195, 260});
    // With two staves to a system, staff 3 goes back to 2 and staff 1 to 0. The two ends are not
    // sorted, so the first staff may be the larger number.
    selection.Select(3, 50, 1, 90);
    EXPECT_EQ(selection.firstStaff(), 2);
    EXPECT_EQ(selection.lastStaff(), 0);
    selection.Clear();
    EXPECT_EQ(selection.firstStaff(), -1);
    EXPECT_EQ(selection.lastStaff(), -1);
    EXPECT_EQ(selection.startX(), 50);
    EXPECT_EQ(selection.endX(), 90);
}

TEST_F(BlockSelectionTest, ABlockOfTwoStavesPastesOnlyIntoAPartOfTwoStaves) {
    Part& pair = MelodyBuilder(melody).part(2).staves({65, 130, 195, 260}).currentPart();
    MelodyBuilder(pair.staves().at(0)).notes({50});
    // A symbol on the second staff shows later that each staff of the block lands on its own
    // counterpart.
    pair.staves().at(1).pointObjects().append(std::make_unique<Text>(50, 30, "dolce"));
    selection.Select(0, 50, 0, 50);
    selection.Copy();

    Part& single = MelodyBuilder(melody).part().staves({65}).currentPart();
    // Paste works on the current part, so this decides where the block goes, while the staff
    // number passed to Paste counts within that part.
    melody.setCurrentPart(1);
    selection.Paste(0, 90);
    EXPECT_EQ(contents(single.staves().at(0)), "");
    ASSERT_EQ(host.shownMessages().size(), 1U);
    EXPECT_EQ(host.shownMessages()[0],
              Message{.text = "Cannot paste block - different staff multiplicity"});

    Part& other = MelodyBuilder(melody).part(2).staves({65, 130}).currentPart();
    melody.setCurrentPart(2);
    // No new copy is needed, since the refused paste left the block on the clipboard.
    selection.Paste(0, 90);
    EXPECT_EQ(contents(other.staves().at(0)), "Note@90");
    EXPECT_EQ(contents(other.staves().at(1)), "Text@90");
}

TEST_F(BlockSelectionTest, ABlockCutShortOrMalformedPastesNothingAtAll) {
    const Note note(50, 12, 64, 0);
    // 28 bytes: the header of 8 and, for each staff, a note record of 9 and a closing byte.
    const std::vector<std::uint8_t> good = block(2, 50, 50, {{&note}, {&note}});
    const std::vector<std::uint8_t> firstOnly = block(2, 50, 50, {{&note}, {}});
    const auto prefix = [&good](std::size_t size) {
        return std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(size));
    };
    // Puts the tag just before the closing byte of the second staff, so the fault comes after a
    // first staff that is complete.
    const auto beforeLastEnd = [&firstOnly](std::uint8_t tag) {
        std::vector<std::uint8_t> bytes = firstOnly;
        bytes.insert(bytes.end() - 1, tag);
        return bytes;
    };
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The cuts follow the layout: 7 is one byte short of the header, 12 ends after 4 of the 9
    // bytes of the first note, and 18 keeps the first staff with its closing byte but nothing of
    // the second. The last row shows that the same setup does paste when the block is complete.
    const Row rows[] = {
        {"empty", {}},
        {"header cut short", prefix(7)},
        {"first record cut short", prefix(12)},
        {"second staff missing", prefix(8 + 9 + 1)},
        {"second staff without its end", prefix(good.size() - 1)},
        {"an unknown record tag", beforeLastEnd(99)},
        {"a part record among the symbols", beforeLastEnd(1)},
        {"the whole block", good},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Editing editing;
        Part& part = MelodyBuilder(editing.melody).part(2).staves({65, 130}).currentPart();
        editing.host.clipboard().setData(blockClipboardFormat, row.bytes);
        editing.selection.Paste(0, 90);
        const bool whole = row.bytes == good;
        // The first staff must stay empty even where its own records were readable, so nothing may
        // be placed before the whole block has been read.
        EXPECT_EQ(contents(part.staves().at(0)), whole ? "Note@90" : "");
        EXPECT_EQ(contents(part.staves().at(1)), whole ? "Note@90" : "");
        // A damaged block is ignored silently, unlike one with the wrong number of staves, which
        // brings up a message.
        EXPECT_TRUE(editing.host.shownMessages().empty());
    }
}

TEST_F(BlockSelectionTest, NothingPastesWithoutABlockOrWithoutTheStavesOfItsSystem) {
    MelodyBuilder(melody).part(2).staves({65, 130});
    selection.Paste(0, 90);
    const Note note(50, 12, 64, 0);
    host.clipboard().setData(blockClipboardFormat, block(2, 50, 50, {{&note}, {&note}}));
    // The block needs two staves, but from staff 1 only one is left in the part; -1 names no staff
    // at all.
    selection.Paste(1, 90);
    selection.Paste(-1, 90);
    EXPECT_EQ(contents(staff(0)), "");
    EXPECT_EQ(contents(staff(1)), "");
}

TEST_F(BlockSelectionTest, ABlockLargerThan32767BytesIsWrittenWhole) {
    MelodyBuilder(melody).part().staves({65, 130});
    constexpr int count = 4000;
    for (int i = 0; i < count; ++i)
        MelodyBuilder(staff(0)).notes({50});
    selection.Select(0, 50, 0, 50);
    selection.Cut();
    // 8 + 9 * 4000 + 1 = 36009 bytes, more than a signed 16-bit size could hold.
    EXPECT_EQ(clipboard().size(), std::size_t{8 + 9 * count + 1});
    selection.Paste(1, 70);
    EXPECT_EQ(staff(1).pointObjects().count(), count);
    // Checks the last note as well as the count, so that the far end of the block is known to have
    // been read and moved from 50 to 70.
    EXPECT_EQ(staff(1).pointObjects().at(count - 1).x(), 70);
}

} // namespace
