/*
 * Writes a staff's record and symbols, and destroys the symbols.
 */
#include "model/Staff.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"

Staff::~Staff() {
    // Member destruction alone would destroy the continuous symbols first.
    m_pointObjects.clear();
    m_continuousObjects.clear();
}

void Staff::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Staff));
    out.putInt16(m_left);
    out.putInt16(m_top);
    out.putInt16(m_width);
    m_pointObjects.printOn(out);
    m_continuousObjects.printOn(out);
}
