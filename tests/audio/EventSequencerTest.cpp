/*
 * Drives an EventSequencer over a short score and reads back what reached a RecordingSynthesizer,
 * which notes each call with its frame. At 1,000 frames a second, score times turn into whole
 * frames, so the tests can ask for exact frames. They cover buffer boundaries, the sound inside
 * one buffer, seeking, stopping and finishing. The sequencer moves on only through render and
 * seek, so every test renders before it looks at the recording.
 */
#include "audio/EventSequencer.h"

#include "audio/testing/RecordingSynthesizer.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

using Kind = PlaybackEvent::Kind;
using Call = RecordingSynthesizer::Call;

// A rate of 1,000 frames a second makes every frame a millisecond.
constexpr int rate = 1000;

// Holds two events at one instant: at 0.25 s key 60 ends and key 62 starts, so their order in the
// list is tested too. Channel 1 starts 10 frames later and ends last, which sets endSeconds.
PlaybackScore smallScore() {
    PlaybackScore score;
    score.events = {
        {0.0, Kind::ProgramChange, 0, 73, 0}, {0.0, Kind::NoteOn, 0, 60, 64},
        {0.25, Kind::NoteOff, 0, 60, 64},     {0.25, Kind::NoteOn, 0, 62, 64},
        {0.26, Kind::NoteOn, 1, 67, 64},      {0.5, Kind::NoteOff, 0, 62, 64},
        {0.75, Kind::NoteOff, 1, 67, 64},
    };
    score.endSeconds = 0.75;
    return score;
}

// Renders the whole score plus a little in buffers of `frames`, as an audio callback would.
void renderAll(EventSequencer& sequencer, std::size_t frames) {
    std::vector<float> left(frames);
    std::vector<float> right(frames);
    // Both conditions are needed: the last event may be sent before the extra 0.1 s has been
    // rendered. With 64 frames the loop ends at frame 896, the first multiple past 850. A size of
    // zero would never move the position.
    while (!sequencer.finished() || sequencer.position() < sequencer.score().endSeconds + 0.1)
        sequencer.render(left, right);
}

// The recording knows only whole frames, so the expected times take the same rounding and can then
// be compared with plain equality.
std::vector<PlaybackEvent> roundedToFrames(std::vector<PlaybackEvent> events) {
    for (PlaybackEvent& event : events)
        event.seconds = static_cast<double>(std::llround(event.seconds * rate)) / rate;
    return events;
}

} // namespace

TEST(EventSequencerTest, EveryEventGoesOutAtItsOwnFrameWhateverTheBufferSize) {
    struct Case {
        const char* name;
        std::size_t frames;
    };
    // With 250 frames, the two events at 0.25 s fall on frame 0 of the second buffer. With 64 they
    // fall on frame 58 of the fourth, as 250 - 192 = 58.
    const Case cases[] = {
        {"one frame", 1},
        {"an event on a buffer's first frame", 250},
        {"buffers that split the events", 64},
        {"one buffer for everything", 4096},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RecordingSynthesizer synthesizer(rate);
        EventSequencer sequencer(smallScore(), synthesizer);
        renderAll(sequencer, row.frames);
        EXPECT_EQ(synthesizer.playedEvents(), roundedToFrames(smallScore().events));
    }
}

TEST(EventSequencerTest, TheSoundFollowsTheEventsWithinABuffer) {
    RecordingSynthesizer synthesizer(rate);
    PlaybackScore score;
    score.events = {{0.010, Kind::NoteOn, 0, 60, 64}, {0.030, Kind::NoteOff, 0, 60, 64}};
    EventSequencer sequencer(std::move(score), synthesizer);
    std::vector<float> left(50);
    std::vector<float> right(50);
    sequencer.render(left, right);
    for (std::size_t frame = 0; frame < left.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // The note-on counts from its own frame and the note-off silences its own frame: frame 10
        // sounds, 29 sounds, 30 does not.
        const float expected =
            frame >= 10 && frame < 30 ? RecordingSynthesizer::SoundingLevel : 0.0F;
        EXPECT_EQ(left[frame], expected);
        EXPECT_EQ(right[frame], expected);
    }
    EXPECT_EQ(sequencer.frame(), 50);
    EXPECT_DOUBLE_EQ(sequencer.position(), 0.050);
}

