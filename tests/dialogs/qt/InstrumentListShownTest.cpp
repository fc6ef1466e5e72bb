#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"
#include "dialogs/MidiSetupDialog.h"
#include "model/Melody.h"
#include "platform/qt/QtDialogControls.h"

#include <QListWidget>

#include <gtest/gtest.h>

// The list box of the MIDI setup shows a list file's entries as the user wrote them, in
// whichever of the two encodings the file is.
TEST(InstrumentListShownTest, TheListBoxShowsTheEntriesAsWritten) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"UTF-8", "0 Fl\xc3\xb6te\n1 Cor anglais \xc3\xa0 pistons"},
        {"Latin-1", "0 Fl\xf6te\n1 Cor anglais \xe0 pistons"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody).parts({"Flute"});
        TemporaryDirectory start;
        start.write("list.txt", row.bytes);
        MidiSetupDialog dialog(melody, start.path(), "", "");
        QListWidget list;
        QtDialogControls controls({{MidiSetupDialog::InstrumentListBox, &list}});

        dialog.initialize(controls);

        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), QString::fromUtf8("   0 Fl\xc3\xb6te"));
        EXPECT_EQ(list.item(1)->text(), QString::fromUtf8("   1 Cor anglais \xc3\xa0 pistons"));
    }
}
