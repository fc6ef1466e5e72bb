/*
 * Reduces a melody and its MIDI output to plain lists of notes and channel messages that can be
 * compared. One path takes notes straight from the part walker, one decodes the events of a MIDI
 * file, and one plays the melody into a recording synthesizer and turns frames back into ticks.
 * importedNotes builds on fileMessages, pairs its note-ons and note-offs and scales the times by
 * the file's division.
 */
#include "Readings.h"

#include "MidiFileEvents.h"
#include "audio/EventSequencer.h"
#include "audio/PlaybackScore.h"
#include "audio/testing/RecordingSynthesizer.h"
#include "midi/TMidi.h"
#include "model/Melody.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

std::vector<WalkedNote> walkedNotes(const Melody& melody) {
    std::vector<WalkedNote> notes;
    for (int part = 0; part < melody.parts().count(); ++part) {
        PartWalker walker(melody.parts().at(part));
        SystemWalk system;
        while (walker.next(system)) {
            for (const StaffWalk& staff : system.staves) {
                for (const WalkEvent& event : staff.events) {
                    if (event.kind != WalkKind::Note || event.soundingLength <= 0)
                        continue;
                    notes.push_back({part, event.staff, event.index, event.x, event.onset,
                                     std::clamp(event.pitch.midiNumber, 0, 127), event.length,
                                     event.soundingLength});
                }
            }
        }
    }
    return notes;
}

// Messages are appended track after track without a sort by tick, so a channel used by two tracks
// holds all of the first track's messages before the second's.
ChannelMessages fileMessages(std::span<const std::uint8_t> file) {
    ChannelMessages messages;
    for (const std::vector<FileEvent>& track : readMidiFileEvents(file).tracks) {
        for (const FileEvent& event : track) {
            // The low four bits of the status byte are the channel: 0x93 goes to channel 3. The
            // lookup makes the channel's list even when the event is then skipped.
            std::vector<TimedMessage>& channel = messages[event.status & 0x0F];
            const std::int64_t tick = event.ticks;
            switch (event.status & 0xF0) {
            case 0xC0:
                channel.push_back({tick, TimedMessage::Kind::ProgramChange, event.data1, 0});
                break;
            case 0x90:
                channel.push_back(
                    {tick,
                     event.data2 == 0 ? TimedMessage::Kind::NoteOff : TimedMessage::Kind::NoteOn,
                     event.data1, event.data2});
                break;
            case 0x80:
                channel.push_back({tick, TimedMessage::Kind::NoteOff, event.data1, event.data2});
                break;
            default:
                break; // controllers: the bank, the MuseScore's volume and pan
            }
        }
    }
    // A channel that had nothing but skipped events still has an empty list, which would make two
    // otherwise equal maps differ.
    std::erase_if(messages, [](const auto& channel) { return channel.second.empty(); });
    return messages;
}

namespace {

TimedMessage::Kind kindOf(PlaybackEvent::Kind kind) {
    switch (kind) {
    case PlaybackEvent::Kind::ProgramChange:
        return TimedMessage::Kind::ProgramChange;
    case PlaybackEvent::Kind::NoteOn:
        return TimedMessage::Kind::NoteOn;
    case PlaybackEvent::Kind::NoteOff:
        return TimedMessage::Kind::NoteOff;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return TimedMessage::Kind::NoteOn;
}

} // namespace

std::optional<ChannelMessages> playedMessages(const Melody& melody) {
    PlaybackScore score;
    if (buildPlaybackScore(melody, score))
        return std::nullopt;
    RecordingSynthesizer synthesizer;
    EventSequencer sequencer(std::move(score), synthesizer);
    // An odd buffer size, so that the events fall inside the buffers, as a driver's would.
    std::vector<float> left(997);
    std::vector<float> right(997);
    while (!sequencer.finished())
        sequencer.render(left, right);
    // Seconds per quarter, divided by ticks per quarter, times frames per second. With 500000
    // microseconds, 96 ticks and 44100 frames this is 229.6875.
    const double framesPerTick = TMidi::microsecondsPerQuarter(melody.tempo()) / 1e6 /
                                 TMidi::Division * synthesizer.sampleRate();
    ChannelMessages messages;
    for (const RecordingSynthesizer::Call& call : synthesizer.calls()) {
        if (call.kind != RecordingSynthesizer::Call::Kind::Play)
            continue;
        const PlaybackEvent& event = call.event;
        // Frames are whole but tick times need not be, hence the rounding: at 229.6875 frames a
        // tick, frame 230 gives 1.001 and so tick 1.
        messages[event.channel].push_back(
            {std::llround(static_cast<double>(call.frame) / framesPerTick), kindOf(event.kind),
             event.key, event.velocity});
    }
    return messages;
}

std::vector<ImportedNote> importedNotes(std::span<const std::uint8_t> file) {
    const double ticksPerFileTick = TMidi::Division / double(readMidiFileEvents(file).division);
    std::vector<ImportedNote> notes;
    int rank = 0;
    for (const auto& [channel, messages] : fileMessages(file)) {
        // Start ticks of the notes still open, by key. With note-ons at 0 and 10 and note-offs at
        // 20 and 30, the notes run from 0 to 20 and from 10 to 30.
        std::map<int, std::deque<std::int64_t>> open;
        const auto before = notes.size();
        for (const TimedMessage& message : messages) {
            if (message.kind == TimedMessage::Kind::NoteOn) {
                open[message.key].push_back(message.tick);
                continue;
            }
            auto& starts = open[message.key];
            // Program changes and note-offs without an open note end here. A note-on that is never
            // closed stays in the queue and gives no note.
            if (message.kind != TimedMessage::Kind::NoteOff || starts.empty())
                continue;
            notes.push_back(
                {rank, static_cast<double>(starts.front()) * ticksPerFileTick, message.key,
                 static_cast<double>(message.tick - starts.front()) * ticksPerFileTick});
            starts.pop_front();
        }
        // Only a channel that gave a note takes a rank: if channels 0 and 9 have notes and channel
        // 3 only a program change, channel 9 has rank 1.
        if (notes.size() > before)
            ++rank;
    }
    // Notes were added in the order of their ends, so a long note stands after a short one that
    // began later.
    std::ranges::sort(notes, [](const ImportedNote& a, const ImportedNote& b) {
        return std::tie(a.channelRank, a.onset, a.pitch, a.length) <
               std::tie(b.channelRank, b.onset, b.pitch, b.length);
    });
    return notes;
}
