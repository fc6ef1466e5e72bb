/*
 * Stands in for a real synthesizer by keeping a log, a count of rendered frames and a count of
 * sounding notes. Calls are stamped with the frame count, which only render advances, so the log
 * shows where between rendered stretches a call came.
 */
#include "audio/testing/RecordingSynthesizer.h"

#include <algorithm>

void RecordingSynthesizer::play(const PlaybackEvent& event) {
    m_calls.push_back({Call::Kind::Play, m_frames, event});
    // Notes are counted without regard to key or channel: two NoteOn events need two NoteOff
    // events before silence, and a surplus NoteOff leaves the count at 0.
    if (event.kind == PlaybackEvent::Kind::NoteOn)
        ++m_sounding;
    else if (event.kind == PlaybackEvent::Kind::NoteOff)
        m_sounding = std::max(m_sounding - 1, 0);
}

void RecordingSynthesizer::allNotesOff() {
    m_calls.push_back({Call::Kind::AllNotesOff, m_frames});
    m_sounding = 0;
}

void RecordingSynthesizer::render(std::span<float> left, std::span<float> right) {
    const float level = m_sounding > 0 ? SoundingLevel : 0.0F;
    std::fill(left.begin(), left.end(), level);
    std::fill(right.begin(), right.end(), level);
    m_frames += static_cast<std::int64_t>(left.size());
}

std::vector<PlaybackEvent> RecordingSynthesizer::playedEvents() const {
    std::vector<PlaybackEvent> events;
    for (const Call& call : m_calls) {
        if (call.kind != Call::Kind::Play)
            continue;
        PlaybackEvent event = call.event;
        // A call logged at frame 441 with a rate of 44100 reports 0.01 s, whatever time the event
        // itself carried.
        event.seconds = call.seconds(m_sampleRate);
        events.push_back(event);
    }
    return events;
}
