/*
 * Cuts rendering into stretches between events, so that the synthesizer receives an event exactly
 * between two frames. The next event's index and the current frame carry over from one buffer to
 * the next; seek sets both, and render advances them. The events must be in time order, as both
 * loops stop at the first one that lies too late.
 */
#include "audio/EventSequencer.h"

#include "audio/Synthesizer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

EventSequencer::EventSequencer(PlaybackScore score, Synthesizer& synthesizer)
    : m_score(std::move(score)), m_synthesizer(&synthesizer) {}

void EventSequencer::seek(double seconds) {
    m_frame = frameOf(std::max(seconds, 0.0));
    // The scan restarts at the first event, so seeking works backwards as well as forwards.
    m_next = 0;
    // A part keeps the program of its track wherever playing starts.
    while (m_next < m_score.events.size() && frameOf(m_score.events[m_next].seconds) < m_frame) {
        const PlaybackEvent& event = m_score.events[m_next];
        // Skipped notes stay silent, and notes already sounding are not ended here; that takes a
        // stop().
        if (event.kind == PlaybackEvent::Kind::ProgramChange)
            m_synthesizer->play(event);
        ++m_next;
    }
}

void EventSequencer::render(std::span<float> left, std::span<float> right) {
    assert(left.size() == right.size() && "one frame is a left and a right sample");
    const std::int64_t end = m_frame + static_cast<std::int64_t>(left.size());
    std::size_t done = 0;
    while (m_next < m_score.events.size()) {
        const PlaybackEvent& event = m_score.events[m_next];
        const std::int64_t due = frameOf(event.seconds);
        // An event due exactly at the end waits for the next buffer, where it precedes the first
        // frame.
        if (due >= end)
            break;
        // At 44100 frames a second, an event at 0.01 s is due at frame 441: a 512-frame buffer
        // from frame 0 renders 441 frames, plays it, then renders the other 71.
        const auto upTo = static_cast<std::size_t>(std::max(due - m_frame, std::int64_t{0}));
        if (upTo > done) {
            m_synthesizer->render(left.subspan(done, upTo - done),
                                  right.subspan(done, upTo - done));
            done = upTo;
        }
        m_synthesizer->play(event);
        ++m_next;
    }
    if (done < left.size())
        m_synthesizer->render(left.subspan(done), right.subspan(done));
    m_frame = end;
}

void EventSequencer::stop() {
    m_synthesizer->allNotesOff();
}

double EventSequencer::position() const {
    return static_cast<double>(m_frame) / m_synthesizer->sampleRate();
}

std::int64_t EventSequencer::frameOf(double seconds) const {
    // Seek and render share this rounding, so they agree on which side of the position an event
    // falls.
    return std::llround(seconds * m_synthesizer->sampleRate());
}
