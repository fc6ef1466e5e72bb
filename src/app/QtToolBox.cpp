#include "app/QtToolBox.h"

#include "app/ToolBox.h"
#include "platform/qt/QtSurface.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

QtToolBox::QtToolBox(ToolBox& logic, QWidget* parent) : QWidget(parent), m_logic(logic) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
}

void QtToolBox::paintEvent(QPaintEvent*) {
    // The icons are drawn in the screen's own pixels, magnified by its pixel ratio, so that
    // the surface draws them from the artwork's set for that ratio rather than Qt enlarging
    // the 1x drawing; at ratio 1 this is the plain drawing.
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Base));
    {
        QPainter imagePainter(&image);
        QtSurface surface(imagePainter);
        surface.setZoom(int(std::lround(ratio * 100)));
        m_logic.Paint(surface);
    }
    image.setDevicePixelRatio(ratio);
    QPainter(this).drawImage(0, 0, image);
}

void QtToolBox::mousePressEvent(QMouseEvent* event) {
    // Other buttons do nothing; y is dropped, as the icons stand in one row.
    if (event->button() == Qt::LeftButton)
        m_logic.WMLButtonDown(static_cast<std::int16_t>(event->position().toPoint().x()));
}
