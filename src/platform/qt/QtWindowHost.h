#pragma once

#include "platform/WindowHost.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <map>
#include <vector>

class QAbstractScrollArea;
class QAction;
class QWidget;

/// The editor's windows as Qt widgets, registered by the application when it builds them.
///
/// A registered QAbstractScrollArea (the edit window) is painted, captured and measured
/// through its viewport, and scrolls by its scroll bars, which count scroll units.
///
/// Rectangles drawn by exclusive or outside painting cannot go straight onto a widget, as
/// Qt paints only in paint events; they are kept per window as an overlay, which is
/// applied after the window's own paint event by inverting each rectangle's inside
/// (inverting commutes, so the order of the rectangles does not matter). Drawing the same
/// rectangle again takes it out of the overlay, and the window repaints at once.
///
/// Invalidating always erases: every paint of the editor draws its whole window, and
/// painting over the old picture would invert the block selection back.
class QtWindowHost final : public QObject, public WindowHost {
  public:
    void registerWindow(Window window, QWidget* widget);
    void registerMenuItem(int command, QAction* action);
    /// The window's widget, or for Window::CurrentDialog the active modal dialog or else
    /// the active window; null when there is none.
    [[nodiscard]] QWidget* widget(Window window) const;

    void invalidate(Window window, Erase erase) override;
    [[nodiscard]] Size clientSize(Window window) const override;
    void move(Window window, std::int16_t x, std::int16_t y, std::int16_t width,
              std::int16_t height) override;
    void setTitle(Window window, std::string_view title) override;
    void setEnabled(Window window, Enabled enabled) override;
    void setCapture(Window window) override;
    void releaseCapture() override;
    [[nodiscard]] std::optional<Window> captureWindow() const override { return m_capture; }
    void xorRectangle(Window window, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                      std::int16_t y2) override;
    void dropXorRectangles(Window window) override;
    void setMenuItem(int command, MenuItemState state) override;
    void setMenuItemText(int command, std::string_view text) override;
    void setScrollRange(Window window, ScrollUnits range) override;
    [[nodiscard]] ScrollUnits scrollRange(Window window) const override;
    [[nodiscard]] ScrollUnits scrollPosition(Window window) const override;
    void setScrollPosition(Window window, ScrollUnits position) override;

    /// The widget that shows the window's client area: a scroll area's viewport.
    [[nodiscard]] QWidget* clientWidget(Window window) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    [[nodiscard]] QAbstractScrollArea* scrollArea(Window window) const;

    std::array<QPointer<QWidget>, 4> m_widgets;
    std::map<const QObject*, std::vector<QRect>> m_overlays;
    /// Set while a window with an overlay paints itself, so that its paint passes this filter.
    bool m_paintingUnderOverlay = false;
    std::map<int, QPointer<QAction>> m_menuItems;
    std::optional<Window> m_capture;
};
