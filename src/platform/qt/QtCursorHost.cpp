/*
 * Finds, makes and shows mouse cursors, turning each into a QCursor at the wanted scale just
 * before Qt gets it. Cursors found by name stay cached in the host, while those from createCursor
 * belong to the caller. m_override mirrors the single override placed on Qt's stack, so setCursor,
 * the event filter and the destructor must change both together.
 */
#include "platform/qt/QtCursorHost.h"

#include "platform/qt/QtWindowHost.h"
#include "resources/Artwork.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace {

/// `scale` screen pixels to each 1x pixel.
QCursor qtCursor(const Cursor* cursor, double scale) {
    if (cursor == nullptr)
        return QCursor(Qt::BlankCursor);
    // The cast is unchecked: a cursor passed in must be a QtCursor.
    return static_cast<const QtCursor*>(cursor)->at(scale);
}

} // namespace

QtCursorHost::QtCursorHost(const QtWindowHost& windows)
    : m_windows(windows), m_systemCursors{QtCursor(Qt::ArrowCursor), QtCursor(Qt::IBeamCursor),
                                          QtCursor(Qt::CrossCursor), QtCursor(Qt::WaitCursor)} {
    // A filter on the application sees the mouse moves of every window.
    QGuiApplication::instance()->installEventFilter(this);
}

QtCursorHost::~QtCursorHost() {
    if (m_override != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

const Cursor* QtCursorHost::namedCursor(std::string_view name) {
    if (const auto found = m_namedCursors.find(name); found != m_namedCursors.end())
        return found->second.get();
    std::vector<CursorMasks> masks = artworkCursorMasks(name);
    if (masks.empty())
        return nullptr;
    // The map holds pointers, so a returned cursor keeps its address as more names are added.
    return m_namedCursors.emplace(std::string(name), std::make_unique<QtCursor>(masks))
        .first->second.get();
}

const Cursor& QtCursorHost::systemCursor(SystemCursor cursor) {
    // The array's order in the constructor must match the enumerators' values.
    return m_systemCursors[std::size_t(cursor)];
}

std::unique_ptr<Cursor> QtCursorHost::createCursor(std::span<const CursorMasks> scales) {
    if (scales.empty() || !std::ranges::all_of(scales, &CursorMasks::isValid))
        return nullptr;
    return std::make_unique<QtCursor>(scales);
}

void QtCursorHost::setWindowCursor(Window window, const Cursor* cursor, int percent) {
    // 150 percent on a display of ratio 2 asks for 3 screen pixels to each 1x pixel.
    if (QWidget* client = m_windows.clientWidget(window))
        client->setCursor(qtCursor(cursor, percent / 100.0 * client->devicePixelRatioF()));
}

const Cursor* QtCursorHost::setCursor(const Cursor* cursor) {
    const Cursor* previous = m_override;
    // One override at a time: Qt stacks them, the editor only replaces.
    if (previous != nullptr)
        QGuiApplication::restoreOverrideCursor();
    m_override = cursor;
    if (cursor != nullptr)
        QGuiApplication::setOverrideCursor(qtCursor(cursor, qGuiApp->devicePixelRatio()));
    return previous;
}

bool QtCursorHost::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove && m_override != nullptr) {
        QGuiApplication::restoreOverrideCursor();
        m_override = nullptr;
    }
    // The move is only observed and still reaches its window.
    return false;
}
