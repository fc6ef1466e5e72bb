#include "symbols/NotesAndRests.h"

#include "model/ByteBuffer.h"
#include "model/FloorDivide.h"
#include "model/RecordTag.h"
#include "symbols/Diatonic.h"
#include "symbols/FieldSink.h"
#include "symbols/MarkSink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr std::int16_t WholeNote = 256;
constexpr std::int16_t HalfNote = 128;

struct NotePictures {
    std::int16_t duration;
    std::string_view stemDown;
    std::string_view stemUp;
};

constexpr std::array<NotePictures, 6> notePictures{{
    {WholeNote, "B_FULLNOTE", "B_FULLNOTE"},
    {HalfNote, "B_HALFNOTE", "B_HALFNOTEUP"},
    {64, "B_QUARTERNOTE", "B_QUARTERNOTEUP"},
    {32, "B_EIGHTHNOTE", "B_EIGHTHNOTEUP"},
    {16, "B_SIXTEENTHNOTE", "B_SIXTEENTHNOTEUP"},
    {8, "B_THIRTY2NOTE", "B_THIRTY2NOTEUP"},
}};

struct RestPicture {
    std::int16_t duration;
    std::string_view name;
};

// Whole and half rests are drawn as bars, not pictures.
constexpr std::array<RestPicture, 4> restPictures{{
    {64, "B_QUARTERPAUSE"},
    {32, "B_EIGHTHPAUSE"},
    {16, "B_SIXTEENTHPAUSE"},
    {8, "B_THIRTY2PAUSE"},
}};

template <typename Row, std::size_t Size>
const Row* rowFor(const std::array<Row, Size>& table, std::int16_t duration) {
    const auto row = std::ranges::find(table, duration, &Row::duration);
    return row == table.end() ? nullptr : &*row;
}

/// The cell row that the head's centre is on in the note's picture.
int headRow(std::int16_t duration, bool stemUp) {
    if (duration == WholeNote)
        return 10;
    return stemUp ? 15 : 4;
}

constexpr std::string_view restDot = "B_DOT4PAUSES";

/// A bass clef reads a staff place a sixth and an octave lower than a treble clef.
constexpr std::array<int, 7> bassLowering{20, 21, 21, 20, 20, 21, 21};
constexpr std::array<std::int16_t, 7> bassStep{2, 3, 4, 5, 6, 0, 1};

std::int16_t clampToInt16(double value) {
    return static_cast<std::int16_t>(std::clamp(value,
                                                double{std::numeric_limits<std::int16_t>::min()},
                                                double{std::numeric_limits<std::int16_t>::max()}));
}

/// Each dot adds half of what the previous one added: one dot multiplies by 1.5.
std::int16_t dottedDuration(std::int16_t duration, std::int16_t dots) {
    // Beyond 17 dots a further factor changes nothing after truncation, for any 16-bit
    // duration; the cap only spares a damaged file's huge dot count the loop.
    const int effectiveDots = std::min<int>(dots, 17);
    double value = duration;
    for (int i = 0; i < effectiveDots; ++i)
        value = std::trunc(value * (1.0 + std::ldexp(1.0, -(i + 1))));
    return clampToInt16(value);
}

} // namespace

void NoteBase::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                        std::int16_t& c) const {
    const int octave = floorDivide(72 - m_y, 21) + 2;
    // Always 0 to 6: the numerator is the remainder of the floor division above.
    auto step = static_cast<std::size_t>((114 - 21 * octave - m_y) / 3);
    int pitch = 12 * octave + semitoneOfStep[step];
    if (kind == 1) {
        pitch -= bassLowering[step];
        step = static_cast<std::size_t>(bassStep[step]);
    }
    a = clampToInt16(pitch);
    b = dottedDuration(m_duration, m_dots);
    c = static_cast<std::int16_t>(step);
    kind = MidiKind::Note;
}

void NoteBase::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(recordTag()));
    out.putInt16(x());
    out.putInt16(m_y);
    out.putInt16(m_duration);
    out.putInt16(m_dots);
}

void NoteBase::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("y", m_y);
    sink.field("duration", m_duration);
    sink.field("dots", m_dots);
}

