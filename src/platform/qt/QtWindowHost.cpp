/*
 * Turns window requests made in 16-bit units into calls on registered Qt widgets and menu actions,
 * and paints inverted rectangles over a window's own picture. A window is resolved to its widget,
 * and for painting, capture and measuring on to a scroll area's viewport. Requests for a window or
 * command that has nothing registered do nothing. Rectangles toggled by xorRectangle collect in
 * m_overlays under the client widget, and the event filter that registerWindow installs on that
 * same widget inverts them after the widget has painted. Registration therefore has to come before
 * the rectangles can show.
 */
#include "platform/qt/QtWindowHost.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

// Clamps rather than casts alone: a width of 40000 becomes 32767, where the bare cast would wrap
// to -25536.
std::int16_t units(int value) {
    return std::int16_t(std::clamp(value, 0, 32767));
}

} // namespace

void QtWindowHost::registerWindow(Window window, QWidget* widget) {
    // The current dialog has no slot in m_widgets; widget() looks it up afresh at each call.
    if (window == Window::CurrentDialog)
        return;
    m_widgets[std::size_t(window)] = widget;
    // The filter goes on the viewport of a scroll area, since that is the object whose paint
    // events show the contents and the key under which the overlay is kept.
    if (QWidget* client = clientWidget(window))
        client->installEventFilter(this);
}

void QtWindowHost::registerMenuItem(int command, QAction* action) {
    m_menuItems[command] = action;
}

QWidget* QtWindowHost::widget(Window window) const {
    if (window != Window::CurrentDialog)
        return m_widgets[std::size_t(window)];
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QWidget* QtWindowHost::clientWidget(Window window) const {
    if (QAbstractScrollArea* area = scrollArea(window))
        return area->viewport();
    return widget(window);
}

QAbstractScrollArea* QtWindowHost::scrollArea(Window window) const {
    // The cast gives null both for a missing widget and for one that is no scroll area, so the
    // scrolling methods skip such windows and clientWidget falls back to the widget itself.
    return qobject_cast<QAbstractScrollArea*>(widget(window));
}

void QtWindowHost::invalidate(Window window, Erase) {
    if (window != Window::Main) {
        if (QWidget* client = clientWidget(window))
            client->update();
        return;
    }
    // The whole main window is its children too: the edit window, the status bar and the
    // tool box each paint their own client area, which an update of the frame alone leaves.
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        if (QWidget* client = clientWidget(Window(i)))
            client->update();
    }
}

Size QtWindowHost::clientSize(Window window) const {
    const QWidget* client = clientWidget(window);
    if (client == nullptr)
        return {};
    return Size{units(client->width()), units(client->height())};
}

void QtWindowHost::move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
                        std::int16_t height) {
    // Places the widget itself, not its viewport, in its parent's coordinates. A negative width or
    // height becomes 0.
    if (QWidget* target = widget(window))
        target->setGeometry(x, y, std::max<int>(width, 0), std::max<int>(height, 0));
}

void QtWindowHost::setTitle(Window window, std::string_view title) {
    // The length is passed along because a string_view need not end in a null character.
    if (QWidget* target = widget(window))
        target->setWindowTitle(QString::fromUtf8(title.data(), qsizetype(title.size())));
}

void QtWindowHost::setEnabled(Window window, Enabled enabled) {
    if (QWidget* target = widget(window))
        target->setEnabled(enabled == Enabled::Yes);
}

void QtWindowHost::setCapture(Window window) {
    QWidget* client = clientWidget(window);
    if (client == nullptr)
        return;
    client->grabMouse();
    // Recorded only once a widget has grabbed the mouse, so a request for an absent window leaves
    // the earlier capture as it was.
    m_capture = window;
}

void QtWindowHost::releaseCapture() {
    // Asks Qt for the grabber instead of looking up m_capture, so the grab ends even if the
    // window's registration has changed since.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    m_capture.reset();
}

