#pragma once

#include "platform/Cursor.h"
#include "platform/CursorMasks.h"

#include <QCursor>

#include <map>
#include <span>
#include <vector>

/// A cursor made by the QtCursorHost: one of Qt's own shapes, which keep the system's size,
/// or a cursor drawn from masks at one or more scales, made at each size it is shown at.
class QtCursor final : public Cursor {
  public:
    explicit QtCursor(QCursor cursor) : m_cursor(std::move(cursor)) {}
    /// `scales` must not be empty.
    explicit QtCursor(std::span<const CursorMasks> scales);

    /// The cursor at `scale` screen pixels to each 1x pixel.
    [[nodiscard]] const QCursor& at(double scale) const;

    /// A cursor from the masks as they are. A pixel that inverts the screen (AND and XOR both
    /// set) shows inverted where the window system can; X11 shows it transparent.
    [[nodiscard]] static QCursor fromMasks(const CursorMasks& masks);

  private:
    QCursor m_cursor;
    std::vector<CursorMasks> m_scales;
    /// The cursors made so far, by scale in hundredths.
    mutable std::map<long, QCursor> m_made;
};
