/*
 * Places, saves and draws clefs, time signatures and bar lines. Saving writes a record tag and
 * then the symbol's 16-bit fields, in an order that is part of the file format. Drawing turns the
 * symbol's kind into pictures or lines, offset from the staff place passed in, and a kind without
 * a case gets no glyph or line. The clef and the start and end bars ignore setX, so they keep the
 * x they were built with.
 */
#include "symbols/ClefsBeatsBars.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"
#include "symbols/MarkSink.h"

#include <array>
#include <cassert>
#include <string>

void Clef::setX(std::int16_t) {}

// The division rounds down to whole columns and w / 2 then adds half a column, so the result falls
// in the middle of a column. For w 10 it is 35 / 10 = 3 columns, 30 + 5 = 35. A width of zero
// would divide by zero, hence the assertion.
std::int16_t Clef::horizontalSpace(const Melody& melody) const {
    const int w = melody.objectWidth();
    assert(w > 0 && "the placement grid has columns at least one pixel wide");
    return static_cast<std::int16_t>((2 * w + FixedX) / w * w + w / 2);
}

void Clef::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b, std::int16_t& c) const {
    kind = MidiKind::Clef;
    a = m_clefKind;
    b = m_keySignatureType;
    c = m_keySignatureCount;
}

// The type is stored before the count is checked, so a count outside 1 to 7 still switches between
// sharps and flats and keeps the old count.
void Clef::setKeySignature(std::int16_t selector, std::int16_t count) {
    switch (selector) {
    case 0:
        m_keySignatureType = Sharps;
        break;
    case 1:
        m_keySignatureType = Flats;
        break;
    default:
        return;
    }
    if (count >= 1 && count <= 7)
        m_keySignatureCount = count;
}

void Clef::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Clef));
    out.putInt16(m_clefKind);
    out.putInt16(m_keySignatureType);
    out.putInt16(m_keySignatureCount);
}

void Clef::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("clefKind", m_clefKind);
    sink.field("keySignatureType", m_keySignatureType);
    sink.field("keySignatureCount", m_keySignatureCount);
}

void Clef::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    switch (m_clefKind) {
    case Treble:
        // The G clef reaches above and below the staff; its cell is taller than the others.
        drawPicture(sink, "B_KEYSOL_BIG", cellLeft(place.left), place.top - 8, CellWidth, 45);
        break;
    case Bass:
        drawPicture(sink, "B_KEYFA", cellLeft(place.left), place.top + 2);
        break;
    default:
        break;
    }
    // With x fixed at 15 this passes left + 19 and top - 7. The signature is drawn even when the
    // clef kind has no glyph.
    drawKeySignature(sink, static_cast<std::int16_t>(place.left + x() + 4),
                     static_cast<std::int16_t>(place.top - 7));
}

// From y = top - 7, sharps end up at top - 8 and flats at top - 4 beside a treble clef, or at top
// - 2 and top + 2 beside a bass clef.
void Clef::drawKeySignature(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    std::string_view base;
    int top = y;
    switch (m_keySignatureType) {
    case Sharps:
        base = "B_SHARP";
        top -= 1;
        break;
    case Flats:
        base = "B_FLAT";
        top += 3;
        break;
    default:
        return;
    }
    // The pictures hold the signs where they stand beside a treble clef; the bass clef's
    // lines read a third lower, which is the same signature one line (6 pixels) down.
    if (m_clefKind == Bass)
        top += 6;
    // One picture holds the whole signature, so three sharps are looked up as B_SHARP_3.
    const std::string name = std::string(base) + "_" + std::to_string(m_keySignatureCount);
    drawPicture(sink, name, x + 3, top, 60, 32);
}

void Beat::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Beat));
    out.putInt16(x());
    out.putInt16(m_beatKind);
}

void Beat::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("beatKind", m_beatKind);
}

void Beat::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    // Indexed by beatKind, so the order must match the saved numbers: kind 5 is B_BEAT34.
    static constexpr std::array<std::string_view, 9> pictures{
        "B_BEATC",  "B_BEATCBAR", "B_BEAT28", "B_BEAT24", "B_BEAT38",
        "B_BEAT34", "B_BEAT48",   "B_BEAT44", "B_BEAT68",
    };
    if (m_beatKind < 0 || static_cast<std::size_t>(m_beatKind) >= pictures.size())
        return;
    const std::string_view name = pictures[static_cast<std::size_t>(m_beatKind)];
    if (m_beatKind <= CutTime) {
        drawPicture(sink, name, cellLeft(place.left), place.top + 4);
        // The digit pictures start one row above the staff and are 27 rows high, so they run from
        // top - 1 to top + 25, around staff lines that span top to top + 24.
        return;
    }
    // Engraved digits fill two spaces each, the staff's top line on the picture's row 1.
    drawPicture(sink, name, cellLeft(place.left), place.top - 1, CellWidth, DigitsHeight);
}

namespace {

// A free function on the kind, because the Bar constructor needs the answer for its base class
// before m_barKind is initialised.
bool isEndBarKind(std::int16_t barKind) {
    return barKind == Bar::StartBar || barKind == Bar::EndBar;
}

} // namespace

Bar::Bar(std::int16_t x, std::int16_t barKind)
    : PointObject(
          isEndBarKind(barKind) ? PlacementFlags::ExclusiveFixed : PlacementFlags::Exclusive, x),
      m_barKind(barKind) {}

bool Bar::standsAtAnEnd() const {
    return isEndBarKind(m_barKind);
}

void Bar::setX(std::int16_t x) {
    if (!standsAtAnEnd())
        PointObject::setX(x);
}

// End bars take no grid column, so they add no width to the symbols around them.
std::int16_t Bar::horizontalSpace(const Melody& melody) const {
    if (standsAtAnEnd())
        return 0;
    return PointObject::horizontalSpace(melody);
}

void Bar::midiInfo(std::int16_t& kind, std::int16_t&, std::int16_t&, std::int16_t&) const {
    kind = MidiKind::Bar;
}

void Bar::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Bar));
    out.putInt16(x());
    out.putInt16(m_barKind);
}

void Bar::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("barKind", m_barKind);
}

void Bar::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    const Colour previousBrush = sink.fill(Colour::Black);
    // Positions 1 and 2 have another staff below in the system, so the line bridges the gap. With
    // top 100 and spacing 60 it ends at 160 there, and at 124 on other staves.
    const bool reachesNextStaff = place.groupPosition == 1 || place.groupPosition == 2;
    const int top = place.top;
    const int bottom = place.top + (reachesNextStaff ? place.spacing : 24);
    const int column = place.left + x();
    switch (m_barKind) {
    case SingleBar:
        drawLine(sink, column, top, column, bottom);
        break;
    case DoubleBar:
        drawLine(sink, column - 2, top, column - 2, bottom);
        drawLine(sink, column + 2, top, column + 2, bottom);
        break;
    // The thick stroke stands at the column and the thin line to its right, towards the music; the
    // end bar below mirrors this to the left.
    case StartBar:
        drawRectangle(sink, column, top, column + 4, bottom);
        drawLine(sink, column + 6, top, column + 6, bottom);
        break;
    case EndBar:
        drawRectangle(sink, column - 3, top, column + 1, bottom);
        drawLine(sink, column - 6, top, column - 6, bottom);
        break;
    default:
        break;
    }
    // Reached for unknown kinds too, as no case returns early, so the caller's brush is always put
    // back.
    sink.fill(previousBrush);
}
