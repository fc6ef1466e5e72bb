#pragma once

#include "platform/MessageHost.h"
#include "platform/WindowHost.h"
#include "symbols/SymbolTool.h"
#include "view/StaffHitTest.h"

#include <cstdint>

class BlockSelection;
class Host;
class Melody;
class Part;
class PointObject;
class Staff;
struct NewSymbol;

/// The editing operations the tools carry out on the displayed part, at places on its staves
/// that a StaffHitTest has found (or the keyboard will give). Each sets `modified` when it changes
/// the melody or reaches a symbol tool and invalidates the edit window itself: with erasing when
/// something went away or only an action ran, without when a symbol was added.
class StaffEditor {
  public:
    StaffEditor(Melody& melody, BlockSelection& selection, Host& host)
        : m_melody(melody), m_selection(selection), m_host(host) {}

    /// Places the tool's symbol at the point's column, dotted as the Notes palette says. A
    /// symbol at the x of an exclusive one already on the staff is refused with a message.
    void PlacePointSymbol(const SymbolTool& tool, StaffPoint at, Dotted dotted);
    /// Applies a dragged tool to the span's columns. Nothing happens when they run backwards,
    /// that is when the drag covered no column centre.
    void PlaceSpanningSymbol(const SymbolTool& tool, StaffSpan span);
    /// Erases the symbols less than half a column from the point's x: those on the staff
    /// always, those drawn below it (dynamics and hairpins) only when the point lies below
    /// the staff's bottom line.
    void EraseAt(StaffPoint at);
    /// Adds a system of empty staves before the first system at or below y.
    void InsertSystem(std::int16_t y);
    /// Adds one staff before the first system at or below y, moving the rest down.
    void InsertStaff(std::int16_t y);
    /// Erases the system of staff `staff`, asking first when it holds any symbol; the systems
    /// below move up into its place.
    void EraseSystem(std::int16_t staff);
    /// Moves the column `fromColumn`, on every staff of the system of `fromStaff`, to the
    /// column `toColumn` of the system of `toStaff` by way of the clipboard, which keeps it.
    void MoveColumn(std::int16_t fromStaff, std::int16_t fromColumn, std::int16_t toStaff,
                    std::int16_t toColumn);
    /// Gives the key signature (0 none, 1 to 7 sharps, 11 to 17 flats) to the clef that is
    /// the first symbol of staff `staff`; anything else, and a staff of -1, stays as it was,
    /// and the window repaints either way.
    void ApplyKeySignature(std::int16_t staff, std::int16_t keySignature);

    /// Moves every note of the block selection `steps` diatonic steps up (down when negative),
    /// keeping each note's sign; nothing without a block.
    void MoveBlockNotes(int steps);
    /// Whether a block is selected.
    [[nodiscard]] bool hasBlock() const;

    /// Fits the edit window's scroll range to the staff width and the displayed part's last
    /// staff, or in score display the last staff of the stacked score; leaves it when no
    /// melody is open or the displayed part has no staff.
    void UpdateScrollRange();

  private:
    [[nodiscard]] Part& displayedPart() const;
    /// The first point symbol of staff `staff` when it is a clef.
    [[nodiscard]] PointObject* leadingClef(std::int16_t staff) const;
    /// Inserts the new symbol after those at its place, unless an exclusive one stands there:
    /// then it shows `refusal` and drops the symbol.
    void insertSymbol(Staff& staff, NewSymbol symbol, const Message& refusal);
    void changed();
    void repaint(Erase erase);

    Melody& m_melody;
    BlockSelection& m_selection;
    Host& m_host;
};
