#include "app/qt/QtEditWindow.h"
#include "view/EditWindow.h"
#include "view/EditingState.h"

#include "MainWindowFixture.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace {

// The first system of a new melody: its staff starts at x 32 and its top line is at y 65.
constexpr int Left = 32;
constexpr int Top = 65;
constexpr int ChordX = 100;

class QtPlaybackTest : public MainWindowFixture {
  protected:
    [[nodiscard]] QImage shown() {
        QWidget* client = window.editWindow().viewport();
        client->repaint();
        return client->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

} // namespace

// The marker's line covers the column from 12 pixels above the staff to 12 below its bottom
// line, in black.
TEST_F(QtPlaybackTest, TheMarkerShowsOnTheScreenUnderTheZoomAndGoesOnStop) {
    newMelody();
    window.logic().editingState().chooseTool(EditingTool::Pencil);
    QTest::mouseClick(window.editWindow().viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    score.chords = {{0.0, 0, 0, ChordX}};
    for (const int steps : {0, 2}) {
        SCOPED_TRACE(steps);
        for (int step = 0; step < steps; ++step)
            window.logic().dispatch(Command::ZoomIn);
        const Zoom zoom = window.logic().editWindow().zoom();
        // Where the marker shows without scrolling, which the logic's tests cover.
        qt.windows().setScrollPosition(Window::Edit, {});
        const QImage before = shown();
        QTest::keyClick(&window, Qt::Key_Space);
        ASSERT_TRUE(player.isPlaying());
        timer.elapse();
        const QImage during = shown();

        ASSERT_EQ(qt.windows().scrollPosition(Window::Edit), (ScrollUnits{}));
        const int left = zoom.toDevice(Left + ChordX);
        const int right = zoom.toDevice(Left + ChordX + 1);
        const int top = zoom.toDevice(Top - 12);
        const int bottom = zoom.toDevice(Top + 24 + 12 + 1);
        int changed = 0;
        for (int y = 0; y < during.height(); ++y) {
            for (int x = 0; x < during.width(); ++x) {
                const bool inside = x >= left && x < right && y >= top && y < bottom;
                if (inside)
                    EXPECT_EQ(QColor(during.pixel(x, y)), QColor(Qt::black)) << x << ", " << y;
                else if (during.pixel(x, y) != before.pixel(x, y))
                    ++changed;
            }
        }
        EXPECT_EQ(changed, 0);

        QTest::keyClick(&window, Qt::Key_Space);
        EXPECT_EQ(shown(), before);
    }
}
