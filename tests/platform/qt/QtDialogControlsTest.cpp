#include "platform/qt/QtDialogControls.h"

#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

TEST(QtDialogControlsTest, DeletingAListEntryKeepsTheSelectionOnItsEntry) {
    struct Case {
        const char* name;
        int selected;
        int deleted;
        int selectionAfter;
    };
    const Case cases[] = {
        {"entry before the selection", 2, 0, 1}, {"the selected entry", 1, 1, -1},
        {"the selected last entry", 2, 2, -1},   {"entry after the selection", 0, 2, 0},
        {"index past the end", 1, 3, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QListWidget list;
        QtDialogControls controls({{103, &list}});
        for (const char* entry : {"a", "b", "c"})
            controls.addString(103, entry);
        controls.setSelection(103, row.selected);

        controls.deleteString(103, row.deleted);

        EXPECT_EQ(controls.selection(103), row.selectionAfter);
    }
}

// A score file keeps one byte a character, Latin-1: "€" would be saved as "?".
TEST(QtDialogControlsTest, AnEditBoxRefusesWhatTheFilesCannotKeepWithABeep) {
    struct Case {
        const char* name;
        QString typed;
        const char* text;
        int beeps;
    };
    const Case cases[] = {
        {"plain letters", QStringLiteral("dolce"), "ab dolce", 0},
        {"Latin-1 letters", QString::fromUtf8("f\u00FCr \u00E9t\u00E9"), "ab f\xFCr \xE9t\xE9", 0},
        {"the last Latin-1 character", QString::fromUtf8("\u00FF"), "ab \xFF", 0},
        {"the euro sign", QString::fromUtf8("\u20AC"), "ab ", 1},
        {"the first character past Latin-1", QString::fromUtf8("\u0100"), "ab ", 1},
        {"a pasted text with one such character", QString::fromUtf8("5 \u20AC each"), "ab ", 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QLineEdit box;
        int beeps = 0;
        QtDialogControls controls({{101, &box}}, [&beeps] { ++beeps; });
        controls.setText(101, "ab ");
        box.end(false);

        box.insert(row.typed);

        EXPECT_EQ(controls.text(101), row.text);
        EXPECT_EQ(beeps, row.beeps);
    }
}
