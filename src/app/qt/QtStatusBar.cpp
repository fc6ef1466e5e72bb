/*
 * Draws the status bar in two layers: QFrame paints the border, then the logic writes over it
 * through a surface on the same widget.
 */
#include "app/qt/QtStatusBar.h"

#include "platform/qt/QtSurface.h"
#include "view/StatusBar.h"

#include <QPainter>

QtStatusBar::QtStatusBar(const StatusBar& logic, QWidget* parent) : QFrame(parent), m_logic(logic) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void QtStatusBar::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    QtSurface surface(painter);
    m_logic.Paint(surface);
}
