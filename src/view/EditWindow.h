#pragma once

#include "platform/WindowHost.h"
#include "view/BlockTools.h"
#include "view/EditPainter.h"
#include "view/Point.h"
#include "view/StaffEditor.h"
#include "view/TextTool.h"

#include <cstdint>

class BlockSelection;
class Host;
class Melody;
class StatusBar;
class Surface;
class SymbolTool;
class EditingState;

/// The logic of the scrolling window in which the melody is drawn and edited: its painting,
/// its cursor, the six mouse messages with the drag they may start, and the core of the Edit
/// menu. The window forwards to it, giving mouse positions in client pixels and its scroll
/// position in units; editing happens only in single-part display.
class EditWindow {
  public:
    EditWindow(Melody& melody, EditingState& state, BlockSelection& selection, StatusBar& statusBar,
               Host& host);

    /// Paints the window scrolled to `scroll` (the surface is shifted here) and, after the
    /// single-part paint, hands the visible systems to the status bar and invalidates it.
    void Paint(Surface& surface, ScrollUnits scroll);
    /// Fits the scroll range to the staff width and the displayed part's last staff.
    void UpdateScrollRange();

    /// Sets the cursor the current tool shows over the client area; call it whenever the
    /// pointer comes over the client area and whenever the tool or the palette changes.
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

  private:
    enum class DragMode { Span, Hand };

    /// True, after saying why when it is the score display, when the mouse may not edit.
    [[nodiscard]] bool editingRefused();
    /// Places a point tool's symbol at once, or starts the drag of a continuous one.
    void applyTool(const SymbolTool& tool, Point p);
    void startDrag(DragMode mode, Point p);
    void runBlockCommand(const SymbolTool& tool);
    void DrawRubberBand(ScrollUnits scroll);

    Melody& m_melody;
    EditingState& m_state;
    BlockSelection& m_selection;
    StatusBar& m_statusBar;
    Host& m_host;
    EditPainter m_painter;
    StaffEditor m_editor;
    TextTool m_textTool;
    BlockTools m_blockTools;

    DragMode m_dragMode = DragMode::Span;
    std::int16_t m_anchorX = 0;
    std::int16_t m_anchorY = 0;
    /// The drag's current end; -1, -1 while no drag is under way.
    std::int16_t m_dragX = -1;
    std::int16_t m_dragY = -1;
    /// The block tool's rectangle is being shown.
    bool m_rubberBand = false;
    const SymbolTool* m_dragTool = nullptr;
};
