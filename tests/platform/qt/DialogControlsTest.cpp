// The scripted controls that dialog tests run on imitate Qt's widgets; these cases run
// against both, so that the imitation cannot drift from what the user's dialogs do.
#include "SideNames.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/testing/ScriptedControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// Missing has no widget on the Qt side and is never set up on the scripted side, so it stands for
// an id the dialog does not have.
enum : int {
    EditBox = 101,
    StaticText = 102,
    ListBox = 103,
    CheckBox = 104,
    FirstRadio = 105,
    SecondRadio = 106,
    ScrollBar = 197,
    Missing = 999,
};

struct ScriptedSide {
    static constexpr const char* name = "Scripted";
    ScriptedControls controls;
};

// One control of each kind, the two radio buttons in one group, as a dialog's form has them.
struct QtSide {
    static constexpr const char* name = "Qt";
    // The widgets are children of the window, which deletes them. The two radio buttons share that
    // parent, which is what makes them one group in Qt.
    QtSide()
        : controls({{EditBox, new QLineEdit(&window)},
                    {StaticText, new QLabel(&window)},
                    {ListBox, new QListWidget(&window)},
                    {CheckBox, new QCheckBox(&window)},
                    {FirstRadio, new QRadioButton(&window)},
                    {SecondRadio, new QRadioButton(&window)},
                    {ScrollBar, new QScrollBar(Qt::Horizontal, &window)}},
                   [] {}) {}

    // Must stay declared before controls: members are built in this order, and the widgets made
    // for controls need a finished window as their parent.
    QDialog window;
    QtDialogControls controls;
};

// Each test runs once per side and gets a fresh one. Tests reach the members through this->, since
// the base class depends on the template parameter.
template <typename Side> class DialogControlsTest : public testing::Test {
  protected:
    // Returns the interface, so the tests can use only what both sides have in common.
    DialogControls& controls() { return side.controls; }

    // Appends a, b and c at indexes 0 to 2. It does not clear the list, so a test that fills
    // repeatedly must do that first.
    void fillList() {
        for (const char* entry : {"a", "b", "c"})
            controls().addString(ListBox, entry);
    }

    Side side;
};

using Sides = testing::Types<ScriptedSide, QtSide>;
TYPED_TEST_SUITE(DialogControlsTest, Sides, SideNames);

} // namespace

TYPED_TEST(DialogControlsTest, DeletingAListEntryKeepsTheSelectionOnItsEntry) {
    struct Case {
        const char* name;
        int selected;
        int deleted;
        int selectionAfter;
    };
    // With entry 2 selected, deleting entry 0 moves c to index 1, and the selection follows it.
    // Deleting the selected entry leaves -1, with no neighbour taking over. Indexes 3 and -1
    // delete nothing, so the selection stays.
    const Case cases[] = {
        {"entry before the selection", 2, 0, 1}, {"the selected entry", 1, 1, -1},
        {"the selected first entry", 0, 0, -1},  {"the selected last entry", 2, 2, -1},
        {"entry after the selection", 0, 2, 0},  {"nothing selected", -1, 0, -1},
        {"index past the end", 1, 3, 1},         {"negative index", 1, -1, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        this->controls().clearList(ListBox);
        this->fillList();
        this->controls().setSelection(ListBox, row.selected);

        this->controls().deleteString(ListBox, row.deleted);

        EXPECT_EQ(this->controls().selection(ListBox), row.selectionAfter);
    }
}

TYPED_TEST(DialogControlsTest, SelectingOutsideTheListSelectsNothing) {
    struct Case {
        const char* name;
        int index;
        int selection;
    };
    const Case cases[] = {
        {"the first entry", 0, 0}, {"the last entry", 2, 2},    {"one past the last", 3, -1},
        {"minus one", -1, -1},     {"below minus one", -2, -1},
    };
    this->fillList();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts each row from a valid selection, so that -1 afterwards shows the call cleared it
        // and did not merely ignore the index.
        this->controls().setSelection(ListBox, 1);

        this->controls().setSelection(ListBox, row.index);

        EXPECT_EQ(this->controls().selection(ListBox), row.selection);
    }
}

TYPED_TEST(DialogControlsTest, ClearingAListDropsItsSelection) {
    this->fillList();
    this->controls().setSelection(ListBox, 1);

    this->controls().clearList(ListBox);

    EXPECT_EQ(this->controls().selection(ListBox), -1);
    // Index 0 was valid before clearing; that it selects nothing now shows the entries are gone
    // too.
    this->controls().setSelection(ListBox, 0);
    EXPECT_EQ(this->controls().selection(ListBox), -1);
}

