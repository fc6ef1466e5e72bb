#include "symbols/NotesAndRests.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

/// Indexed by the diatonic step, 0 C to 6 B.
constexpr std::array<int, 7> semitone{0, 2, 4, 5, 7, 9, 11};
/// A bass clef reads a staff place a sixth and an octave lower than a treble clef.
constexpr std::array<int, 7> bassLowering{20, 21, 21, 20, 20, 21, 21};
constexpr std::array<std::int16_t, 7> bassStep{2, 3, 4, 5, 6, 0, 1};

int floorDivide(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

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
    int pitch = 12 * octave + semitone[step];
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

void NoteBase::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}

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

void Rest::draw(Surface&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) const {}
