/*
 * Draws one staff into a sink, setting the owner before the marks so that each is tagged with its
 * symbol or with none. When a walk was given, a StaffEngraving built for the call decides which
 * notes are drawn as heads alone and adds their stems and beams between the symbols.
 */
#include "layout/StaffMarks.h"

#include "layout/StaffEngraving.h"
#include "model/Staff.h"
#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <cassert>
#include <optional>

namespace {

constexpr SymbolRef NoSymbol{};

void uprightLine(MarkSink& sink, int x, int top, int bottom) {
    sink.line(x, top, x, bottom);
}

} // namespace

void StaffMarks::emitLines(MarkSink& sink) const {
    sink.setOwner(NoSymbol);
    for (int k = 0; k < LineCount; ++k) {
        const int y = m_placed.place.top + k * LineSpacing;
        sink.line(m_placed.linesLeft, y, m_placed.right(), y);
    }
}

void StaffMarks::emitSymbols(MarkSink& sink) const {
    SymbolRef owner{.part = m_placed.part, .staff = m_placed.index, .list = SymbolList::Point};
    // The index counts in step with the list, as headOf and emitAfter look symbols up by it.
    owner.index = 0;
    assert((m_walk == nullptr || m_walk->source == &m_staff) && "the walk of this staff");
    std::optional<StaffEngraving> engraving;
    if (m_walk != nullptr)
        engraving.emplace(*m_walk, m_placed.place, m_placed.part, m_placed.index);
    for (const PointObject& symbol : m_staff.pointObjects()) {
        // Set afresh on each pass, since emitAfter gives its stems and beams owners of their own.
        sink.setOwner(owner);
        const std::optional<NoteBase::HeadPlace> head =
            engraving ? engraving->headOf(owner.index) : std::nullopt;
        // The cast is unchecked: it relies on headOf giving a place for notes only.
        if (head)
            static_cast<const NoteBase&>(symbol).emitHead(sink, m_placed.place, *head);
        else
            symbol.emitMarks(sink, m_placed.place);
        if (engraving)
            engraving->emitAfter(sink, owner.index);
        ++owner.index;
    }
    owner.list = SymbolList::Continuous;
    owner.index = 0;
    for (const ContinuousObject& symbol : m_staff.continuousObjects()) {
        sink.setOwner(owner);
        symbol.emitMarks(sink, m_placed.place);
        ++owner.index;
    }
    sink.setOwner(NoSymbol);
}

void StaffMarks::emitClosingLines(MarkSink& sink, int left, int right, int top, int bottom) {
    sink.setOwner(NoSymbol);
    uprightLine(sink, left, top, bottom);
    uprightLine(sink, right, top, bottom);
}
