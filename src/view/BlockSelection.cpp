/*
 * Marks a block of staves and carries its symbols to and from the clipboard. Cut, Copy and Delete
 * share one walk over the covered staves, which can write each symbol's record, remove the symbol,
 * or both. Paste runs the other way: it checks the header and parses the records into new symbols
 * before it inserts the first one. The selection is kept as staff indices, so whoever inserts or
 * erases staves has to report it here for the block to stay on its music.
 */
#include "view/BlockSelection.h"

#include "model/ByteBuffer.h"
#include "model/ByteCursor.h"
#include "model/Melody.h"
#include "platform/Host.h"
#include "symbols/SymbolRecords.h"
#include "view/SymbolOrder.h"

#include <cassert>
#include <optional>
#include <vector>

namespace {

/// Ends the records of one staff in the clipboard block.
constexpr std::uint8_t staffEnd = 2;

[[nodiscard]] std::int16_t endOf(const PointObject& symbol) {
    return symbol.x();
}
[[nodiscard]] std::int16_t endOf(const ContinuousObject& symbol) {
    return symbol.xEnd();
}

/// The block's symbols of one list. With removal the list is walked in order and the taking
/// ends at the first symbol that ends after the block; a copy passes over such symbols.
template <class T>
void takeFrom(ObjectList<T>& list, bool firstSystem, bool lastSystem, std::int16_t startX,
              std::int16_t endX, ByteBuffer* out, bool remove) {
    if (!remove) {
        for (const T& symbol : list) {
            // The start column limits only the first system and the end column only the last;
            // systems between them are taken whole. With columns 100 to 200 in a single system, a
            // continuous symbol from 150 to 220 is left out.
            if ((firstSystem && orderX(symbol) < startX) || (lastSystem && endOf(symbol) > endX))
                continue;
            if (out)
                symbol.writeToBuffer(*out);
        }
        return;
    }
    // Stops at the first symbol that starts in the block, which relies on the list being ordered
    // by orderX().
    int i = 0;
    while (firstSystem && i < list.count() && orderX(list.at(i)) < startX)
        ++i;
    while (i < list.count()) {
        if (lastSystem && endOf(list.at(i)) > endX)
            return;
        if (out)
            list.at(i).writeToBuffer(*out);
        // The next symbol slides into index i, so i must not advance here.
        list.removeAt(i);
    }
}

struct BlockHeader {
    std::int16_t multiplicity;
    std::int16_t startX;
    std::int16_t endX;
};

[[nodiscard]] std::optional<BlockHeader> readHeader(ByteCursor& in) {
    const auto multiplicity = in.getInt16();
    const auto systemSpan = in.getInt16();
    const auto startX = in.getInt16();
    const auto endX = in.getInt16();
    // The system span is read to move the cursor past it and must be present, but its value is not
    // handed on.
    if (!multiplicity || !systemSpan || !startX || !endX)
        return std::nullopt;
    return BlockHeader{*multiplicity, *startX, *endX};
}

/// The symbols of `count` staff sections, or nothing when a section is cut short or holds a
/// record that is not a symbol's: the whole block is read before any of it is pasted.
[[nodiscard]] std::optional<std::vector<std::vector<NewSymbol>>> readStaffSections(ByteCursor& in,
                                                                                   int count) {
    std::vector<std::vector<NewSymbol>> sections(static_cast<std::size_t>(count));
    for (std::vector<NewSymbol>& section : sections) {
        for (;;) {
            // The end byte is told from a record by peeking, so that a record's first byte is
            // still there for readSymbolFromBuffer().
            const std::optional<std::uint8_t> next = in.peek();
            if (!next)
                return std::nullopt;
            if (*next == staffEnd) {
                static_cast<void>(in.getByte());
                break;
            }
            std::optional<NewSymbol> symbol = readSymbolFromBuffer(in);
            if (!symbol)
                return std::nullopt;
            section.push_back(std::move(*symbol));
        }
    }
    return sections;
}

// Exactly one of the symbol's two pointers is expected to be set: without a point symbol the
// continuous one is used unchecked. The move by dx comes before the index is looked up, because
// the place in the list depends on the new x.
void pasteInto(Staff& staff, NewSymbol symbol, std::int16_t dx) {
    if (symbol.point) {
        symbol.point->moveBy(dx);
        ObjectList<PointObject>& list = staff.pointObjects();
        // Looked up in a statement of its own: inside the insertAt() call the pointer might
        // already have been moved from.
        const int index = indexAfter(list, symbol.point->x());
        list.insertAt(std::move(symbol.point), index);
        return;
    }
    symbol.continuous->moveBy(dx);
    ObjectList<ContinuousObject>& list = staff.continuousObjects();
    const int index = indexAfter(list, symbol.continuous->xStart());
    list.insertAt(std::move(symbol.continuous), index);
}

} // namespace

void BlockSelection::Select(std::int16_t first, std::int16_t startX, std::int16_t last,
                            std::int16_t endX) {
    // Integer division takes a staff back to the first of its system: with multiplicity 2, staff 5
    // becomes 5 / 2 * 2 = 4.
    const std::int16_t m = displayedPart().multiplicity();
    m_firstStaff = static_cast<std::int16_t>(first / m * m);
    m_startX = startX;
    m_lastStaff = static_cast<std::int16_t>(last / m * m);
    m_endX = endX;
}

