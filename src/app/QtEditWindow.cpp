/*
 * Joins the edit window's logic to a Qt scroll area. Paint and mouse events go to the logic with
 * the scroll position read from the bars at that moment, and the wheel with Ctrl held becomes zoom
 * commands sent through m_run. The bars hold scroll units, so their values must not be mixed with
 * pixels.
 */
#include "app/QtEditWindow.h"

#include "platform/qt/QtSurface.h"
#include "view/EditWindow.h"
#include "view/Scrolling.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

Point clientPoint(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {static_cast<std::int16_t>(p.x()), static_cast<std::int16_t>(p.y())};
}

} // namespace

QtEditWindow::QtEditWindow(EditWindow& logic, std::function<void(Command)> run, QWidget* parent)
    : QAbstractScrollArea(parent), m_logic(logic), m_run(std::move(run)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tracking makes a bar report its value while the slider is dragged, so the view follows the
    // drag and does not wait for the release.
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setRange(0, 1);
        bar->setSingleStep(1);
        bar->setTracking(true);
    }
    QPalette colours = viewport()->palette();
    colours.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(colours);
    viewport()->setAutoFillBackground(true);
    // The cursor follows the tool, which the pointer learns of as it moves.
    viewport()->setMouseTracking(true);
}

ScrollUnits QtEditWindow::scrollPosition() const {
    return {static_cast<std::int16_t>(horizontalScrollBar()->value()),
            static_cast<std::int16_t>(verticalScrollBar()->value())};
}

void QtEditWindow::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    QtSurface surface(painter);
    m_logic.Paint(surface, scrollPosition());
}

void QtEditWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updatePageSteps();
}

// A page is the viewport's size in score pixels, counted in whole scroll units: 800 score pixels
// across at 80 a unit make a step of 10. The lower limit of 1 keeps paging alive in a tiny window.
// The result depends on the zoom too, so this has to run again after a zoom change.
void QtEditWindow::updatePageSteps() {
    const Zoom zoom = m_logic.zoom();
    horizontalScrollBar()->setPageStep(
        std::max(1, zoom.toScore(viewport()->width()) / horizontalScrollUnit));
    verticalScrollBar()->setPageStep(
        std::max(1, zoom.toScore(viewport()->height()) / verticalScrollUnit));
}

void QtEditWindow::wheelEvent(QWheelEvent* event) {
    // Scrolling without Ctrl drops a partly turned notch, so that it does not count towards a
    // later zoom.
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        m_zoomWheel = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // The event may come to the viewport or to the frame around it.
    const QPoint pointer = viewport()->mapFromGlobal(event->globalPosition()).toPoint();
    // Made before the first zoom command and kept until the handler returns, so it spans all the
    // steps of this event.
    const EditWindow::ZoomAnchor anchor(
        m_logic, {static_cast<std::int16_t>(pointer.x()), static_cast<std::int16_t>(pointer.y())});
    // One notch of an ordinary wheel is 120 eighths of a degree.
    constexpr int notch = 120;
    // Fine wheels send less than a notch at a time, so the rest is carried over: three events of
    // 50 add up to 150, which zooms in once and leaves 30. A single event of -250 zooms out twice
    // and leaves -10.
    m_zoomWheel += event->angleDelta().y();
    for (; m_zoomWheel >= notch; m_zoomWheel -= notch)
        m_run(Command::ZoomIn);
    for (; m_zoomWheel <= -notch; m_zoomWheel += notch)
        m_run(Command::ZoomOut);
}

void QtEditWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_logic.WMLButtonDown(clientPoint(event), scrollPosition());
    else if (event->button() == Qt::RightButton)
        m_logic.WMRButtonDown(clientPoint(event), scrollPosition());
}

void QtEditWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_logic.WMLButtonUp(clientPoint(event), scrollPosition());
}

void QtEditWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double click takes the place of the second press, as the window system reports it.
    if (event->button() == Qt::LeftButton)
        m_logic.WMLButtonDblClk(clientPoint(event), scrollPosition());
}

void QtEditWindow::mouseMoveEvent(QMouseEvent* event) {
    m_logic.WMSetCursor();
    m_logic.WMMouseMove(clientPoint(event), scrollPosition());
}

// The base class repaints the whole viewport, which suits these bars: dx and dy are scroll units
// here and could not shift the picture by pixels. The bars already hold the new position when the
// logic is told.
void QtEditWindow::scrollContentsBy(int dx, int dy) {
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    m_logic.Scrolled(scrollPosition());
}

// Sets the cursor as the pointer enters, before any move arrives.
bool QtEditWindow::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Enter)
        m_logic.WMSetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}
