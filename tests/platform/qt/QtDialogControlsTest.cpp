#include "platform/qt/QtDialogControls.h"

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
