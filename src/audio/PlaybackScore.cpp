#include "audio/PlaybackScore.h"

#include "midi/PartTrack.h"
#include "midi/TMidi.h"
#include "model/Melody.h"

#include <algorithm>
#include <tuple>

namespace {

struct TimedEvent {
    std::uint32_t ticks;
    PlaybackEvent event;
};

struct TimedChord {
    std::uint32_t ticks;
    ChordStart chord;
};

} // namespace

std::optional<MidiError> buildPlaybackScore(const Melody& melody, PlaybackScore& score) {
    // The tempo track of the file gives every tick the same length.
    const double secondsPerTick = TMidi::microsecondsPerQuarter(melody.tempo()) /
                                  (1'000'000.0 * static_cast<double>(TMidi::Division));
    // The programs go out before any note of the melody, as each track opens with its own.
    std::vector<TimedEvent> events;
    std::vector<TimedEvent> notes;
    std::vector<TimedChord> chords;
    const int partCount = melody.parts().count();
    for (int part = 0; part < partCount; ++part) {
        PartTrack track;
        if (auto error = TMidi::partTrack(melody, part, track))
            return error;
        events.push_back(
            {0, {0, PlaybackEvent::Kind::ProgramChange, track.channel, track.program, 0}});
        for (const MidiEvent& event : track.events.events()) {
            const auto kind = event.status == MidiEvent::NoteOn ? PlaybackEvent::Kind::NoteOn
                                                                : PlaybackEvent::Kind::NoteOff;
            notes.push_back({event.time, {0, kind, track.channel, event.note, event.velocity}});
        }
        for (const ChordTick& chord : track.chords)
            chords.push_back({chord.time, {0, part, chord.staff, chord.x}});
    }
    events.insert(events.end(), notes.begin(), notes.end());
    // Each track is in time order already; the stable sort merges them, a lower part first
    // among events of one tick.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.ticks < b.ticks; });
    std::stable_sort(chords.begin(), chords.end(), [](const TimedChord& a, const TimedChord& b) {
        return std::tie(a.ticks, a.chord.part, a.chord.staff) <
               std::tie(b.ticks, b.chord.part, b.chord.staff);
    });

    score.events.clear();
    score.events.reserve(events.size());
    for (TimedEvent& timed : events) {
        timed.event.seconds = timed.ticks * secondsPerTick;
        score.events.push_back(timed.event);
    }
    score.chords.clear();
    score.chords.reserve(chords.size());
    for (TimedChord& timed : chords) {
        timed.chord.seconds = timed.ticks * secondsPerTick;
        score.chords.push_back(timed.chord);
    }
    score.endSeconds = events.empty() ? 0 : events.back().ticks * secondsPerTick;
    return std::nullopt;
}
