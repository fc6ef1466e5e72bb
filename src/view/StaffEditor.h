#pragma once

#include "platform/MessageHost.h"
#include "platform/WindowHost.h"
#include "symbols/SymbolTool.h"

#include <cstdint>

class BlockSelection;
class Host;
class Melody;
class Part;
class PointObject;
class Staff;
struct NewSymbol;

/// The editing operations the mouse tools carry out on the displayed part, in score
/// coordinates. Each sets `modified` when it changes the melody or reaches a symbol tool and
/// invalidates the edit window itself: with erasing when something went away or only an
/// action ran, without when a symbol was added.
class StaffEditor {
  public:
    StaffEditor(Melody& melody, BlockSelection& selection, Host& host)
        : m_melody(melody), m_selection(selection), m_host(host) {}

    /// The staff whose band holds y, the first in list order; else the nearest staff (the
    /// earliest of equally near ones) when it lies less than (pixelsPerStaff - 25) div 2
    /// above or below its band; else -1. The bands are where the layout places the displayed
    /// part's staves.
    [[nodiscard]] std::int16_t FindStaff(std::int16_t y) const;
    /// The centre of the grid column holding x, relative to the staff's left end.
    [[nodiscard]] std::int16_t SnapX(std::int16_t x, const Staff& staff) const;

    /// Places the tool's symbol at the grid column under (x, y), dotted as the Notes palette
    /// says. A symbol at the x of an exclusive one already on the staff is refused with a
    /// message.
    void PlacePointSymbol(const SymbolTool& tool, std::int16_t x, std::int16_t y, Dotted dotted);
    /// Applies a dragged tool from the column of x1 to the column of x2 on the staff under
    /// y. Nothing happens when the columns run backwards, that is when the drag covered no
    /// column centre.
    void PlaceSpanningSymbol(const SymbolTool& tool, std::int16_t x1, std::int16_t x2,
                             std::int16_t y);
    /// Erases the symbols of the column under (x, y): those on the staff always, those drawn
    /// below it (dynamics and hairpins) only when y lies below the staff's bottom line.
    void EraseAt(std::int16_t x, std::int16_t y);
    /// Adds a system of empty staves before the first system at or below y.
    void InsertSystem(std::int16_t y);
    /// Adds one staff before the first system at or below y, moving the rest down.
    void InsertStaff(std::int16_t y);
    /// Erases the system under y, asking first when it holds any symbol; the systems below
    /// move up into its place.
    void EraseSystem(std::int16_t y);
    /// Moves the column under (x1, y1), on every staff of its system, to the column under
    /// (x2, y2) by way of the clipboard, which keeps it.
    void MoveColumn(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
    /// Gives the key signature (0 none, 1 to 7 sharps, 11 to 17 flats) to the clef that is
    /// the first symbol of the staff under y; anything else stays as it was.
    void ApplyKeySignature(std::int16_t y, std::int16_t keySignature);

    /// Fits the edit window's scroll range to the staff width and the displayed part's last
    /// staff, or in score display the last staff of the stacked score; leaves it when no
    /// melody is open or the displayed part has no staff.
    void UpdateScrollRange();

  private:
    [[nodiscard]] Part& displayedPart() const;
    /// The first point symbol of the staff under y when it is a clef.
    [[nodiscard]] PointObject* leadingClef(std::int16_t y) const;
    /// The staff under (x, y) when x also lies on it, else -1.
    [[nodiscard]] std::int16_t staffAt(std::int16_t x, std::int16_t y) const;
    /// Inserts the new symbol after those at its place, unless an exclusive one stands there:
    /// then it shows `refusal` and drops the symbol.
    void insertSymbol(Staff& staff, NewSymbol symbol, const Message& refusal);
    [[nodiscard]] std::int16_t snapColumn(std::int16_t x, std::int16_t left) const;
    void changed();
    void repaint(Erase erase);

    Melody& m_melody;
    BlockSelection& m_selection;
    Host& m_host;
};
