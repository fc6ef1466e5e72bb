/*
 * Passes painting and left presses on to the tool box's logic, which gets a press as its x alone,
 * in widget pixels.
 */
#include "app/qt/QtToolBox.h"

#include "app/ToolBox.h"
#include "platform/qt/QtSurface.h"

#include <QMouseEvent>
#include <QPainter>

QtToolBox::QtToolBox(ToolBox& logic, QWidget* parent) : QWidget(parent), m_logic(logic) {
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
}

void QtToolBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QtSurface surface(painter);
    m_logic.Paint(surface);
}

void QtToolBox::mousePressEvent(QMouseEvent* event) {
    // Other buttons do nothing, and their event stays accepted.
    if (event->button() == Qt::LeftButton)
        m_logic.WMLButtonDown(static_cast<std::int16_t>(event->position().toPoint().x()));
}
