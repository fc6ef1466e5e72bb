#pragma once

#include "platform/Enabled.h"
#include "platform/Size.h"
#include "platform/Window.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Whether an invalidated window is cleared to its background before it is painted.
enum class Erase { No, Yes };
/// Hidden: the item is not in its menu at all, as a slot of the recent files that is empty.
enum class MenuItemState { Enabled, Grayed, Hidden };

/// The edit window's scroll position or range, in scroll units (80 pixels horizontally,
/// 20 vertically).
struct ScrollUnits {
    std::int16_t horizontal = 0;
    std::int16_t vertical = 0;

    friend bool operator==(const ScrollUnits&, const ScrollUnits&) = default;
};

/// The editor's fixed set of windows, their menu and the mouse capture.
class WindowHost {
  public:
    virtual ~WindowHost() = default;

    /// Schedules a repaint of the whole client area.
    virtual void invalidate(Window window, Erase erase) = 0;
    /// The client area's size; its top-left corner is (0, 0).
    [[nodiscard]] virtual Size clientSize(Window window) const = 0;
    /// Places a child window inside the main window's client area, and repaints it.
    virtual void move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
                      std::int16_t height) = 0;
    /// The title is UTF-8, as the names of the files it shows are.
    virtual void setTitle(Window window, std::string_view title) = 0;
    /// A disabled window takes no mouse or keyboard input.
    virtual void setEnabled(Window window, Enabled enabled) = 0;

    /// Sends every mouse message to the window until releaseCapture.
    virtual void setCapture(Window window) = 0;
    virtual void releaseCapture() = 0;
    /// The window holding the mouse capture, or none.
    [[nodiscard]] virtual std::optional<Window> captureWindow() const = 0;

    /// Combines the rectangle from (x1, y1) to (x2, y2), right and bottom edges excluded,
    /// with what the window shows by exclusive or, at once and outside painting: its
    /// one-pixel outline leaves the window as it was and its inside is inverted. Drawing
    /// the same rectangle again restores the window. Client coordinates.
    virtual void xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                              std::int16_t y2) = 0;
    /// Takes every rectangle that xorRectangle left on the window off it at once, also those
    /// that a scroll has moved away from where they were drawn.
    virtual void dropXorRectangles(Window window) = 0;

    /// Enables, grays or hides the main menu's item with that command number.
    virtual void setMenuItem(int command, MenuItemState state) = 0;
    /// Gives the item a new text, in the menu table's form ("&Undo Erase\tCtrl+Z"), UTF-8, as
    /// the names of files in it are.
    virtual void setMenuItemText(int command, std::string_view text) = 0;

    /// The scroll range of a scrolling window (the edit window); positions run from 0 to
    /// the range. A position beyond a new range moves back to it.
    virtual void setScrollRange(Window window, ScrollUnits range) = 0;
    [[nodiscard]] virtual ScrollUnits scrollRange(Window window) const = 0;
    [[nodiscard]] virtual ScrollUnits scrollPosition(Window window) const = 0;
    /// Scrolls the window as its scroll bars would; the position stops at 0 and at the range.
    virtual void setScrollPosition(Window window, ScrollUnits position) = 0;
};
