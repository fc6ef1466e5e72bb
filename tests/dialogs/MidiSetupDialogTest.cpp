/*
 * Drives the MIDI setup dialog through a scripted user and checks both its controls and the melody
 * behind it. Two rules of storing meet here: the tempo reaches the melody only on OK, while an
 * instrument is given to its part the moment it is picked and survives Cancel. The remaining tests
 * cover the search for the instrument list, which goes through the start, the program and the data
 * directory in that order.
 */
#include "dialogs/MidiSetupDialog.h"

#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedDialog.h"

#include <gtest/gtest.h>

namespace {

using D = MidiSetupDialog;

/// Three parts, the second displayed, with instruments 0, 40 and 73; a list file of 128
/// programs in the start directory.
struct MidiSetup : testing::Test {
    // The dialog member is already constructed when this body writes list.txt, so the tests depend
    // on the list being read when the dialog opens and not in its constructor. The first part
    // keeps its instrument 0.
    MidiSetup() {
        MelodyBuilder(melody).parts({"Piano", "Violin", "Flute"});
        melody.parts().at(1).setInstrument(40);
        melody.parts().at(2).setInstrument(73);
        melody.setCurrentPart(1);
        std::string list;
        for (int k = 0; k < 128; ++k)
            list.append(k == 0 ? "" : "\n").append(std::to_string(k)).append(" Program");
        start.write("list.txt", list);
    }

    // Opening shows the melody as it is at that moment, so a test must change the melody before
    // calling this. The scripted user works on the fixture's one dialog, which can be opened
    // repeatedly.
    [[nodiscard]] std::unique_ptr<ScriptedDialog> open() {
        return std::make_unique<ScriptedDialog>(dialog);
    }

    Melody melody;
    TemporaryDirectory start;
    TemporaryDirectory program;
    // Declared last because it is built from the melody and the directories above. The program
    // directory also serves as the data directory here.
    MidiSetupDialog dialog{melody, start.path(), program.path(), program.path()};
};

} // namespace

TEST_F(MidiSetup, TheTempoBarStepsBy4FromItsStoredPosition) {
    struct Case {
        const char* name;
        std::int16_t tempo;
        std::string field;
        int position;
        std::optional<int> moveTo;
        std::string fieldAfterMove;
        std::int16_t stored;
    };
    // The position is the tempo divided by 4, rounded down and held within 5 to 60. So 122 gives
    // 30, 300 gives 75 and is held at 60, and 10 gives 2 and is raised to 5. The field keeps the
    // melody's own tempo until the bar moves, but OK stores position * 4 even when nothing was
    // touched, turning 122 into 120.
    const Case cases[] = {
        {"120 is position 30", 120, "120", 30, {}, "120", 120},
        {"one step right from 120", 120, "120", 30, 31, "124", 124},
        {"122 shows as it is and stores 120", 122, "122", 30, {}, "122", 120},
        {"300 is past the end and stores 240", 300, "300", 60, {}, "300", 240},
        {"10 is before the start and stores 20", 10, "10", 5, {}, "10", 20},
        {"the slowest", 120, "120", 30, 5, "20", 20},
        {"the fastest", 120, "120", 30, 60, "240", 240},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        melody.setTempo(row.tempo);
        // The melody is shared by the rows, and the OK of an earlier one may have marked it
        // modified.
        melody.setModified(false);
        const auto user = open();
        EXPECT_EQ(user->controls().text(D::TempoField), row.field);
        EXPECT_EQ(user->controls().scrollPosition(D::TempoBar), row.position);
        if (row.moveTo)
            user->scroll(D::TempoBar, *row.moveTo);
        EXPECT_EQ(user->controls().text(D::TempoField), row.fieldAfterMove);

        user->click(D::OkButton);

        EXPECT_EQ(user->result(), D::Accepted);
        EXPECT_EQ(melody.tempo(), row.stored);
        // OK marks the melody only if the stored tempo differs from the one it had.
        EXPECT_EQ(melody.modified(), row.stored != row.tempo);
    }
}

TEST_F(MidiSetup, TheFieldFollowsTheBarOnlyWhenAScrollEnds) {
    const auto user = open();
    // The position is set and the notifications are sent by hand, to see the state between them:
    // while scrolling the field still says 120, and the end of the scroll brings 40 * 4 = 160.
    user->controls().setScrollPosition(D::TempoBar, 40);
    EXPECT_EQ(dialog.command(user->controls(), D::TempoBar, Notification::Scrolled), std::nullopt);
    EXPECT_EQ(user->controls().text(D::TempoField), "120");
    EXPECT_EQ(dialog.command(user->controls(), D::TempoBar, Notification::ScrollEnded),
              std::nullopt);
    EXPECT_EQ(user->controls().text(D::TempoField), "160");
}

