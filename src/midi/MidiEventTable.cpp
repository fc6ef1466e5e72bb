#include "midi/MidiEventTable.h"

#include <algorithm>

namespace {

// A function object rather than a function, so that the sorts inline the comparison. At one
// tick the note-offs go first: a note that starts where a note of the same pitch on another
// staff ends would otherwise be switched off as soon as it sounds.
constexpr auto earlier = [](const MidiEvent& a, const MidiEvent& b) {
    if (a.time != b.time)
        return a.time < b.time;
    return a.status == MidiEvent::NoteOff && b.status != MidiEvent::NoteOff;
};

} // namespace

void MidiEventTable::sortByTime() {
    std::vector<std::size_t> bounds = m_staffStarts;
    bounds.insert(bounds.begin(), 0);
    bounds.push_back(m_events.size());
    const auto first = m_events.begin();
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i) {
        const std::size_t begin = bounds[i];
        const std::size_t end = bounds[i + 1];
        if (begin >= end)
            continue;
        sortStaff(begin, end);
        // A staff after the first of its system starts again at the system's start: merge it
        // with the events from there on. Earlier events of an equal time stay first.
        const auto start = first + static_cast<std::ptrdiff_t>(begin);
        if (begin > 0 && earlier(*start, *(start - 1))) {
            const auto from = std::upper_bound(first, start, *start, earlier);
            std::inplace_merge(from, start, first + static_cast<std::ptrdiff_t>(end), earlier);
        }
    }
}

// Within a staff only the notes of a chord, which end at different times, come out of order,
// and each moves back a few places; a staff with wider disorder goes to a merge sort.
void MidiEventTable::sortStaff(std::size_t begin, std::size_t end) {
    std::size_t budget = 4 * (end - begin);
    for (std::size_t i = begin + 1; i < end; ++i) {
        const MidiEvent event = m_events[i];
        if (!earlier(event, m_events[i - 1]))
            continue;
        std::size_t j = i;
        for (; j > begin && earlier(event, m_events[j - 1]); --j)
            m_events[j] = m_events[j - 1];
        m_events[j] = event;
        if (i - j > budget) {
            std::stable_sort(m_events.begin() + static_cast<std::ptrdiff_t>(begin),
                             m_events.begin() + static_cast<std::ptrdiff_t>(end), earlier);
            return;
        }
        budget -= i - j;
    }
}
