#pragma once

#include "view/SpanDrag.h"
#include "view/Tool.h"

#include <cstdint>

class BlockTools;
class Melody;
class StaffEditor;
class StaffHitTest;
class WindowHost;

/// A drag selects the columns it covers in the system under the press, showing its rectangle
/// on the window while the button is down.
class BlockTool final : public Tool {
  public:
    BlockTool(StaffEditor& editor, const StaffHitTest& hits, const Melody& melody,
              const BlockTools& blocks, WindowHost& windows)
        : m_editor(editor), m_span(editor, hits, melody), m_melody(melody), m_blocks(blocks),
          m_windows(windows) {}

    [[nodiscard]] const Cursor* cursor(CursorHost& cursors) const override;
    [[nodiscard]] std::string_view stepName() const override { return "Select"; }
    [[nodiscard]] Press leftButtonDown(Point at) override;
    /// The rectangle follows only while its previous end lies above the press by less than
    /// the staff width times the multiplicity; below that it stays where it was until the
    /// release, which selects by x alone.
    void dragMoved(const ToolEvent& event) override;
    /// The rectangle is drawn again where its corners now lie in the window.
    void dragScrolled(ScrollUnits scroll, Zoom zoom) override;
    void dragEnding(const ToolEvent& event) override;
    [[nodiscard]] std::string_view dragStepName() const override { return "Place Symbol"; }
    void applyDrag(Point at) override;
    /// With a block selected, Up and Down move its notes a step, with Ctrl an octave.
    [[nodiscard]] KeyResult keyDown(const Key& key) override;
    [[nodiscard]] std::string_view keyStepName() const override { return "Move Notes"; }

  private:
    void drawRectangle(ScrollUnits scroll, Zoom zoom);

    StaffEditor& m_editor;
    SpanDrag m_span;
    const Melody& m_melody;
    const BlockTools& m_blocks;
    WindowHost& m_windows;
    /// The rectangle is being shown.
    bool m_shown = false;
    /// The rectangle's current end; -1, -1 while no drag is under way.
    std::int16_t m_endX = -1;
    std::int16_t m_endY = -1;
};
