#include "Fakes.h"

#include "platform/testing/CallLog.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

void RecordingPoint::draw(Surface&, std::int16_t staffLeft, std::int16_t staffTop,
                          std::int16_t staffSpacing, std::int16_t groupPosition) const {
    m_log.push_back(callLine(m_label, staffLeft, staffTop, staffSpacing, groupPosition));
}

void RecordingSpan::draw(Surface&, std::int16_t staffLeft, std::int16_t staffTop,
                         std::int16_t staffSpacing, std::int16_t groupPosition) const {
    m_log.push_back(callLine(m_label, staffLeft, staffTop, staffSpacing, groupPosition));
}

std::optional<NewSymbol> RecordingTool::create(std::int16_t staffIndex, std::int16_t a,
                                               std::int16_t b, std::int16_t c) const {
    m_calls.push_back(callLine("create", staffIndex, a, b, c));
    if (m_makes == Makes::Nothing)
        return std::nullopt;
    switch (placementCategory()) {
    case PlacementCategory::Point:
        return NewSymbol(std::make_unique<Note>(a, 12, 64, 0));
    case PlacementCategory::Continuous:
        return NewSymbol(std::make_unique<Hairpin>(a, b, 1));
    }
    return std::nullopt;
}
