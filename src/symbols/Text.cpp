#include "symbols/Text.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"
#include "platform/Surface.h"
#include "symbols/FieldSink.h"

#include <algorithm>

Text::Text(std::int16_t x, std::int16_t yOffset, std::string_view text)
    : PointObject(PlacementFlags::Free, x), m_yOffset(yOffset) {
    text = text.substr(0, std::min(text.find('\0'), text.size()));
    m_text = text.substr(0, MaxLength);
}

void Text::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Text));
    out.putInt16(x());
    out.putInt16(m_yOffset);
    out.putBytes({reinterpret_cast<const std::uint8_t*>(m_text.data()), m_text.size()});
    out.putByte(0);
}

void Text::listFields(FieldSink& sink) const {
    sink.field("x", x());
    sink.field("yOffset", m_yOffset);
    sink.textField("text", m_text);
}

void Text::draw(Surface& surface, std::int16_t staffLeft, std::int16_t staffTop, std::int16_t,
                std::int16_t) const {
    if (m_text.empty())
        return;
    surface.text(static_cast<std::int16_t>(staffLeft + x()),
                 static_cast<std::int16_t>(staffTop + m_yOffset), m_text);
}