TEST(EventSequencerTest, SeekingPlaysTheProgramsBeforeAndSkipsTheNotesThatStartedBefore) {
    struct Case {
        const char* name;
        double from;
        std::vector<PlaybackEvent> first;
    };
    // Each row lists the first two events expected after the seek. The program change is dated at
    // the new position, not at its original time. Events exactly at the position still play, so
    // 0.25 gives the note-off of key 60, while 0.251 goes straight on to 0.26. A negative time
    // counts as 0.
    const Case cases[] = {
        {"from the start",
         0.0,
         {{0.0, Kind::ProgramChange, 0, 73, 0}, {0.0, Kind::NoteOn, 0, 60, 64}}},
        {"just before an event",
         0.249,
         {{0.249, Kind::ProgramChange, 0, 73, 0}, {0.25, Kind::NoteOff, 0, 60, 64}}},
        {"at an event",
         0.25,
         {{0.25, Kind::ProgramChange, 0, 73, 0}, {0.25, Kind::NoteOff, 0, 60, 64}}},
        {"just after it",
         0.251,
         {{0.251, Kind::ProgramChange, 0, 73, 0}, {0.26, Kind::NoteOn, 1, 67, 64}}},
        {"before the start",
         -1.0,
         {{0.0, Kind::ProgramChange, 0, 73, 0}, {0.0, Kind::NoteOn, 0, 60, 64}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        RecordingSynthesizer synthesizer(rate);
        EventSequencer sequencer(smallScore(), synthesizer);
        sequencer.seek(row.from);
        // The recording counts frames from its own start; the sequencer's position is the
        // melody's.
        const double start = sequencer.position();
        // The start had to be read before this call, since rendering moves the position.
        renderAll(sequencer, 64);
        std::vector<PlaybackEvent> played = synthesizer.playedEvents();
        for (PlaybackEvent& event : played)
            event.seconds += start;
        ASSERT_GE(played.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            // Adding the start can leave a tiny floating-point difference, so time gets a
            // tolerance. It is then overwritten with the expected value, so that the equality
            // below judges the remaining fields alone.
            EXPECT_NEAR(played[i].seconds, row.first[i].seconds, 1e-9);
            played[i].seconds = row.first[i].seconds;
            EXPECT_EQ(played[i], row.first[i]);
        }
    }
}

TEST(EventSequencerTest, StopSendsAllNotesOffAndNothingAfterIt) {
    RecordingSynthesizer synthesizer(rate);
    EventSequencer sequencer(smallScore(), synthesizer);
    std::vector<float> left(300);
    std::vector<float> right(300);
    // Frames 0 to 299 take in the events up to 0.26 s and leave the note-offs at 0.5 and 0.75 s
    // unsent, which is why finished stays false after the stop.
    sequencer.render(left, right);
    sequencer.stop();
    ASSERT_FALSE(synthesizer.calls().empty());
    const Call& last = synthesizer.calls().back();
    EXPECT_EQ(last.kind, Call::Kind::AllNotesOff);
    EXPECT_EQ(last.frame, 300);
    EXPECT_FALSE(sequencer.finished());
    EXPECT_EQ(synthesizer.calls().size(), 6u) << "the five events up to 0.26 s, then all-notes-off";
}

TEST(EventSequencerTest, FinishesWithTheLastEvent) {
    RecordingSynthesizer synthesizer(rate);
    EventSequencer sequencer(smallScore(), synthesizer);
    // 750 frames are numbered 0 to 749, so an event due at frame 750 belongs to the next buffer,
    // and a single further frame is enough to send it.
    std::vector<float> left(750);
    std::vector<float> right(750);
    sequencer.render(left, right);
    EXPECT_FALSE(sequencer.finished()) << "the last note-off is due at frame 750";
    sequencer.render(std::span(left).first(1), std::span(right).first(1));
    EXPECT_TRUE(sequencer.finished());
}
