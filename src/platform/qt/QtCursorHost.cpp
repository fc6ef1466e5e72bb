#include "platform/qt/QtCursorHost.h"

#include "platform/qt/QtWindowHost.h"
#include "resources/Resources.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace {

QCursor qtCursor(const Cursor* cursor) {
    if (cursor == nullptr)
        return QCursor(Qt::BlankCursor);
    return static_cast<const QtCursor*>(cursor)->cursor;
}

bool packedBit(const std::vector<std::uint8_t>& mask, int bytesPerRow, int x, int y) {
    return (mask[std::size_t(y) * std::size_t(bytesPerRow) + std::size_t(x / 8)] &
            (0x80u >> (x % 8))) != 0;
}

} // namespace

QtCursorHost::QtCursorHost(const QtWindowHost& windows)
    : m_windows(windows), m_systemCursors{QtCursor(Qt::ArrowCursor), QtCursor(Qt::IBeamCursor),
                                          QtCursor(Qt::CrossCursor), QtCursor(Qt::WaitCursor)} {
    QGuiApplication::instance()->installEventFilter(this);
}

QtCursorHost::~QtCursorHost() {
    if (m_override != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

const Cursor* QtCursorHost::namedCursor(std::string_view name) {
    if (const auto found = m_namedCursors.find(name); found != m_namedCursors.end())
        return found->second.get();
    const resources::Cursor* artwork = resources::cursor(name);
    if (artwork == nullptr)
        return nullptr;
    const auto pixel = [artwork](std::span<const std::uint8_t> mask) {
        return [artwork, mask](int x, int y) {
            return mask[std::size_t(y) * std::size_t(artwork->width) + std::size_t(x)] != 0;
        };
    };
    auto cursor = std::make_unique<QtCursor>(
        QtCursor::fromMasks(artwork->width, artwork->height, artwork->hotX, artwork->hotY,
                            pixel(artwork->andMask), pixel(artwork->xorMask)));
    return m_namedCursors.emplace(std::string(name), std::move(cursor)).first->second.get();
}

const Cursor& QtCursorHost::systemCursor(SystemCursor cursor) {
    return m_systemCursors[std::size_t(cursor)];
}

std::unique_ptr<Cursor> QtCursorHost::createCursor(const CursorMasks& masks) {
    const int bytesPerRow = (masks.width + 7) / 8;
    const auto maskSize = std::size_t(bytesPerRow) * std::size_t(masks.height);
    if (masks.width <= 0 || masks.height <= 0 || masks.andMask.size() != maskSize ||
        masks.xorMask.size() != maskSize)
        return nullptr;
    return std::make_unique<QtCursor>(QtCursor::fromMasks(
        masks.width, masks.height, masks.hotX, masks.hotY,
        [&](int x, int y) { return packedBit(masks.andMask, bytesPerRow, x, y); },
        [&](int x, int y) { return packedBit(masks.xorMask, bytesPerRow, x, y); }));
}

void QtCursorHost::setWindowCursor(Window window, const Cursor* cursor) {
    if (QWidget* client = m_windows.clientWidget(window))
        client->setCursor(qtCursor(cursor));
}

const Cursor* QtCursorHost::setCursor(const Cursor* cursor) {
    const Cursor* previous = m_override;
    // One override at a time: Qt stacks them, the editor only replaces.
    if (previous != nullptr)
        QGuiApplication::restoreOverrideCursor();
    m_override = cursor;
    if (cursor != nullptr)
        QGuiApplication::setOverrideCursor(qtCursor(cursor));
    return previous;
}

bool QtCursorHost::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseMove && m_override != nullptr) {
        QGuiApplication::restoreOverrideCursor();
        m_override = nullptr;
    }
    return false;
}
