#pragma once

#include "platform/WindowHost.h"
#include "view/Key.h"
#include "view/Point.h"
#include "view/Zoom.h"

#include <optional>
#include <string_view>

class Cursor;
class CursorHost;

/// Where the pointer is during a drag: the score point under it, with the scroll position and
/// the zoom that a tool needs to draw in the window's own pixels (the block tool's rectangle).
struct ToolEvent {
    Point score;
    ScrollUnits scroll;
    Zoom zoom;
};

/// Whether a press of the left button started a drag, which then gets the moves, the scrolls
/// and the release until the button comes up.
enum class Press { Done, Dragging };

/// One tool of the edit window: what the mouse and the keys do while it is in force, the
/// cursor it shows and the names of the steps it leaves in the history. The edit window maps
/// every mouse position to the score point it shows before a tool sees it, and wraps each
/// handler that may change the melody in one step of the history. The handlers do nothing
/// unless a tool gives them something to do.
class Tool {
  public:
    Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;
    virtual ~Tool() = default;

    /// The cursor over the edit window, owned by the host or a palette; null shows none.
    [[nodiscard]] virtual const Cursor* cursor(CursorHost& cursors) const = 0;
    /// What undo and redo call a press of the left button with the tool.
    [[nodiscard]] virtual std::string_view stepName() const = 0;
    /// A press of the left button at the score point `at`.
    [[nodiscard]] virtual Press leftButtonDown(Point /*at*/) { return Press::Done; }

    /// The pointer moved while the tool's drag is under way.
    virtual void dragMoved(const ToolEvent& /*event*/) {}
    /// The window scrolled while the tool's drag is under way.
    virtual void dragScrolled(ScrollUnits /*scroll*/, Zoom /*zoom*/) {}
    /// The button came up: takes away what the drag showed, while the mouse is still captured.
    virtual void dragEnding(const ToolEvent& /*event*/) {}
    /// What undo and redo call the end of the tool's drag.
    [[nodiscard]] virtual std::string_view dragStepName() const { return stepName(); }
    /// Carries out the drag that ended at `at`, once the mouse is free again.
    virtual void applyDrag(Point /*at*/) {}

    /// What undo and redo call a double click with the tool; none when the tool does not
    /// answer a double click.
    [[nodiscard]] virtual std::optional<std::string_view> doubleClickStepName() const {
        return std::nullopt;
    }
    /// A double click at `at`, after the press and release of the same click have acted.
    virtual void doubleClick(Point /*at*/) {}

    /// A key pressed over the edit window that no editing mode took.
    [[nodiscard]] virtual KeyResult keyDown(const Key& /*key*/) { return KeyResult::Ignored; }
    /// What undo and redo call a key's change with the tool.
    [[nodiscard]] virtual std::string_view keyStepName() const { return stepName(); }
};