TYPED_TEST(DialogControlsTest, TextsReadBackAsSetUpToTheBoxsLimit) {
    struct Case {
        const char* name;
        int id;
        const char* text;
        std::size_t limit;
        const char* read;
    };
    // Texts are Latin-1, one byte per letter, so the Qt side has to convert both ways without
    // turning \xFC into two UTF-8 bytes. A hex escape takes in every hex digit that follows, so a
    // letter from a to f straight after one would need a split literal.
    const Case cases[] = {
        {"an edit box", EditBox, "dolce", 32, "dolce"},
        {"Latin-1 letters", EditBox, "f\xFCr \xE9t\xE9", 32, "f\xFCr \xE9t\xE9"},
        {"an empty text", EditBox, "", 32, ""},
        {"a text as long as the limit", EditBox, "Alleg", 5, "Alleg"},
        {"a text one past the limit", EditBox, "Allegr", 5, "Alleg"},
        {"a static text", StaticText, "connected to %s", 32, "connected to %s"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Set again for every row, because the edit box is shared and would otherwise keep the
        // limit of the row before.
        this->controls().limitText(row.id, row.limit);

        this->controls().setText(row.id, row.text);

        EXPECT_EQ(this->controls().text(row.id), row.read);
    }
}

TYPED_TEST(DialogControlsTest, ALimitCutsATextTheBoxAlreadyHolds) {
    this->controls().limitText(EditBox, 32);
    this->controls().setText(EditBox, "Allegro");

    // Lowering the limit has to cut the stored text at once, not just restrict later input: 7
    // characters become 5.
    this->controls().limitText(EditBox, 5);

    EXPECT_EQ(this->controls().text(EditBox), "Alleg");
}

TYPED_TEST(DialogControlsTest, RadioButtonsOfAGroupAreCheckedOneByOne) {
    DialogControls& controls = this->controls();
    controls.setChecked(FirstRadio, true);
    controls.setChecked(SecondRadio, true);
    // Checking the second button does not uncheck the first. Qt's radio buttons with a common
    // parent exclude each other by default, so the Qt side must not let that take effect here.
    EXPECT_TRUE(controls.isChecked(FirstRadio));
    EXPECT_TRUE(controls.isChecked(SecondRadio));

    controls.setChecked(SecondRadio, false);
    // Unchecking one button likewise leaves the other as it was.
    EXPECT_TRUE(controls.isChecked(FirstRadio));
    EXPECT_FALSE(controls.isChecked(SecondRadio));

    controls.setChecked(CheckBox, true);
    EXPECT_TRUE(controls.isChecked(CheckBox));
    controls.setChecked(CheckBox, false);
    EXPECT_FALSE(controls.isChecked(CheckBox));
}

TYPED_TEST(DialogControlsTest, ScrollPositionStaysInsideTheRange) {
    struct Case {
        const char* name;
        int minimum;
        int maximum;
        int position;
        int read;
    };
    // Positions are clamped to the nearer end: 61 reads 60 and 4 reads 5. A range from 10 to 5
    // shrinks to its minimum alone, so 7 reads 10.
    const Case cases[] = {
        {"inside", 5, 60, 30, 30},           {"at the maximum", 5, 60, 60, 60},
        {"past the maximum", 5, 60, 61, 60}, {"at the minimum", 5, 60, 5, 5},
        {"below the minimum", 5, 60, 4, 5},  {"a range that ends before it starts", 10, 5, 7, 10},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The range goes first, because a position is clamped against the range in force when it
        // is set.
        this->controls().setScrollRange(ScrollBar, row.minimum, row.maximum);

        this->controls().setScrollPosition(ScrollBar, row.position);

        EXPECT_EQ(this->controls().scrollPosition(ScrollBar), row.read);
    }
}

TYPED_TEST(DialogControlsTest, AShrinkingScrollRangeMovesThePositionInside) {
    this->controls().setScrollRange(ScrollBar, 5, 60);
    this->controls().setScrollPosition(ScrollBar, 30);

    // The position is not set again; the new maximum alone brings 30 down to 20.
    this->controls().setScrollRange(ScrollBar, 5, 20);

    EXPECT_EQ(this->controls().scrollPosition(ScrollBar), 20);
}

TYPED_TEST(DialogControlsTest, AScrollBarStartsWithARangeOf0To99) {
    // No range is set first, so this depends on the default of a new scroll bar, which in Qt is 0
    // to 99. 99 is accepted and 100 is clamped.
    this->controls().setScrollPosition(ScrollBar, 99);
    EXPECT_EQ(this->controls().scrollPosition(ScrollBar), 99);
    this->controls().setScrollPosition(ScrollBar, 100);
    EXPECT_EQ(this->controls().scrollPosition(ScrollBar), 99);
}

TYPED_TEST(DialogControlsTest, UnknownControlsReadEmpty) {
    // Reading through a const reference shows that these queries work without changing the
    // controls.
    const DialogControls& controls = this->controls();
    EXPECT_EQ(controls.text(Missing), "");
    // -1 and not 0, since 0 would mean the first entry is selected.
    EXPECT_EQ(controls.selection(Missing), -1);
    EXPECT_FALSE(controls.isChecked(Missing));
    EXPECT_EQ(controls.scrollPosition(Missing), 0);
}
