/*
 * Implements the clef with its key signature, the time signature and the bar line: their room on
 * the grid, records, field listings, export values and drawing. Clefs and the bars at the staff's
 * ends keep the x they were made with, while other bars and time signatures can be moved. Each
 * record starts with a tag byte followed by 16-bit fields, whose order is part of the file and
 * clipboard format. Drawing adds the symbol's x to the staff's left end and picks pictures or
 * lines by the stored kind.
 */
#include "symbols/ClefsBeatsBars.h"

#include "model/ByteBuffer.h"
#include "model/Melody.h"
#include "model/RecordTag.h"
#include "platform/Surface.h"
#include "symbols/FieldSink.h"

#include <array>
#include <cassert>
#include <string>

void Clef::setX(std::int16_t) {}

std::int16_t Clef::horizontalSpace(const Melody& melody) const {
    const int w = melody.objectWidth();
    // The width is a divisor in the next line, so it must not be zero.
    assert(w > 0 && "the placement grid has columns at least one pixel wide");
    // Integer division rounds the room down to whole columns before half a column is added: for w
    // 10, 35 / 10 gives 3 columns, so 30 + 5 = 35.
    return static_cast<std::int16_t>((2 * w + FixedX) / w * w + w / 2);
}

void Clef::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b, std::int16_t& c) const {
    kind = MidiKind::Clef;
    a = m_clefKind;
    b = m_keySignatureType;
    c = m_keySignatureCount;
}

// The selector is one less than the type it stores. Type and count are set separately, so a count
// out of range still changes the type: selector 1 with count 9 turns three sharps into three
// flats.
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

// Lists x although the record leaves it out; it is the fixed 15.
void Clef::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("clefKind", m_clefKind);
    sink.field("keySignatureType", m_keySignatureType);
    sink.field("keySignatureCount", m_keySignatureCount);
}

void Clef::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop, std::int16_t,
                std::int16_t) const {
    switch (m_clefKind) {
    case Treble:
        // The G clef reaches above and below the staff; its cell is taller than the others.
        drawPicture(surface, "B_KEYSOL_BIG", cellLeft(staffLeft), staffTop - 8, CellWidth, 45);
        break;
    case Bass:
        drawPicture(surface, "B_KEYFA", cellLeft(staffLeft), staffTop + 2);
        break;
    default:
        break;
    }
    // Reached for every clef kind, so a kind without a glyph still shows its signature.
    drawKeySignature(surface, static_cast<std::int16_t>(staffLeft + x() + 4),
                     static_cast<std::int16_t>(staffTop - 7));
}

void Clef::drawKeySignature(Surface& surface, std::int16_t x, std::int16_t y) const {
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
    // The count is part of the picture name, as in B_FLAT_3, so each signature is one whole
    // picture and not a row of single signs.
    const std::string name = std::string(base) + "_" + std::to_string(m_keySignatureCount);
    // With the offsets from draw, three sharps at a treble clef start 8 pixels above the staff's
    // top (-7 - 1), and flats at a bass clef 2 below it (-7 + 3 + 6).
    drawPicture(surface, name, x + 3, top, 60, 32);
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

void Beat::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop, std::int16_t,
                std::int16_t) const {
    // Indexed directly by beatKind, which is stored in records, so the order must not change: kind
    // 5 is 3/4.
    static constexpr std::array<std::string_view, 9> pictures{
        "B_BEATC",  "B_BEATCBAR", "B_BEAT28", "B_BEAT24", "B_BEAT38",
        "B_BEAT34", "B_BEAT48",   "B_BEAT44", "B_BEAT68",
    };
    if (m_beatKind < 0 || static_cast<std::size_t>(m_beatKind) >= pictures.size())
        return;
    drawPicture(surface, pictures[static_cast<std::size_t>(m_beatKind)], cellLeft(staffLeft),
                staffTop + 4);
}

namespace {

bool isEndBarKind(std::int16_t barKind) {
    return barKind == Bar::StartBar || barKind == Bar::EndBar;
}

} // namespace

// The base class is built before m_barKind is set, so the flags are worked out from the parameter
// through a free function and not through standsAtAnEnd.
Bar::Bar(std::int16_t x, std::int16_t barKind)
    : PointObject(
          isEndBarKind(barKind) ? PlacementFlags::ExclusiveFixed : PlacementFlags::Exclusive, x),
      m_barKind(barKind) {}

bool Bar::standsAtAnEnd() const {
    return isEndBarKind(m_barKind);
}

// Start and end bars keep the x given to the constructor.
void Bar::setX(std::int16_t x) {
    if (!standsAtAnEnd())
        PointObject::setX(x);
}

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

void Bar::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop,
               std::int16_t staffSpacing, std::int16_t groupPosition) const {
    const Colour previousBrush = surface.selectBrush(Colour::Black);
    const bool reachesNextStaff = groupPosition == 1 || groupPosition == 2;
    const int top = staffTop;
    const int bottom = staffTop + (reachesNextStaff ? staffSpacing : 24);
    const int column = staffLeft + x();
    switch (m_barKind) {
    case SingleBar:
        drawLine(surface, column, top, column, bottom);
        break;
    case DoubleBar:
        drawLine(surface, column - 2, top, column - 2, bottom);
        drawLine(surface, column + 2, top, column + 2, bottom);
        break;
    case StartBar:
        // The thick stroke starts at x and the thin one stands to its right, inside the staff. The
        // right edge is not drawn, so the stroke covers x to x + 3.
        drawRectangle(surface, column, top, column + 4, bottom);
        drawLine(surface, column + 6, top, column + 6, bottom);
        break;
    case EndBar:
        // Mirrors the start bar: the thick stroke covers x - 3 to x, ending exactly on the bar's
        // x, with the thin line to its left.
        drawRectangle(surface, column - 3, top, column + 1, bottom);
        drawLine(surface, column - 6, top, column - 6, bottom);
        break;
    default:
        break;
    }
    surface.selectBrush(previousBrush);
}