void NoteBase::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    drawLedgerLines(sink, place, place.left + x());
    const int left = cellLeft(place.left);
    const int top = place.top + m_y - headRow(m_duration, stemUp());
    if (const NotePictures* pictures = rowFor(notePictures, m_duration))
        drawPicture(sink, stemUp() ? pictures->stemUp : pictures->stemDown, left, top);
    drawSignAndDot(sink, left, left, top);
}

void NoteBase::emitHead(MarkSink& sink, const StaffPlace& place, const HeadPlace& where) const {
    if (m_duration == WholeNote || !rowFor(notePictures, m_duration)) {
        emitMarks(sink, place);
        return;
    }
    drawLedgerLines(sink, place, place.left + x() + where.shift);
    const int left = cellLeft(place.left);
    drawPicture(sink, m_duration == HalfNote ? "B_HALFHEAD" : "B_HEAD", left + where.shift,
                place.top + m_y - headRow(WholeNote, false));
    // The sign and the dot stand where the note's own picture would put them, moved.
    drawSignAndDot(sink, left - where.accidentalShift, left + where.dotShift,
                   place.top + m_y - headRow(m_duration, stemUp()));
}

void NoteBase::drawLedgerLines(MarkSink& sink, const StaffPlace& place, int column) const {
    // Ledger lines every 6 pixels from one line beyond the staff out to the head, standing out
    // by 3 pixels on both sides of a filled head (columns -4 to 3) and 2 of a whole one.
    for (int k = -6; k >= m_y; k -= 6)
        drawLine(sink, column - 7, place.top + k, column + 7, place.top + k);
    for (int k = 30; k <= m_y; k += 6)
        drawLine(sink, column - 7, place.top + k, column + 7, place.top + k);
}

void NoteBase::drawSignAndDot(MarkSink& sink, int accidentalLeft, int dotLeft, int top) const {
    drawAccidental(sink, static_cast<std::int16_t>(accidentalLeft),
                   static_cast<std::int16_t>(top + 1));
    if (m_dots == 1)
        drawDot(sink, static_cast<std::int16_t>(dotLeft), static_cast<std::int16_t>(top - 1));
}

void NoteBase::drawDot(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    // The whole note shares the rests' dot picture, brought back to the note's own cell.
    if (m_duration == WholeNote) {
        drawPicture(sink, restDot, x, y + 1);
        return;
    }
    drawPicture(sink, stemUp() ? "B_DOTUP" : "B_DOTDOWN", x, y);
}

void NoteBase::drawSign(MarkSink& sink, std::string_view name, std::string_view upName,
                        int wholeNoteDrop, std::int16_t x, std::int16_t y) const {
    if (m_duration == WholeNote) {
        drawPicture(sink, name, x, y + wholeNoteDrop);
        return;
    }
    if (stemUp()) {
        drawPicture(sink, upName, x, y);
        return;
    }
    drawPicture(sink, name, x, y - 3);
}

void Rest::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b, std::int16_t&) const {
    kind = MidiKind::Rest;
    a = 0;
    b = dottedDuration(m_duration, m_dots);
}

void Rest::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Rest));
    out.putInt16(x());
    out.putInt16(m_duration);
    out.putInt16(m_dots);
}

void Rest::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("duration", m_duration);
    sink.field("dots", m_dots);
}

void Rest::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    const int column = place.left + x();
    if (m_duration == WholeNote || m_duration == HalfNote) {
        const int top = place.top + (m_duration == WholeNote ? 7 : 10);
        // The black brush fills the bar: with a surface's own white one, a printer whose
        // units are several dots high shows only the outline.
        const Colour previousBrush = sink.fill(Colour::Black);
        drawRectangle(sink, column - 5, top, column + 5, top + 2);
        sink.fill(previousBrush);
    } else if (const RestPicture* picture = rowFor(restPictures, m_duration)) {
        drawPicture(sink, picture->name, cellLeft(place.left), place.top + 2);
    }
    if (m_dots == 1)
        drawDot(sink, static_cast<std::int16_t>(cellLeft(place.left)),
                static_cast<std::int16_t>(place.top - 2));
}

void Rest::drawDot(MarkSink& sink, std::int16_t x, std::int16_t y) const {
    drawPicture(sink, restDot, x, y);
}
