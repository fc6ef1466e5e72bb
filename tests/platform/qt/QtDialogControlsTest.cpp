/*
 * Inserts text into a QLineEdit held by QtDialogControls and checks what the box keeps and how
 * often the beep callback runs.
 */
#include "platform/qt/QtDialogControls.h"

#include <QLineEdit>

#include <gtest/gtest.h>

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
        // Puts the cursor at the end without selecting, so that the insertion appends to "ab " and
        // replaces nothing.
        box.end(false);

        box.insert(row.typed);

        // A text is refused whole with one beep: "5 € each" leaves "ab ", without even the 5.
        EXPECT_EQ(controls.text(101), row.text);
        EXPECT_EQ(beeps, row.beeps);
    }
}
