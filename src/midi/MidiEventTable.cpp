#include "midi/MidiEventTable.h"

#include <algorithm>

void MidiEventTable::sortByTime() {
    const auto earlier = [](const MidiEvent& a, const MidiEvent& b) { return a.time < b.time; };
    // A one-staff part without chords is made in time order already.
    if (std::is_sorted(m_events.begin(), m_events.end(), earlier))
        return;
    std::stable_sort(m_events.begin(), m_events.end(), earlier);
}