// Toggles a rectangle: the first call adds its inside to the overlay, a second with the same
// corners, in either order, removes it.
void QtWindowHost::xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2) {
    QWidget* client = clientWidget(window);
    if (client == nullptr)
        return;
    // The black outline leaves the window as it was; only the white inside shows.
    const QRect inside(std::min(x1, x2) + 1, std::min(y1, y2) + 1, std::abs(x2 - x1) - 2,
                       std::abs(y2 - y1) - 2);
    if (inside.isEmpty())
        return;
    std::vector<QRect>& overlay = m_overlays[client];
    if (const auto same = std::find(overlay.begin(), overlay.end(), inside); same != overlay.end())
        overlay.erase(same);
    else
        overlay.push_back(inside);
    // Repaints at once, through eventFilter, and only the inside, as no other pixel changes.
    client->repaint(inside);
}

void QtWindowHost::dropXorRectangles(Window window) {
    QWidget* client = clientWidget(window);
    if (client == nullptr)
        return;
    const auto overlay = m_overlays.find(client);
    if (overlay == m_overlays.end() || overlay->second.empty())
        return;
    overlay->second.clear();
    client->update();
}

void QtWindowHost::setMenuItem(int command, MenuItemState state) {
    const auto found = m_menuItems.find(command);
    // The QPointer turns null when its action is destroyed, so a command can be found here and
    // still have no action.
    if (found == m_menuItems.end() || found->second.isNull())
        return;
    found->second->setEnabled(state == MenuItemState::Enabled);
    found->second->setVisible(state != MenuItemState::Hidden);
}

void QtWindowHost::setMenuItemText(int command, std::string_view text) {
    const auto found = m_menuItems.find(command);
    if (found == m_menuItems.end() || found->second.isNull())
        return;
    found->second->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void QtWindowHost::setScrollRange(Window window, ScrollUnits range) {
    QAbstractScrollArea* area = scrollArea(window);
    if (area == nullptr)
        return;
    // Qt pulls the current position into the new range, so a shrinking range can also scroll the
    // window.
    area->horizontalScrollBar()->setRange(0, std::max<int>(range.horizontal, 0));
    area->verticalScrollBar()->setRange(0, std::max<int>(range.vertical, 0));
}

ScrollUnits QtWindowHost::scrollRange(Window window) const {
    const QAbstractScrollArea* area = scrollArea(window);
    if (area == nullptr)
        return {};
    return ScrollUnits{units(area->horizontalScrollBar()->maximum()),
                       units(area->verticalScrollBar()->maximum())};
}

ScrollUnits QtWindowHost::scrollPosition(Window window) const {
    const QAbstractScrollArea* area = scrollArea(window);
    if (area == nullptr)
        return {};
    return ScrollUnits{units(area->horizontalScrollBar()->value()),
                       units(area->verticalScrollBar()->value())};
}

void QtWindowHost::setScrollPosition(Window window, ScrollUnits position) {
    QAbstractScrollArea* area = scrollArea(window);
    if (area == nullptr)
        return;
    // The scroll bar limits the value to its range, so the range must be set first: with a maximum
    // of 100, position 150 ends at 100.
    area->horizontalScrollBar()->setValue(position.horizontal);
    area->verticalScrollBar()->setValue(position.vertical);
}

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint || m_paintingUnderOverlay)
        return false;
    const auto overlay = m_overlays.find(watched);
    if (overlay == m_overlays.end() || overlay->second.empty())
        return false;
    // Let the window paint itself first, through every handler it has (a scroll area paints
    // its viewport from a filter of its own), then invert the overlay over it.
    m_paintingUnderOverlay = true;
    // This sends the event through the same filter again; the flag lets it pass there, where
    // otherwise the call would recurse without end.
    QCoreApplication::sendEvent(watched, event);
    m_paintingUnderOverlay = false;
    QPainter painter(static_cast<QWidget*>(watched));
    // This mode inverts what is already there and ignores the source, so the black below has no
    // influence. Where two rectangles overlap, the pixels return to their first state.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const QRect& rectangle : overlay->second)
        painter.fillRect(rectangle, Qt::black);
    // The widget has already handled the event above; returning false would deliver it a second
    // time and paint over the inversion.
    return true;
}
