#pragma once

#include "platform/CursorHost.h"

/// Shows the hourglass for as long as it lives, then the cursor shown before it, however the
/// command that made it ends.
class WaitCursor {
  public:
    explicit WaitCursor(CursorHost& cursors)
        : m_cursors(cursors),
          m_previous(cursors.setCursor(&cursors.systemCursor(SystemCursor::Hourglass))) {}
    ~WaitCursor() { m_cursors.setCursor(m_previous); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    CursorHost& m_cursors;
    const Cursor* m_previous;
};