TEST_F(MidiSetup, CancelKeepsTheTempo) {
    const auto user = open();
    user->scroll(D::TempoBar, 50);
    user->click(D::CancelButton);
    EXPECT_EQ(user->result(), D::Cancelled);
    // Position 50 would have stored 200.
    EXPECT_EQ(melody.tempo(), 120);
    EXPECT_FALSE(melody.modified());
}

TEST_F(MidiSetup, ListsThePartsAndTheInstrumentsWithTheDisplayedPartsInstrumentSelected) {
    const auto user = open();
    const ScriptedControls& controls = user->controls();
    EXPECT_EQ(controls.entries(D::PartList),
              (std::vector<std::string>{"Piano", "Violin", "Flute"}));
    EXPECT_EQ(controls.selection(D::PartList), 1);
    const auto instruments = controls.entries(D::InstrumentListBox);
    ASSERT_EQ(instruments.size(), 128u);
    EXPECT_EQ(instruments[0], "   0 Program");
    EXPECT_EQ(instruments[42], "  42 Program");
    EXPECT_EQ(instruments[127], " 127 Program");
    // The displayed part is the violin, whose instrument 40 is also the index of its entry in the
    // list.
    EXPECT_EQ(controls.selection(D::InstrumentListBox), 40);
}

TEST_F(MidiSetup, PickingAPartShowsItsInstrumentAndPickingAnInstrumentGivesItAtOnce) {
    const auto user = open();
    user->select(D::PartList, 2);
    EXPECT_EQ(user->controls().selection(D::InstrumentListBox), 73);
    // Choosing another part only changes what is shown.
    EXPECT_FALSE(melody.modified());

    user->select(D::InstrumentListBox, 68);
    EXPECT_EQ(melody.parts().at(2).instrument(), 68);
    EXPECT_TRUE(melody.modified());

    // Cancel does not take the instrument back. It went to the part picked in the list, the flute,
    // and the displayed violin keeps its 40.
    user->click(D::CancelButton);
    EXPECT_EQ(melody.parts().at(2).instrument(), 68);
    EXPECT_EQ(melody.parts().at(1).instrument(), 40);
}

TEST_F(MidiSetup, AnInstrumentPastTheListSelectsNothingAndNoSelectionGivesNothing) {
    // The list ends at 127, so 200 has no entry to select. Opening must leave the value alone and
    // not replace it with one that fits.
    melody.parts().at(1).setInstrument(200);
    const auto user = open();
    EXPECT_EQ(user->controls().selection(D::InstrumentListBox), -1);

    // With no part selected there is none to receive instrument 3, so neither the first nor the
    // displayed part may change. The modified flag stays clear although the test set an instrument
    // itself, so it reports only what the dialog does.
    user->select(D::PartList, -1);
    user->select(D::InstrumentListBox, 3);
    EXPECT_EQ(melody.parts().at(0).instrument(), 0);
    EXPECT_EQ(melody.parts().at(1).instrument(), 200);
    EXPECT_FALSE(melody.modified());
}

TEST_F(MidiSetup, WithoutAListInTheStartDirectoryTheProgramsOwnIsRead) {
    TemporaryDirectory elsewhere;
    program.write("list.txt", "0 Own\n1 List");
    // The third directory is one without a list, so the entries can only come from the program
    // directory.
    MidiSetupDialog fallback(melody, elsewhere.path(), program.path(), elsewhere.path());
    ScriptedDialog user(fallback);
    EXPECT_EQ(user.controls().entries(D::InstrumentListBox),
              (std::vector<std::string>{"   0 Own", "   1 List"}));
}

TEST_F(MidiSetup, AnInstalledEditorReadsTheListOfItsDataDirectoryLast) {
    TemporaryDirectory elsewhere;
    TemporaryDirectory data;
    data.write("list.txt", "0 Installed");
    MidiSetupDialog installed(melody, elsewhere.path(), elsewhere.path(), data.path());
    ScriptedDialog user(installed);
    EXPECT_EQ(user.controls().entries(D::InstrumentListBox),
              (std::vector<std::string>{"   0 Installed"}));

    // Once the program directory has a list of its own, the one in the data directory is no longer
    // used.
    program.write("list.txt", "0 Own");
    MidiSetupDialog beside(melody, elsewhere.path(), program.path(), data.path());
    ScriptedDialog besideUser(beside);
    EXPECT_EQ(besideUser.controls().entries(D::InstrumentListBox),
              (std::vector<std::string>{"   0 Own"}));
}

TEST_F(MidiSetup, WithNoListAnywhereTheInstrumentsListIsEmpty) {
    TemporaryDirectory elsewhere;
    MidiSetupDialog nowhere(melody, elsewhere.path(), elsewhere.path(), elsewhere.path());
    ScriptedDialog user(nowhere);
    EXPECT_TRUE(user.controls().entries(D::InstrumentListBox).empty());
    // A missing list leaves the rest of the dialog working: the parts are still shown and OK still
    // closes it.
    EXPECT_EQ(user.controls().selection(D::PartList), 1);
    user.click(D::OkButton);
    EXPECT_EQ(user.result(), D::Accepted);
}
