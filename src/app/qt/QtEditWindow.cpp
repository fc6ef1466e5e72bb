/*
 * Translates Qt's events into calls on the edit window's logic: points become 16-bit client
 * coordinates and keys become the program's own key codes. The scroll bars hold the scroll
 * position; painting and the mouse calls read it afresh and pass it along, so no second copy is
 * kept here. Zooming by wheel goes out as commands through the function given at construction.
 */
#include "app/qt/QtEditWindow.h"

#include "platform/qt/QtSurface.h"
#include "view/EditWindow.h"
#include "view/Scrolling.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace {

Point clientPoint(const QMouseEvent* event) {
    // Qt reports fractions of a pixel; toPoint rounds them, so 10.6 becomes 11.
    const QPoint p = event->position().toPoint();
    return {static_cast<std::int16_t>(p.x()), static_cast<std::int16_t>(p.y())};
}

KeyCode keyCode(int key) {
    // Qt numbers the printable keys by their ASCII codes, letters as capitals.
    if (key >= 0x20 && key <= 0x7e)
        return static_cast<KeyCode>(key);
    // Qt numbers the other keys far above the ASCII range, so each one has to be translated by
    // name.
    switch (key) {
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Tab:
        return KeyCode::Tab;
    case Qt::Key_Backspace:
        return KeyCode::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Return;
    case Qt::Key_Insert:
        return KeyCode::Insert;
    case Qt::Key_Delete:
        return KeyCode::Delete;
    case Qt::Key_Home:
        return KeyCode::Home;
    case Qt::Key_End:
        return KeyCode::End;
    case Qt::Key_Left:
        return KeyCode::Left;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Right:
        return KeyCode::Right;
    case Qt::Key_Down:
        return KeyCode::Down;
    case Qt::Key_PageUp:
        return KeyCode::PageUp;
    case Qt::Key_PageDown:
        return KeyCode::PageDown;
    // Such a key still reaches the logic with its text: a key that types é has no code here, but
    // keyFrom passes the letter on.
    default:
        return KeyCode::Unknown;
    }
}

Key keyFrom(const QKeyEvent& event) {
    // The code is the same for "a" and "A"; the text and the Shift modifier tell them apart.
    Key key{.code = keyCode(event.key()), .text = event.text().toStdString(), .modifiers = {}};
    const Qt::KeyboardModifiers held = event.modifiers();
    // The held modifiers are joined into one value, so Control and Shift together give both.
    // Others, such as Meta, are not passed on.
    for (const auto& [qt, modifier] : {std::pair{Qt::ShiftModifier, Modifier::Shift},
                                       std::pair{Qt::ControlModifier, Modifier::Control},
                                       std::pair{Qt::AltModifier, Modifier::Alt}}) {
        if (held.testFlag(qt))
            key.modifiers = key.modifiers | modifier;
    }
    return key;
}

} // namespace

QtEditWindow::QtEditWindow(EditWindow& logic, std::function<void(Command)> run, QWidget* parent)
    : QAbstractScrollArea(parent), m_logic(logic), m_run(std::move(run)) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    // With both bars always shown, the viewport does not change size when a bar's range does.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setRange(0, 1);
        // The bars count scroll units, not pixels, so one step moves by one unit.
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
    // A scroll area's contents are painted on its viewport; a painter on the widget itself would
    // not reach them.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    QtSurface surface(painter);
    m_logic.Paint(surface, scrollPosition());
}

void QtEditWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updatePageSteps();
}

// A page is what the viewport shows, measured in score pixels and divided by the scroll unit: 600
// visible score pixels and a unit of, say, 16 would give 37. A viewport smaller than one unit
// would give 0, so the step is at least 1. The result depends on the zoom as well as on the size,
// so it goes stale when either changes.
void QtEditWindow::updatePageSteps() {
    const Zoom zoom = m_logic.zoom();
    horizontalScrollBar()->setPageStep(
        std::max(1, zoom.toScore(viewport()->width()) / horizontalScrollUnit));
    verticalScrollBar()->setPageStep(
        std::max(1, zoom.toScore(viewport()->height()) / verticalScrollUnit));
}

void QtEditWindow::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        // Plain scrolling drops a part of a notch left from zooming, so that it does not count
        // towards a later zoom.
        m_zoomWheel = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    // The event may come to the viewport or to the frame around it.
    const QPoint pointer = viewport()->mapFromGlobal(event->globalPosition()).toPoint();
    // Made before the first zoom command and alive until the function returns, so that it spans
    // all the steps of one event.
    const EditWindow::ZoomAnchor anchor(
        m_logic, {static_cast<std::int16_t>(pointer.x()), static_cast<std::int16_t>(pointer.y())});
    // One notch of an ordinary wheel is 120 eighths of a degree.
    constexpr int notch = 120;
    // Fine wheels and touchpads send parts of a notch, which add up across events. Three turns of
    // 50 make 150: one step in, with 30 kept for the next event.
    m_zoomWheel += event->angleDelta().y();
    for (; m_zoomWheel >= notch; m_zoomWheel -= notch)
        m_run(Command::ZoomIn);
    // The same downwards: -250 gives two steps out and leaves -10. At most one of the two loops
    // runs for an event.
    for (; m_zoomWheel <= -notch; m_zoomWheel += notch)
        m_run(Command::ZoomOut);
}

void QtEditWindow::keyPressEvent(QKeyEvent* event) {
    // A modifier's own press only changes what the next key means.
    const bool modifierKey = event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control ||
                             event->key() == Qt::Key_Alt || event->key() == Qt::Key_Meta ||
                             event->key() == Qt::Key_AltGr;
    if (!modifierKey && m_logic.WMKeyDown(keyFrom(*event)) == KeyResult::Used) {
        event->accept();
        return;
    }
    // Keys the logic has no use for go to the scroll area, which scrolls on the arrow and page
    // keys.
    QAbstractScrollArea::keyPressEvent(event);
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
    // The cursor is set on every move, because the tool may have changed since the last one.
    m_logic.WMSetCursor();
    m_logic.WMMouseMove(clientPoint(event), scrollPosition());
}

void QtEditWindow::scrollContentsBy(int dx, int dy) {
    // The base class marks the viewport for repainting. The distances are not needed further,
    // since paintEvent draws everything from the bars' current values, and the logic is told the
    // new position, not the change.
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    m_logic.Scrolled(scrollPosition());
}

bool QtEditWindow::viewportEvent(QEvent* event) {
    // Sets the cursor as soon as the pointer comes in, without waiting for its first move. The
    // event still goes on to the base class, which handles the viewport's other events.
    if (event->type() == QEvent::Enter)
        m_logic.WMSetCursor();
    return QAbstractScrollArea::viewportEvent(event);
}
