#pragma once

#include "model/Object.h"

#include <cstdint>
#include <string_view>

class ByteBuffer;
class FieldSink;
class MarkSink;
class Surface;
struct StaffPlace;

/// The placement flags of the kinds.
struct PlacementFlags {
    /// Notes, rests, texts: any number at one x, drawn on the staff.
    static constexpr std::int16_t Free = 0;
    /// Time signatures and plain and double bars: alone at their x.
    static constexpr std::int16_t Exclusive = 1;
    /// The clef and the start and end bars, which also stand at fixed places.
    static constexpr std::int16_t ExclusiveFixed = 0x81;
    /// Dynamics and hairpins: alone at their x, drawn below the staff.
    static constexpr std::int16_t ExclusiveBelow = 5;
};

/// Everything that stands on a staff. Lists, the editor and the MIDI export hold symbols
/// through this class and reach their behaviour only through its virtual operations.
class MusicObject : public Object {
  public:
    /// Placement flags with bit 0 or bit 7 set: no other symbol may stand at this one's x.
    static constexpr std::uint16_t ExclusiveMask = 0x81;
    /// The remaining bits give the staff class: 0 drawn on the staff, 4 below it.
    static constexpr std::uint16_t StaffClassMask = 0xFF7E;
    static constexpr std::int16_t StaffClassBelow = 4;

    /// Fixed by the kind (and a bar's kind) when the symbol is made; never stored in files.
    [[nodiscard]] std::int16_t placementFlags() const { return m_placementFlags; }
    [[nodiscard]] bool isExclusive() const {
        return (static_cast<std::uint16_t>(m_placementFlags) & ExclusiveMask) != 0;
    }
    [[nodiscard]] std::int16_t staffClass() const {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(m_placementFlags) &
                                         StaffClassMask);
    }

    /// The symbol's marks for a staff placed at `place`, in drawing order: where its pictures,
    /// lines and texts go is the kind's own affair, where its staff stands the layout's.
    virtual void emitMarks(MarkSink& sink, const StaffPlace& place) const = 0;
    /// Draws the symbol's marks on the surface at once, for a staff whose left end is at
    /// staffLeft and top line at staffTop. staffSpacing reaches the next staff of the part;
    /// groupPosition is 0 in a one-staff system, else 1, 2 or 3 for the first, a middle or the
    /// last staff of the system.
    void draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
              std::int16_t staffSpacing, std::int16_t groupPosition) const;

    /// Appends the symbol's record for the clipboard: the very bytes `printOn` writes to a file.
    void writeToBuffer(ByteBuffer& out) const { printOn(out); }

    /// The kind's own class name (`Note`, `Clef`, ...), where `nameOf` only tells point from
    /// continuous.
    [[nodiscard]] virtual std::string_view kindName() const = 0;
    /// Hands the kind's fields to `sink` in record order.
    virtual void listFields(FieldSink& sink) const = 0;

  protected:
    /// The standard picture cell; a point symbol's cell is centred on its x.
    static constexpr int CellWidth = 32;
    static constexpr int CellHeight = 20;

    explicit MusicObject(std::int16_t placementFlags) : m_placementFlags(placementFlags) {}

    /// Combines the top-left width x height area of the named picture with what is there at
    /// (x, y) by AND; a name the artwork does not have draws nothing.
    static void drawPicture(MarkSink& sink, std::string_view name, int x, int y,
                            int width = CellWidth, int height = CellHeight);
    /// A line with the current pen, without its end point.
    static void drawLine(MarkSink& sink, int x1, int y1, int x2, int y2);
    /// Outlined with the pen and filled with the current brush, without its right and bottom
    /// edges.
    static void drawRectangle(MarkSink& sink, int x1, int y1, int x2, int y2);

  private:
    std::int16_t m_placementFlags;
};
