#pragma once

#include "platform/WindowHost.h"
#include "view/BlockTools.h"
#include "view/EditPainter.h"
#include "view/Point.h"
#include "view/StaffEditor.h"
#include "view/TextTool.h"
#include "view/Zoom.h"

#include <cstdint>
#include <optional>

class BlockSelection;
class Document;
class EditHistory;
class Host;
class Melody;
class StatusBar;
class Surface;
class SymbolTool;
class EditingState;

/// The logic of the scrolling window in which the melody is drawn and edited: its painting,
/// its cursor, the six mouse messages with the drag they may start, and the core of the Edit
/// menu with the history of changes. The window forwards to it, giving mouse positions in
/// client pixels and its scroll position in units; editing happens only in single-part
/// display. Each mouse action and each Edit command that changes the melody is one step.
///
/// The zoom magnifies the whole window; every mouse position is mapped back to the score
/// pixel it shows, so the tools act on the same score points at every zoom.
class EditWindow {
  public:
    /// Edits the document's melody, recording each step in its history.
    EditWindow(Document& document, EditingState& state, BlockSelection& selection,
               StatusBar& statusBar, Host& host);

    /// Paints the window scrolled to `scroll` (the surface is shifted here) and, after the
    /// single-part paint, hands the visible systems to the status bar and invalidates it.
    void Paint(Surface& surface, ScrollUnits scroll);
    /// Fits the scroll range to the staff width and the displayed part's last staff.
    void UpdateScrollRange();

    /// Sets the cursor the current tool shows over the client area, at the zoom's size; call
    /// it whenever the pointer comes over the client area and whenever the tool or the
    /// palette changes.
    void WMSetCursor();
    void WMLButtonDown(Point client, ScrollUnits scroll);
    /// Only the block tool's drag answers, by moving its rubber band.
    void WMMouseMove(Point client, ScrollUnits scroll);
    /// Ends the drag under way, if any, and then applies it: the mouse is free again before
    /// anything the drag does shows a message.
    void WMLButtonUp(Point client, ScrollUnits scroll);
    /// The window has scrolled to `scroll`: a rubber band being shown is drawn again where
    /// its corners now lie in the window.
    void Scrolled(ScrollUnits scroll);
    /// Erases, whatever the tool.
    void WMRButtonDown(Point client, ScrollUnits scroll);
    /// Arrives after the press and release of the same click, which have already acted; only
    /// the eraser answers, by erasing the system.
    void WMLButtonDblClk(Point client, ScrollUnits scroll);

    /// The Edit menu. Cut, Copy and Delete act only on a selection that is not empty; Cut,
    /// Copy and Paste then switch to the paste tool.
    void CmCut();
    void CmCopy();
    void CmPaste();
    void CmDelete();

    [[nodiscard]] Zoom zoom() const { return m_zoom; }
    /// Shows the score at `zoom`, scrolled so that the score point at the middle of the
    /// window (or under the anchor, while a ZoomAnchor lives) stays there as nearly as whole
    /// scroll units allow; repaints the window, the status bar and the cursor. Across and
    /// down alike, a score that fits in the window shows from its left or top edge, and a
    /// larger one never leaves blank space past its end when it need not.
    void setZoom(Zoom zoom);

    /// While it lives, the zoom keeps the score point under the client point `anchor` in
    /// place instead of the middle: the mouse wheel zooms about the pointer through the same
    /// commands as the keys.
    class ZoomAnchor {
      public:
        ZoomAnchor(EditWindow& window, Point anchor);
        ZoomAnchor(const ZoomAnchor&) = delete;
        ZoomAnchor& operator=(const ZoomAnchor&) = delete;
        ~ZoomAnchor();

      private:
        EditWindow& m_window;
    };

    /// A melody has been made or opened: the window shows it from its top-left corner.
    void showFromStart();

    /// Moves the playback marker to `marker`, or takes it away, and repaints the window when
    /// it moved. When its line lies outside the window, the window scrolls to show it: the
    /// system's top at the window's top, the line near the left edge.
    void showPlaybackMarker(std::optional<PlaybackMarker> marker);
    [[nodiscard]] std::optional<PlaybackMarker> playbackMarker() const {
        return m_painter.marker();
    }
    /// The first system of the displayed part that the window shows as it is scrolled now,
    /// 1-based; 0 when it shows none or the score is shown.
    [[nodiscard]] std::int16_t firstVisibleSystem() const;

  private:
    enum class DragMode { Span, Hand };

    /// True, after saying why when it is the score display, when the mouse may not edit.
    [[nodiscard]] bool editingRefused();
    void pressLeftButton(Point p);
    void applyDrag(Point p);
    /// Places a point tool's symbol at once, or starts the drag of a continuous one.
    void applyTool(const SymbolTool& tool, Point p);
    void startDrag(DragMode mode, Point p);
    void runBlockCommand(const SymbolTool& tool);
    void DrawRubberBand(ScrollUnits scroll);
    /// Scrolls so that the marker's line shows whole, where the window allows.
    void scrollToMarker(const MarkerLine& line);

    Melody& m_melody;
    EditingState& m_state;
    BlockSelection& m_selection;
    StatusBar& m_statusBar;
    Host& m_host;
    EditPainter m_painter;
    StaffEditor m_editor;
    TextTool m_textTool;
    BlockTools m_blockTools;
    EditHistory& m_history;

    DragMode m_dragMode = DragMode::Span;
    std::int16_t m_anchorX = 0;
    std::int16_t m_anchorY = 0;
    /// The drag's current end; -1, -1 while no drag is under way.
    std::int16_t m_dragX = -1;
    std::int16_t m_dragY = -1;
    /// The block tool's rectangle is being shown.
    bool m_rubberBand = false;
    const SymbolTool* m_dragTool = nullptr;
    Zoom m_zoom;
    /// The client point a zoom keeps in place, when it is not the window's middle.
    std::optional<Point> m_zoomAnchor;
};
