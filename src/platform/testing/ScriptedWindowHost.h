#pragma once

#include "platform/WindowHost.h"

#include <array>
#include <map>
#include <string>

class CallLog;

/// The editor's windows kept in memory: their sizes, titles, enabled states, menu items,
/// the mouse capture and the edit window's scrolling.
///
/// Only the edit window scrolls, as in the editor, where it alone is a scroll area: the
/// range and position of the others stay 0.
class ScriptedWindowHost final : public WindowHost {
  public:
    explicit ScriptedWindowHost(CallLog& log) : m_log(log) {}

    void setClientSize(Window window, Size size) { state(window).clientSize = size; }
    /// The menu item's last state, or none when it was never set.
    [[nodiscard]] std::optional<MenuItemState> menuItem(int command) const;
    /// The menu item's last text, or none when it was never set.
    [[nodiscard]] std::optional<std::string> menuItemText(int command) const;
    [[nodiscard]] std::string title(Window window) const { return state(window).title; }
    [[nodiscard]] bool isEnabled(Window window) const { return state(window).enabled; }

    /// "invalidate Edit erase" or "invalidate Edit keep".
    void invalidate(Window window, Erase erase) override;
    /// 0 x 0 unless set.
    [[nodiscard]] Size clientSize(Window window) const override { return state(window).clientSize; }
    /// "move Edit 4 40 632 436".
    void move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
              std::int16_t height) override;
    /// "setTitle Main \"SORVEN tune\"".
    void setTitle(Window window, std::string_view title) override;
    /// "setEnabled Main no".
    void setEnabled(Window window, Enabled enabled) override;
    /// "setCapture Edit".
    void setCapture(Window window) override;
    /// "releaseCapture".
    void releaseCapture() override;
    [[nodiscard]] std::optional<Window> captureWindow() const override { return m_capture; }
    /// "xorRectangle Edit 10 20 60 45".
    void xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2) override;
    /// "dropXorRectangles Edit".
    void dropXorRectangles(Window window) override;
    /// "setMenuItem 3 grayed" or "setMenuItem 3 enabled".
    void setMenuItem(int command, MenuItemState state) override;
    /// "setMenuItemText 105 \"&Undo Erase\tCtrl+Z\"".
    void setMenuItemText(int command, std::string_view text) override;
    /// "setScrollRange Edit 11 32"; a negative range is 0.
    void setScrollRange(Window window, ScrollUnits range) override;
    [[nodiscard]] ScrollUnits scrollRange(Window window) const override;
    [[nodiscard]] ScrollUnits scrollPosition(Window window) const override;
    /// Also the user scrolling the window; not logged.
    void setScrollPosition(Window window, ScrollUnits position) override;

  private:
    struct WindowState {
        Size clientSize;
        std::string title;
        bool enabled = true;
    };

    [[nodiscard]] WindowState& state(Window window) { return m_windows[std::size_t(window)]; }
    [[nodiscard]] const WindowState& state(Window window) const {
        return m_windows[std::size_t(window)];
    }

    CallLog& m_log;
    std::array<WindowState, 5> m_windows;
    std::map<int, MenuItemState> m_menuItems;
    std::map<int, std::string> m_menuItemTexts;
    std::optional<Window> m_capture;
    ScrollUnits m_scrollRange;
    ScrollUnits m_scrollPosition;
};
