// A melody played through the sequencer into the recording synthesizer sounds exactly the
// events of its MIDI file, each at its time to the frame.
#include "MelodyBuilder.h"
#include "MidiFileEvents.h"
#include "audio/EventSequencer.h"
#include "audio/testing/RecordingSynthesizer.h"
#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Kind = PlaybackEvent::Kind;

struct Heard {
    std::int64_t frame;
    Kind kind;
    std::uint8_t key;

    friend bool operator==(const Heard&, const Heard&) = default;
};

void PrintTo(const Heard& heard, std::ostream* out) {
    *out << "frame " << heard.frame << " kind " << static_cast<int>(heard.kind) << " key "
         << static_cast<int>(heard.key);
}

// Two parts at tempo 100: a piano of quarters and a chord, a violin of eighths and a rest.
void buildSmallMelody(Melody& melody) {
    melody.setTempo(100);
    MelodyBuilder build(melody);
    build.part().staff();
    for (const int x : {30, 60, 90})
        build.add(std::make_unique<Note>(static_cast<std::int16_t>(x), 12, 64, 0));
    build.add(std::make_unique<Note>(90, 6, 64, 0));
    build.part().instrument(40).staff();
    build.add(std::make_unique<Note>(30, 3, 32, 0));
    build.add(std::make_unique<Rest>(60, 32, 0));
    build.add(std::make_unique<Note>(90, 0, 32, 0));
}

// The file's note and program events of each channel, at the frame of their time.
std::map<int, std::vector<Heard>> fileEvents(const Melody& melody, int sampleRate) {
    MidiFileWriter writer;
    EXPECT_FALSE(TMidi::write(melody, writer));
    const MidiFileEvents file = readMidiFileEvents(writer.bytes());
    const double secondsPerTick =
        file.microsecondsPerQuarter / 1e6 / static_cast<double>(file.division);
    std::map<int, std::vector<Heard>> byChannel;
    for (const std::vector<FileEvent>& track : file.tracks) {
        for (const FileEvent& event : track) {
            const std::int64_t frame = std::llround(event.ticks * secondsPerTick * sampleRate);
            const int channel = event.status & 0x0F;
            switch (event.status & 0xF0) {
            case 0xC0:
                byChannel[channel].push_back({frame, Kind::ProgramChange, event.data1});
                break;
            case 0x90:
                byChannel[channel].push_back({frame, Kind::NoteOn, event.data1});
                break;
            case 0x80:
                byChannel[channel].push_back({frame, Kind::NoteOff, event.data1});
                break;
            default:
                break;
            }
        }
    }
    return byChannel;
}

} // namespace

TEST(PlaybackTest, ASmallMelodyPlaysTheExportedEventsEachAtItsFrame) {
    Melody melody;
    buildSmallMelody(melody);
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    RecordingSynthesizer synthesizer;
    EventSequencer sequencer(std::move(score), synthesizer);
    // Buffers of 441 frames, as a driver would ask, which the events fall in between.
    std::vector<float> left(441);
    std::vector<float> right(441);
    while (!sequencer.finished())
        sequencer.render(left, right);

    std::map<int, std::vector<Heard>> heard;
    for (const RecordingSynthesizer::Call& call : synthesizer.calls()) {
        ASSERT_EQ(call.kind, RecordingSynthesizer::Call::Kind::Play);
        heard[call.event.channel].push_back({call.frame, call.event.kind, call.event.key});
    }
    const std::map<int, std::vector<Heard>> expected = fileEvents(melody, synthesizer.sampleRate());
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(heard, expected);
}
