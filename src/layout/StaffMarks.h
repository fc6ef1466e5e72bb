#pragma once

#include "layout/PlacedStaff.h"

class MarkSink;
class Staff;
struct StaffWalk;

/// The marks of one placed staff: its five lines and its symbols, each symbol's marks tagged
/// with the symbol. This is where what the symbols of a staff draw together is decided, the
/// symbols themselves knowing only their own marks.
class StaffMarks {
  public:
    /// The lines are 6 apart, the first at the staff's top.
    static constexpr int LineSpacing = 6;
    static constexpr int LineCount = 5;

    /// With the staff's walk, the notes that share a stem or a beam are drawn together (see
    /// `StaffEngraving`); without it each symbol draws itself alone.
    StaffMarks(const Staff& staff, const PlacedStaff& placed, const StaffWalk* walk = nullptr)
        : m_staff(staff), m_placed(placed), m_walk(walk) {}

    /// The five staff lines, belonging to no symbol.
    void emitLines(MarkSink& sink) const;
    /// The point symbols in list order, each followed by the stems and beams that it
    /// completes, then the continuous ones; the owner is left at no symbol after them.
    void emitSymbols(MarkSink& sink) const;

    /// The upright lines at `left` and `right` that close a system, from `top` down to, not
    /// including, `bottom`; they belong to no symbol.
    static void emitClosingLines(MarkSink& sink, int left, int right, int top, int bottom);

  private:
    const Staff& m_staff;
    const PlacedStaff& m_placed;
    const StaffWalk* m_walk;
};
