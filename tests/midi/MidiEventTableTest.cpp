#include "midi/MidiEventTable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string notesInOrder(const MidiEventTable& table) {
    std::string text;
    for (const MidiEvent& event : table.events())
        text += std::to_string(event.note) + ' ';
    return text;
}

} // namespace

TEST(MidiEventTableTest, SortPutsTheNoteOffsOfATimeFirstAndKeepsTheOrderOfTheRest) {
    MidiEventTable table;
    table.append(64, MidiEvent::NoteOff, 1);
    table.append(0, MidiEvent::NoteOn, 2);
    table.append(64, MidiEvent::NoteOn, 3);
    table.append(0, MidiEvent::NoteOn, 4);
    table.append(32, MidiEvent::NoteOn, 5);
    table.append(64, MidiEvent::NoteOff, 6);
    table.append(64, MidiEvent::NoteOn, 7);
    table.sortByTime();
    EXPECT_EQ(notesInOrder(table), "2 4 5 1 6 3 7 ");
}

// The note-on of the first staff and the note-off of the second fall on one tick: the sound
// of the second staff's note must end before the first staff's note of the same pitch starts.
TEST(MidiEventTableTest, NoteOffOfALaterStaffGoesBeforeANoteOnOfTheSameTick) {
    MidiEventTable table;
    table.startStaff();
    table.append(192, MidiEvent::NoteOn, 1);
    table.append(448, MidiEvent::NoteOff, 2);
    table.startStaff();
    table.append(0, MidiEvent::NoteOn, 3);
    table.append(192, MidiEvent::NoteOff, 4);
    table.sortByTime();
    EXPECT_EQ(notesInOrder(table), "3 4 1 2 ");
}

TEST(MidiEventTableTest, SortComparesTimesAsUnsignedValues) {
    MidiEventTable table;
    table.append(0xFFFFFFC0, MidiEvent::NoteOff, 1);
    table.append(0x7FFFFFFF, MidiEvent::NoteOn, 2);
    table.append(100, MidiEvent::NoteOn, 3);
    table.sortByTime();
    EXPECT_EQ(notesInOrder(table), "3 2 1 ");
}

TEST(MidiEventTableTest, StavesOfASystemMergeWithEarlierStavesFirstAtEqualTimes) {
    MidiEventTable table;
    table.startStaff();
    table.append(0, MidiEvent::NoteOn, 1);
    table.append(64, MidiEvent::NoteOff, 2);
    table.append(0, MidiEvent::NoteOn, 3); // the second note of a chord
    table.append(128, MidiEvent::NoteOff, 4);
    table.startStaff();
    table.append(0, MidiEvent::NoteOn, 5);
    table.append(64, MidiEvent::NoteOff, 6);
    table.append(96, MidiEvent::NoteOn, 7);
    table.startStaff(); // the next system, after both staves
    table.append(192, MidiEvent::NoteOn, 8);
    table.startStaff();
    table.append(192, MidiEvent::NoteOn, 9);
    table.append(32, MidiEvent::NoteOn, 10); // from a damaged length
    table.sortByTime();
    EXPECT_EQ(notesInOrder(table), "1 3 5 10 2 6 7 4 8 9 ");
}
