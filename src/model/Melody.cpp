#include "model/Melody.h"

#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/RecordTag.h"
#include "model/SymbolReader.h"

#include <memory>
#include <string_view>

namespace {

constexpr auto tagByte(RecordTag tag) {
    return static_cast<std::uint8_t>(tag);
}

/// Whether the next byte, if any, is one of the tags that end the current section: the reader
/// decides where a part or a staff ends only by looking at the next record's tag.
bool sectionEnds(const ByteCursor& in, RecordTag lastEndingTag) {
    const std::optional<std::uint8_t> next = in.peek();
    return !next || *next <= tagByte(lastEndingTag);
}

[[nodiscard]] ReadResult readPartRecord(ByteCursor& in, Part& part) {
    if (in.getByte() != tagByte(RecordTag::Part))
        return ReadResult::Failure;
    const auto name = in.getBytes(Part::NameFieldSize);
    const auto multiplicity = in.getInt16();
    const auto instrument = in.getInt16();
    if (!name || !multiplicity || !instrument)
        return ReadResult::Failure;
    // The field need not hold a NUL in a damaged file; setNameAndMultiplicity keeps at most
    // the characters that fit the field again with their terminator.
    const std::string_view nameBytes(reinterpret_cast<const char*>(name->data()), name->size());
    part.setNameAndMultiplicity(nameBytes, *multiplicity);
    part.setInstrument(*instrument);
    if (*multiplicity < 1 || *multiplicity > Part::MaxMultiplicity)
        return ReadResult::Failure;
    return ReadResult::Success;
}

[[nodiscard]] ReadResult readStaffRecord(ByteCursor& in, Staff& staff) {
    if (in.getByte() != tagByte(RecordTag::Staff))
        return ReadResult::Failure;
    const auto left = in.getInt16();
    const auto top = in.getInt16();
    const auto width = in.getInt16();
    if (!left || !top || !width)
        return ReadResult::Failure;
    staff.setLeft(*left);
    staff.setTop(*top);
    staff.setWidth(*width);
    return ReadResult::Success;
}

[[nodiscard]] ReadResult readStaves(ByteCursor& in, Part& part, const SymbolReader& symbols) {
    while (!sectionEnds(in, RecordTag::Part)) {
        Staff& staff = part.staves().append(std::make_unique<Staff>());
        if (readStaffRecord(in, staff) == ReadResult::Failure)
            return ReadResult::Failure;
        while (!sectionEnds(in, RecordTag::Staff)) {
            if (symbols.appendSymbol(in, staff) == ReadResult::Failure)
                return ReadResult::Failure;
        }
    }
    if (part.staves().count() % part.multiplicity() != 0)
        return ReadResult::Failure;
    return ReadResult::Success;
}

[[nodiscard]] ReadResult readParts(ByteCursor& in, ObjectList<Part>& parts,
                                   const SymbolReader& symbols) {
    while (!sectionEnds(in, RecordTag::Melody)) {
        if (parts.count() == Melody::MaxParts)
            return ReadResult::Failure;
        // The part goes into the list before its contents are read, so that a failure leaves
        // it there for the caller to discard with the others.
        Part& part = parts.append(std::make_unique<Part>());
        if (readPartRecord(in, part) == ReadResult::Failure)
            return ReadResult::Failure;
        if (readStaves(in, part, symbols) == ReadResult::Failure)
            return ReadResult::Failure;
    }
    // A file with the melody record alone would leave the editor without the part it needs.
    if (parts.isEmpty())
        return ReadResult::Failure;
    return ReadResult::Success;
}

/// Room for every record, counting each symbol as a note (only texts are longer).
std::size_t recordSizeEstimate(const ObjectList<Part>& parts) {
    constexpr std::size_t melodySize = 5;
    constexpr std::size_t partSize = 16;
    constexpr std::size_t staffSize = 7;
    constexpr std::size_t noteSize = 9;
    std::size_t size = melodySize;
    for (const Part& part : parts) {
        size += partSize;
        for (const Staff& staff : part.staves()) {
            const auto symbols = static_cast<std::size_t>(staff.pointObjects().count()) +
                                 static_cast<std::size_t>(staff.continuousObjects().count());
            size += staffSize + symbols * noteSize;
        }
    }
    return size;
}

} // namespace

void Melody::makeNew(std::int16_t staffWidth) {
    m_staffWidth = staffWidth;
    clearParts();
    m_melodyOpen = true;
    m_parts.insertAt(std::make_unique<Part>("UNNAMED", 1), 0);
    m_scoreDisplay = ScoreDisplay::SinglePart;
    m_currentPart = 0;
    m_modified = false;
}

void Melody::write(ByteBuffer& out) const {
    out.reserve(out.size() + recordSizeEstimate(m_parts));
    out.putByte(tagByte(RecordTag::Melody));
    out.putInt16(m_staffWidth);
    out.putInt16(m_tempo);
    m_parts.printOn(out);
}

ReadResult Melody::read(ByteCursor& in, const SymbolReader& symbols) {
    if (in.getByte() != tagByte(RecordTag::Melody))
        return ReadResult::Failure;
    const auto staffWidth = in.getInt16();
    const auto tempo = in.getInt16();
    if (!staffWidth || !tempo)
        return ReadResult::Failure;
    m_staffWidth = *staffWidth;
    m_tempo = *tempo;
    return readParts(in, m_parts, symbols);
}
