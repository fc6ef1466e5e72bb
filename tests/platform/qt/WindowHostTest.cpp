// The scripted window host that the editor's tests scroll imitates Qt's scroll bars; these
// cases run against both, so that the imitation cannot drift from what the editor does.
#include "SideNames.h"
#include "platform/qt/QtWindowHost.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedWindowHost.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ScriptedSide {
    static constexpr const char* name = "Scripted";

    // The scripted host has no scroll bars, so its own setter stands for the user's scrolling as
    // well.
    void scrollTo(ScrollUnits position) { windows.setScrollPosition(Window::Edit, position); }

    // Declared before the host, which is built from it.
    CallLog log;
    ScriptedWindowHost windows{log};
};

// The editor's windows: the edit window scrolls, the main window does not.
struct QtSide {
    static constexpr const char* name = "Qt";

    QtSide() {
        edit.resize(300, 200);
        windows.registerWindow(Window::Main, &main);
        windows.registerWindow(Window::Edit, &edit);
    }

    // Moves the bars directly, as a user would, past the host's setter; the host must then report
    // what the bars accepted.
    void scrollTo(ScrollUnits position) {
        edit.horizontalScrollBar()->setValue(position.horizontal);
        edit.verticalScrollBar()->setValue(position.vertical);
    }

    // The widgets are declared before the host, so the host is destroyed first, while they still
    // exist.
    QWidget main;
    QScrollArea edit;
    QtWindowHost windows;
};

template <typename Side> class WindowHostTest : public testing::Test {
  protected:
    Side side;
};

using Sides = testing::Types<ScriptedSide, QtSide>;
TYPED_TEST_SUITE(WindowHostTest, Sides, SideNames);

} // namespace

// Position and range are clamped for each axis on its own. When the range shrinks from {11, 32} to
// {11, 20}, the position {10, 30} becomes {10, 20}: only the axis that no longer fits moves. A
// growing range leaves the position alone, and a negative range counts as 0.
TYPED_TEST(WindowHostTest, ScrollPositionStaysBetween0AndTheRange) {
    struct Case {
        const char* name;
        ScrollUnits range;
        ScrollUnits scrolledTo;
        // Set only in the rows that change the range after scrolling.
        std::optional<ScrollUnits> newRange;
        ScrollUnits rangeAfter;
        ScrollUnits positionAfter;
    };
    const Case cases[] = {
        {"inside the range", {11, 32}, {2, 30}, std::nullopt, {11, 32}, {2, 30}},
        {"at the range", {11, 32}, {11, 32}, std::nullopt, {11, 32}, {11, 32}},
        {"past the range", {11, 32}, {12, 40}, std::nullopt, {11, 32}, {11, 32}},
        {"before the start", {11, 32}, {-1, -3}, std::nullopt, {11, 32}, {0, 0}},
        {"no range", {0, 0}, {3, 3}, std::nullopt, {0, 0}, {0, 0}},
        {"a negative range", {-1, -5}, {3, 3}, std::nullopt, {0, 0}, {0, 0}},
        {"a shrinking range", {11, 32}, {10, 30}, ScrollUnits{11, 20}, {11, 20}, {10, 20}},
        {"a range shrinking to 0", {11, 32}, {10, 30}, ScrollUnits{0, 0}, {0, 0}, {0, 0}},
        {"a growing range", {11, 20}, {10, 20}, ScrollUnits{11, 32}, {11, 32}, {10, 20}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        WindowHost& windows = this->side.windows;
        // All rows share one host, and a range of 0 forces the position back to 0, so no row
        // starts from where the last one ended.
        windows.setScrollRange(Window::Edit, {0, 0});
        windows.setScrollRange(Window::Edit, row.range);
        this->side.scrollTo(row.scrolledTo);
        if (row.newRange)
            windows.setScrollRange(Window::Edit, *row.newRange);

        EXPECT_EQ(windows.scrollRange(Window::Edit), row.rangeAfter);
        EXPECT_EQ(windows.scrollPosition(Window::Edit), row.positionAfter);
    }
}

// Here both sides go through the host's setter, the editor's own way to scroll, and not through
// the bars. Each row sets an absolute position, so nothing needs resetting in between.
TYPED_TEST(WindowHostTest, TheEditorScrollsWithinTheRange) {
    struct Case {
        const char* name;
        ScrollUnits to;
        ScrollUnits positionAfter;
    };
    const Case cases[] = {
        {"inside the range", {3, 7}, {3, 7}},   {"at the range", {11, 32}, {11, 32}},
        {"past the range", {12, 33}, {11, 32}}, {"at the start", {0, 0}, {0, 0}},
        {"before the start", {-1, -1}, {0, 0}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        WindowHost& windows = this->side.windows;
        windows.setScrollRange(Window::Edit, {11, 32});
        windows.setScrollPosition(Window::Edit, row.to);

        EXPECT_EQ(windows.scrollPosition(Window::Edit), row.positionAfter);
    }
}

// A range given to the main window is ignored without harm: it reads back as zero, and it must not
// end up on the edit window either.
TYPED_TEST(WindowHostTest, OnlyTheEditWindowScrolls) {
    WindowHost& windows = this->side.windows;
    windows.setScrollRange(Window::Main, {11, 32});

    EXPECT_EQ(windows.scrollRange(Window::Main), (ScrollUnits{}));
    EXPECT_EQ(windows.scrollPosition(Window::Main), (ScrollUnits{}));
    EXPECT_EQ(windows.scrollRange(Window::Edit), (ScrollUnits{}));
}
