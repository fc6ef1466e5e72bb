/*
 * Checks palettePosition, which places a palette from its kind, a size function, the owner window
 * and the screen, without being told where other palettes stand. The tests therefore compute all
 * the frames separately and compare them: first for overlap and screen bounds, then for the exact
 * columns on a large and on a small screen.
 */
#include "dialogs/qt/PalettePlacement.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Palette sizes without frames, about those of the editor's at screen scale 1.
QSize sizeOf(PaletteKind kind) {
    // A kind without an entry makes at() throw, so a kind added to AllPaletteKinds needs a size
    // here.
    static const std::map<PaletteKind, QSize> sizes{
        {PaletteKind::Notes, {150, 452}}, {PaletteKind::Dynamics, {150, 200}},
        {PaletteKind::Clefs, {150, 130}}, {PaletteKind::Bars, {150, 170}},
        {PaletteKind::Beats, {150, 220}},
    };
    return sizes.at(kind);
}

// The title bar is added to the height because the position is that of the whole frame, and the
// bar would otherwise be free to overlap a neighbour or leave the screen.
QRect frameOf(PaletteKind kind, QRect owner, QRect screen) {
    const QPoint at = palettePosition(kind, sizeOf, owner, screen);
    return {at, sizeOf(kind) + QSize(0, PaletteTitleBar)};
}

} // namespace

TEST(PalettePlacementTest, EveryPaletteOpensInsideTheScreenAndClearOfTheOthers) {
    struct Case {
        const char* name;
        QRect screen;
        QRect owner;
    };
    // Two screens do not start at 0, 0, which catches a position computed from the size alone. In
    // the fourth case the owner ends at x 1500 and y 900, beyond the 1024 x 700 screen.
    const Case cases[] = {
        {"a screen of 1600 x 1000", {0, 0, 1600, 1000}, {0, 30, 1600, 940}},
        {"the same at scale 2", {0, 0, 800, 500}, {0, 20, 800, 460}},
        {"a screen with a panel above, window low", {0, 32, 1280, 736}, {100, 300, 1000, 400}},
        {"the window reaching past the screen", {0, 0, 1024, 700}, {600, 400, 900, 500}},
        {"a second screen to the right", {1600, 0, 1280, 1024}, {1700, 40, 1100, 900}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const PaletteKind kind : AllPaletteKinds) {
            SCOPED_TRACE(describe(kind).caption.data());
            const QRect frame = frameOf(kind, row.owner, row.screen);
            EXPECT_TRUE(row.screen.contains(frame)) << frame.x() << "," << frame.y();
            for (const PaletteKind other : AllPaletteKinds) {
                if (other != kind) {
                    EXPECT_FALSE(frame.intersects(frameOf(other, row.owner, row.screen)))
                        << describe(other).caption.data();
                }
            }
        }
    }
}

TEST(PalettePlacementTest, OnAScreenRoomyEnoughThePalettesStandInTwoColumnsAtTheRight) {
    const QRect screen(0, 0, 1600, 1000);
    const QRect owner(0, 30, 1600, 940);
    const QRect notes = frameOf(PaletteKind::Notes, owner, screen);
    const QRect dynamics = frameOf(PaletteKind::Dynamics, owner, screen);
    const QRect clefs = frameOf(PaletteKind::Clefs, owner, screen);
    const QRect bars = frameOf(PaletteKind::Bars, owner, screen);
    const QRect beats = frameOf(PaletteKind::Beats, owner, screen);
    // The top is the owner's 30 plus 84.
    EXPECT_EQ(notes.topLeft(), QPoint(1255, 114));
    EXPECT_EQ(dynamics.left(), notes.left());
    // QRect::bottom() is the last row inside, so the next free row is one more; the gap is 8.
    EXPECT_EQ(dynamics.top(), notes.bottom() + 1 + 8);
    EXPECT_EQ(clefs.top(), notes.top());
    // 158 is the palette width of 150 and a gap of 8.
    EXPECT_EQ(clefs.left(), notes.left() + 158);
    EXPECT_EQ(bars.left(), clefs.left());
    EXPECT_EQ(beats.left(), clefs.left());
    EXPECT_LT(clefs.bottom(), bars.top());
    EXPECT_LT(bars.bottom(), beats.top());
}

TEST(PalettePlacementTest, APaletteThatWouldPassTheBottomStartsAColumnFurtherLeft) {
    // At scale 2 a 1000-pixel screen is 500 high: Notes fills its column, and Dynamics,
    // which would have gone below it, starts at the top left of it.
    const QRect screen(0, 0, 800, 500);
    const QRect owner(0, 20, 800, 460);
    const QRect notes = frameOf(PaletteKind::Notes, owner, screen);
    const QRect dynamics = frameOf(PaletteKind::Dynamics, owner, screen);
    // From row 104, the 452 rows of Notes would end past 500 even without the title bar, so it is
    // moved up until its last row is 499.
    EXPECT_EQ(notes.bottom(), screen.bottom());
    EXPECT_EQ(dynamics.top(), owner.top() + 84);
    EXPECT_LT(dynamics.right(), notes.left());
}
