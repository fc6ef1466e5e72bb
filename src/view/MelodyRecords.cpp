#include "view/MelodyRecords.h"

#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "symbols/SymbolRecords.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace {

using Bytes = std::vector<std::uint8_t>;
using StaffRecord = MelodyRecords::StaffRecord;
using PartRecord = MelodyRecords::PartRecord;

/// What a shared block costs beyond its bytes: the vector and the shared count.
constexpr std::size_t SharedBlockCost = sizeof(Bytes) + 4 * sizeof(void*);

MelodyRecords::SymbolBytes share(std::span<const std::uint8_t> symbols, std::size_t& tally) {
    const std::size_t cost = symbols.size() + SharedBlockCost;
    tally += cost;
    std::size_t* counted = &tally;
    return {new Bytes(symbols.begin(), symbols.end()), [counted, cost](const Bytes* bytes) {
                *counted -= cost;
                delete bytes;
            }};
}

/// The staff of `part` that stands where staff `index` of a part of `count` staves stands,
/// counted from the start (`fromEnd` 0) or from the end; none when there is no such staff.
const StaffRecord* staffAt(const PartRecord* part, int index, int count, int fromEnd) {
    if (!part)
        return nullptr;
    const int size = static_cast<int>(part->staves.size());
    const int at = fromEnd == 0 ? index : index - (count - size);
    if (at < 0 || at >= size)
        return nullptr;
    return &part->staves[static_cast<std::size_t>(at)];
}

/// The symbol bytes of a staff: those of a staff of the earlier state that has the same, or
/// a new block. An edit that inserts or erases a system shifts the staves after it; comparing
/// from the end as well finds them again.
MelodyRecords::SymbolBytes symbolsOf(const Staff& staff, int index, int count,
                                     std::span<const PartRecord* const> earlier,
                                     std::size_t& tally) {
    ByteBuffer buffer;
    staff.pointObjects().printOn(buffer);
    staff.continuousObjects().printOn(buffer);
    const std::span<const std::uint8_t> symbols = buffer.bytes();
    for (const PartRecord* part : earlier) {
        for (const int fromEnd : {0, 1}) {
            const StaffRecord* candidate = staffAt(part, index, count, fromEnd);
            if (candidate && std::ranges::equal(*candidate->symbols, symbols))
                return candidate->symbols;
        }
    }
    return share(symbols, tally);
}

} // namespace

MelodyRecords MelodyRecords::capture(const Melody& melody, const MelodyRecords& previous,
                                     std::size_t& tally) {
    MelodyRecords records;
    records.m_header = headerOf(melody);
    const int partCount = melody.parts().count();
    const auto previousParts = static_cast<int>(previous.m_parts.size());
    records.m_parts.reserve(static_cast<std::size_t>(partCount));
    for (int p = 0; p < partCount; ++p) {
        const Part& part = melody.parts().at(p);
        // The part at the same place from the start, or from the end when parts were added
        // or removed before it.
        std::vector<const PartRecord*> earlier;
        for (const int at : {p, p - (partCount - previousParts)}) {
            if (at >= 0 && at < previousParts)
                earlier.push_back(&previous.m_parts[static_cast<std::size_t>(at)]);
        }
        PartRecord& record = records.m_parts.emplace_back();
        record.header = {part.name(), part.multiplicity(), part.instrument()};
        const int staffCount = part.staves().count();
        record.staves.reserve(static_cast<std::size_t>(staffCount));
        for (int s = 0; s < staffCount; ++s) {
            const Staff& staff = part.staves().at(s);
            record.staves.push_back({staff.left(), staff.top(), staff.width(),
                                     symbolsOf(staff, s, staffCount, earlier, tally)});
        }
    }
    return records;
}

MelodyRecords::Header MelodyRecords::headerOf(const Melody& melody) {
    return {melody.staffWidth(), melody.tempo(), melody.pixelsPerStaff(), melody.objectWidth(),
            melody.scoreDisplay()};
}

void MelodyRecords::setHeader(Melody& melody, const Header& header) {
    melody.setStaffWidth(header.staffWidth);
    melody.setTempo(header.tempo);
    melody.setPixelsPerStaff(header.pixelsPerStaff);
    melody.setObjectWidth(header.objectWidth);
    melody.setScoreDisplay(header.scoreDisplay);
}

bool MelodyRecords::sameFileAs(const MelodyRecords& other) const {
    if (m_header.staffWidth != other.m_header.staffWidth ||
        m_header.tempo != other.m_header.tempo || m_parts.size() != other.m_parts.size())
        return false;
    const auto sameStaff = [](const StaffRecord& a, const StaffRecord& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width &&
               (a.symbols == b.symbols || *a.symbols == *b.symbols);
    };
    for (std::size_t p = 0; p < m_parts.size(); ++p) {
        const PartRecord& part = m_parts[p];
        const PartRecord& otherPart = other.m_parts[p];
        if (part.header != otherPart.header ||
            !std::ranges::equal(part.staves, otherPart.staves, sameStaff))
            return false;
    }
    return true;
}

std::size_t MelodyRecords::recordBytes() const {
    std::size_t bytes = sizeof(MelodyRecords) + m_parts.capacity() * sizeof(PartRecord);
    for (const PartRecord& part : m_parts)
        bytes += part.staves.capacity() * sizeof(StaffRecord);
    return bytes;
}

void MelodyRecords::setPart(Part& part, const PartHeader& record) {
    part.setNameAndMultiplicity(record.name, record.multiplicity);
    part.setInstrument(record.instrument);
}

std::unique_ptr<Staff> MelodyRecords::makeStaff(const StaffRecord& record) {
    auto staff = std::make_unique<Staff>(record.top, record.width);
    staff->setLeft(record.left);
    const RecordSymbolReader reader;
    ByteCursor in(*record.symbols);
    while (!in.atEnd()) {
        [[maybe_unused]] const ReadResult result = reader.appendSymbol(in, *staff);
        assert(result == ReadResult::Success && "a staff record holds the staff's own symbols");
    }
    return staff;
}

std::unique_ptr<Part> MelodyRecords::makePart(const PartRecord& record) {
    auto part = std::make_unique<Part>();
    setPart(*part, record.header);
    for (const StaffRecord& staff : record.staves)
        part->staves().append(makeStaff(staff));
    return part;
}
