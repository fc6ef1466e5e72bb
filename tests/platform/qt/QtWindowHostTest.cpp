#include "platform/qt/QtWindowHost.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window whose paint event draws a black bar across rows 10 to 14.
class StripedWidget final : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.fillRect(0, 10, width(), 5, Qt::black);
    }
};

QImage shot(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool isBlack(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

class QtWindowHostXorTest : public testing::Test {
  protected:
    QtWindowHostXorTest() {
        widget.resize(60, 40);
        windows.registerWindow(Window::Edit, &widget);
    }

    StripedWidget widget;
    QtWindowHost windows;
};

} // namespace

TEST_F(QtWindowHostXorTest, XorRectangleInvertsItsInsideAndTwiceRestoresTheWindow) {
    const QImage before = shot(widget);

    windows.xorRectangle(Window::Edit, 5, 5, 20, 30);
    const QImage once = shot(widget);
    windows.xorRectangle(Window::Edit, 5, 5, 20, 30);
    const QImage twice = shot(widget);

    EXPECT_TRUE(isBlack(once, 6, 6));   // inside, white before
    EXPECT_FALSE(isBlack(once, 6, 12)); // inside, on the bar
    EXPECT_TRUE(isBlack(once, 18, 28)); // the inside's last pixel
    EXPECT_FALSE(isBlack(once, 5, 6));  // the outline stays as it was
    EXPECT_FALSE(isBlack(once, 19, 6));
    EXPECT_FALSE(isBlack(once, 6, 29));
    EXPECT_TRUE(isBlack(once, 5, 12));
    EXPECT_FALSE(isBlack(once, 20, 6)); // outside
    EXPECT_EQ(twice, before);
}

TEST_F(QtWindowHostXorTest, OverlappingXorRectanglesCombineByExclusiveOr) {
    const QImage before = shot(widget);

    windows.xorRectangle(Window::Edit, 0, 0, 30, 30);
    windows.xorRectangle(Window::Edit, 10, 0, 40, 30);
    const QImage both = shot(widget);
    EXPECT_TRUE(isBlack(both, 5, 5));   // only in the first
    EXPECT_FALSE(isBlack(both, 20, 5)); // in both: inverted twice
    EXPECT_TRUE(isBlack(both, 35, 5));  // only in the second

    windows.xorRectangle(Window::Edit, 0, 0, 30, 30);
    windows.xorRectangle(Window::Edit, 10, 0, 40, 30);
    EXPECT_EQ(shot(widget), before);
}

TEST_F(QtWindowHostXorTest, DroppingTheRectanglesRestoresTheWindowAndForgetsThem) {
    const QImage before = shot(widget);
    windows.xorRectangle(Window::Edit, 0, 0, 30, 30);
    windows.xorRectangle(Window::Edit, 10, 0, 40, 30);
    windows.dropXorRectangles(Window::Edit);
    EXPECT_EQ(shot(widget), before);

    // Drawing one of them again inverts it anew instead of taking it out.
    windows.xorRectangle(Window::Edit, 0, 0, 30, 30);
    EXPECT_TRUE(isBlack(shot(widget), 5, 5));
    windows.dropXorRectangles(Window::Edit);
    windows.dropXorRectangles(Window::Edit);
    EXPECT_EQ(shot(widget), before);
}

TEST(QtWindowHostTest, AScrollAreaIsMeasuredByItsViewport) {
    QScrollArea area;
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area.resize(300, 200);
    area.show();
    QtWindowHost windows;
    windows.registerWindow(Window::Edit, &area);

    EXPECT_EQ(windows.clientSize(Window::Edit), (Size{std::int16_t(area.viewport()->width()),
                                                      std::int16_t(area.viewport()->height())}));
    EXPECT_LT(windows.clientSize(Window::Edit).width, 300);
}

TEST(QtWindowHostTest, TitlesShowFileNamesAsUtf8) {
    QWidget main;
    QtWindowHost windows;
    windows.registerWindow(Window::Main, &main);
    windows.setTitle(Window::Main, "SORVEN M\xC3\xA9lodie");
    EXPECT_EQ(main.windowTitle(), QStringLiteral("SORVEN M\u00E9lodie"));
}

TEST(QtWindowHostTest, MenuItemsAreGrayedByCommandNumber) {
    QAction save("&Save");
    QAction print("&Print");
    QtWindowHost windows;
    windows.registerMenuItem(3, &save);
    windows.registerMenuItem(14, &print);

    windows.setMenuItem(3, MenuItemState::Grayed);
    EXPECT_FALSE(save.isEnabled());
    EXPECT_TRUE(print.isEnabled());
    windows.setMenuItem(3, MenuItemState::Enabled);
    EXPECT_TRUE(save.isEnabled());
    windows.setMenuItem(99, MenuItemState::Grayed); // no such item: nothing happens
}

namespace {

// A scroll area paints its viewport from its own paintEvent, reached through a filter that the
// area puts on the viewport: the overlay must not cut that path.
class StripedScrollArea final : public QAbstractScrollArea {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), Qt::white);
        painter.fillRect(0, 10, viewport()->width(), 5, Qt::black);
    }
};

} // namespace

TEST(QtWindowHostTest, AScrollAreaUnderAnXorRectangleStillPaintsItself) {
    StripedScrollArea area;
    area.resize(80, 60);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setFrameShape(QFrame::NoFrame);
    QtWindowHost windows;
    windows.registerWindow(Window::Edit, &area);

    windows.xorRectangle(Window::Edit, 5, 20, 30, 40);
    const QImage image = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

    EXPECT_TRUE(isBlack(image, 50, 12));  // the area's own bar, away from the rectangle
    EXPECT_FALSE(isBlack(image, 50, 30)); // its white background
    EXPECT_TRUE(isBlack(image, 10, 30));  // the inverted inside of the rectangle
}