void BlockSelection::Clear() {
    m_firstStaff = -1;
    m_lastStaff = -1;
}

void BlockSelection::Cut() {
    // Clearing has to wait until the block is written, since writeBlock() reads the selection.
    writeBlock(Removal::Remove);
    Clear();
}

void BlockSelection::Copy() {
    writeBlock(Removal::Keep);
}

void BlockSelection::Delete() {
    takeSymbols(nullptr, Removal::Remove);
    Clear();
}

void BlockSelection::writeBlock(Removal removal) {
    ByteBuffer out;
    out.putInt16(displayedPart().multiplicity());
    out.putInt16(static_cast<std::int16_t>(m_lastStaff - m_firstStaff));
    out.putInt16(m_startX);
    out.putInt16(m_endX);
    takeSymbols(&out, removal);
    m_host.clipboard().setData(blockClipboardFormat, out.bytes());
}

void BlockSelection::takeSymbols(ByteBuffer* out, Removal removal) {
    if (isEmpty())
        return;
    ObjectList<Staff>& staves = displayedPart().staves();
    const int m = displayedPart().multiplicity();
    // The last staff is stored as the first of its system, so c is rounded down before comparing.
    // With m = 2 and a block from 2 to 4, staves 2 to 5 are visited and 6 ends the loop.
    for (int c = m_firstStaff; c < staves.count() && c / m * m <= m_lastStaff; ++c) {
        // Both are true for a block within one system, and then both column limits apply to it.
        const bool firstSystem = c / m == m_firstStaff / m;
        const bool lastSystem = c / m >= m_lastStaff / m;
        Staff& staff = staves.at(c);
        const bool remove = removal == Removal::Remove;
        takeFrom(staff.pointObjects(), firstSystem, lastSystem, m_startX, m_endX, out, remove);
        takeFrom(staff.continuousObjects(), firstSystem, lastSystem, m_startX, m_endX, out, remove);
        // Written for a staff without symbols too, since the reader counts sections by these
        // bytes.
        if (out)
            out->putByte(staffEnd);
    }
}

void BlockSelection::Paste(std::int16_t systemFirstStaff, std::int16_t x) {
    const std::optional<std::vector<std::uint8_t>> block =
        m_host.clipboard().data(blockClipboardFormat);
    if (!block)
        return;
    ByteCursor in(*block);
    const std::optional<BlockHeader> header = readHeader(in);
    if (!header)
        return;
    Part& part = displayedPart();
    const std::int16_t m = part.multiplicity();
    if (header->multiplicity != m) {
        m_host.messages().messageBox({.text = "Cannot paste block - different staff multiplicity"});
        return;
    }
    // Reads m sections, one for each staff of the target system; whatever follows them in the
    // block is not read.
    std::optional<std::vector<std::vector<NewSymbol>>> sections = readStaffSections(in, m);
    if (!sections || systemFirstStaff < 0 || systemFirstStaff + m > part.staves().count())
        return;

    const auto width = static_cast<std::int16_t>(header->endX - header->startX);
    // Compared unsigned, as the block's right end: a block reaching the staff's end, or
    // wrapping past the largest x, is moved back to end on the staff's last pixel.
    if (static_cast<std::uint16_t>(x + width) >= static_cast<std::uint16_t>(m_melody.staffWidth()))
        x = static_cast<std::int16_t>(m_melody.staffWidth() - width - 1);
    // With a staff width of 500, a block from 100 to 180 pasted at 450 would end at 530, so x
    // becomes 500 - 80 - 1 = 419. dx is then 319, and the block's end column lands on 499.
    const auto dx = static_cast<std::int16_t>(x - header->startX);
    for (int i = 0; i < m; ++i) {
        Staff& staff = part.staves().at(systemFirstStaff + i);
        for (NewSymbol& symbol : (*sections)[static_cast<std::size_t>(i)])
            pasteInto(staff, std::move(symbol), dx);
    }
}

// An insertion at the block's first staff pushes the whole block down. The -1 of an empty
// selection is below every valid index and stays.
void BlockSelection::staffInserted(int index) {
    if (m_firstStaff >= index)
        ++m_firstStaff;
    if (m_lastStaff >= index)
        ++m_lastStaff;
}

// The first staff moves only when it lies after the erased ones, the last staff also when it is
// the first of them. With two staves erased from 4, a block from 4 to 8 becomes 4 to 6, while one
// from 4 to 4 gets a last staff of 2, below its first, and is cleared.
void BlockSelection::systemErased(int firstStaff, int staffCount) {
    if (m_firstStaff > firstStaff)
        m_firstStaff = static_cast<std::int16_t>(m_firstStaff - staffCount);
    if (m_lastStaff >= firstStaff)
        m_lastStaff = static_cast<std::int16_t>(m_lastStaff - staffCount);
    if (m_lastStaff < m_firstStaff)
        Clear();
}

Part& BlockSelection::displayedPart() {
    return m_melody.parts().at(m_melody.currentPart());
}
