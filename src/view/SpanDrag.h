#pragma once

#include "view/Point.h"

class Melody;
class StaffEditor;
class StaffHitTest;
class SymbolTool;

/// The drag of a continuous symbol tool (a hairpin, the block selection): at the release the
/// tool gets the columns whose centres lie between the press and the release, on the staff
/// under the press.
class SpanDrag {
  public:
    SpanDrag(StaffEditor& editor, const StaffHitTest& hits, const Melody& melody)
        : m_editor(editor), m_hits(hits), m_melody(melody) {}

    void start(const SymbolTool& tool, Point anchor) {
        m_tool = &tool;
        m_anchor = anchor;
    }
    [[nodiscard]] Point anchor() const { return m_anchor; }
    /// A release at the press's own x covers no column, and nothing happens.
    void apply(Point end) const;

  private:
    StaffEditor& m_editor;
    const StaffHitTest& m_hits;
    const Melody& m_melody;
    const SymbolTool* m_tool = nullptr;
    Point m_anchor;
};
