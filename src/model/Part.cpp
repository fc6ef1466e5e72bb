/*
 * Cuts a part's name to fit its fixed-size field and writes the part's record ahead of its staves.
 */
#include "model/Part.h"

#include "model/ByteBuffer.h"
#include "model/RecordTag.h"

#include <algorithm>

Part::Part(std::string_view name, std::int16_t multiplicity) {
    setNameAndMultiplicity(name, multiplicity);
}

void Part::setNameAndMultiplicity(std::string_view name, std::int16_t multiplicity) {
    // Without a NUL, `find` gives npos, which `min` turns into the full size.
    name = name.substr(0, std::min(name.find('\0'), name.size()));
    m_name = name.substr(0, MaxNameLength);
    m_multiplicity = multiplicity;
}

void Part::printOn(ByteBuffer& out) const {
    out.putByte(static_cast<std::uint8_t>(RecordTag::Part));
    // A 3-character name gets 8 zero bytes after it; the length limit leaves room for at least
    // one.
    for (int i = 0; i < NameFieldSize; ++i) {
        const auto index = static_cast<std::size_t>(i);
        out.putByte(index < m_name.size() ? static_cast<std::uint8_t>(m_name[index]) : 0);
    }
    out.putInt16(m_multiplicity);
    out.putInt16(m_instrument);
    m_staves.printOn(out);
}
