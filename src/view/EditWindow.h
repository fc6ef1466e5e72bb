#pragma once

#include "platform/WindowHost.h"
#include "view/BlockTools.h"
#include "view/EditPainter.h"
#include "view/Key.h"
#include "view/NoteInput.h"
#include "view/Point.h"
#include "view/StaffEditor.h"
#include "view/ToolSet.h"
#include "view/Zoom.h"

#include <cstdint>
#include <memory>
#include <optional>

class BlockSelection;
class Document;
class EditHistory;
class Host;
class Melody;
class StatusBar;
class Surface;
class EditingState;
class Tool;

/// The logic of the scrolling window in which the melody is drawn and edited: its painting,
/// its cursor, the six mouse messages with the drag they may start, and the core of the Edit
/// menu with the history of changes. The window forwards to it, giving mouse positions in
/// client pixels and its scroll position in units; editing happens only in single-part
/// display. Each mouse action and each Edit command that changes the melody is one step.
/// What the mouse does is the current tool's; a key goes to the editing mode first, if one is
/// on, and then to the tool.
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
    /// a tool with a step for it answers (the eraser, by erasing the system).
    void WMLButtonDblClk(Point client, ScrollUnits scroll);
    /// A key pressed while the window has the keyboard. Ignored when neither the editing mode
    /// nor the tool uses it, and then the window handles it as its own (the arrows scroll).
    [[nodiscard]] KeyResult WMKeyDown(const Key& key);

    /// Note input from the keyboard, which also keeps the selected note or rest.
    [[nodiscard]] NoteInput& noteInput() { return m_noteInput; }
    [[nodiscard]] const NoteInput& noteInput() const { return m_noteInput; }
    /// Edit > Note Input, and N: turns note input on, from the first system shown, or off.
    void CmNoteInput();

    /// Puts `tool` in the place of the tool that `choice` chooses (see ToolSet::replace).
    void replaceTool(EditingTool choice, std::unique_ptr<Tool> tool);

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
    /// True, after saying why when it is the score display, when the mouse may not edit.
    [[nodiscard]] bool editingRefused();
    [[nodiscard]] Tool& currentTool();
    void runBlockCommand(const SymbolTool& tool);
    /// Scrolls so that the marker's line shows whole, where the window allows.
    void scrollToMarker(const MarkerLine& line);
    /// The selected note or rest, while the mode is on or no tool is chosen.
    [[nodiscard]] std::optional<SymbolAt> shownSelection() const;
    /// The caret's line over its staff, in score pixels.
    [[nodiscard]] std::optional<MarkerLine> caretLine() const;
    /// After a key: the caret in view and the status bar up to date.
    void showKeyResult();

    Melody& m_melody;
    EditingState& m_state;
    BlockSelection& m_selection;
    StatusBar& m_statusBar;
    Host& m_host;
    EditPainter m_painter;
    StaffHitTest m_hits;
    StaffEditor m_editor;
    BlockTools m_blockTools;
    EditHistory& m_history;

    ToolSet m_tools;
    NoteInput m_noteInput;
    /// The tool whose drag is under way, which gets the moves and the release even when
    /// another tool is chosen meanwhile; null while there is none.
    Tool* m_dragTool = nullptr;
    Zoom m_zoom;
    /// The client point a zoom keeps in place, when it is not the window's middle.
    std::optional<Point> m_zoomAnchor;
};
