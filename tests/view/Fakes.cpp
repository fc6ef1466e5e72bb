/*
 * Implements the recording symbol tool, which notes each request and answers with a simple symbol
 * or none.
 */
#include "Fakes.h"

#include "platform/testing/CallLog.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

std::optional<NewSymbol> RecordingTool::create(std::int16_t staffIndex, std::int16_t a,
                                               std::int16_t b, std::int16_t c,
                                               Dotted dotted) const {
    // Logged before anything is decided, so a tool that makes nothing still shows what it was
    // asked for, in staff-relative values.
    m_calls.push_back(callLine("create", staffIndex, a, b, c) +
                      (dotted == Dotted::Yes ? " dotted" : ""));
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
