/*
 * Holds a short text at a place by the staff and hands it to the record, the field list and the
 * drawing surface.
 */
#include "symbols/Text.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "symbols/FieldSink.h"
#include "symbols/MarkSink.h"

#include <algorithm>

Text::Text(std::int16_t x, std::int16_t yOffset, std::string_view text)
    : PointObject(PlacementFlags::Free, x), m_yOffset(yOffset) {
    // The NUL cut comes before the length cut, so `m_text` has no NUL inside it.
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    m_text = text.substr(0, MaxLength);
}

void Text::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Text));
    out.putInt16(x());
    out.putInt16(m_yOffset);
    // No length is written: the closing NUL alone marks the end, which works because the
    // constructor let none into the text.
    out.putBytes({reinterpret_cast<const std::uint8_t*>(m_text.data()), m_text.size()});
    out.putByte(0);
}

void Text::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("yOffset", m_yOffset);
    sink.textField("text", m_text);
}

void Text::emitMarks(MarkSink& sink, const StaffPlace& place) const {
    if (m_text.empty())
        return;
    sink.text(static_cast<std::int16_t>(place.left + x()),
              static_cast<std::int16_t>(place.top + m_yOffset), m_text);
}
