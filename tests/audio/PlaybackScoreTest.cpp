/*
 * Builds melodies and checks the PlaybackScore made from them. The central test exports the same
 * melody with TMidi, reads the file back and compares it with the score channel by channel, so
 * playback and export must agree. Others check the event order, the end time, where chords start
 * and how an unknown symbol fails. buildPlaybackScore returns an optional error, so ASSERT_FALSE
 * on it means success, and the score is looked at only after that.
 */
#include "audio/PlaybackScore.h"

#include "FakeSymbol.h"
#include "MelodyBuilder.h"
#include "MidiFileEvents.h"
#include "midi/MidiFileWriter.h"
#include "midi/TMidi.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Kind = PlaybackEvent::Kind;

// Lengths are in units where 64 is a quarter, so 32 is an eighth and 128 a half.
std::unique_ptr<Note> note(int x, int y, int length = 64) {
    return std::make_unique<Note>(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                  static_cast<std::int16_t>(length), 0);
}

std::unique_ptr<Rest> rest(int x) {
    return std::make_unique<Rest>(static_cast<std::int16_t>(x), 64, 0);
}

// Three parts: a piano of two staves per system (two systems) with a chord, a sharp and a
// rest; a flute; and a part that only rests. Tempo 90, so that a tick is not a round number
// of seconds.
void buildSeveralParts(Melody& melody) {
    melody.setTempo(90);
    MelodyBuilder build(melody);
    // Four staves for a part of two: staves 0 and 1 form the first system, 2 and 3 the second.
    build.part(2, "Piano").staves({65, 130, 195, 260});
    Part& piano = build.currentPart();
    build.on(piano.staves().at(0))
        .add(note(40, 12))
        .add(note(40, 6))
        .add(note(80, 9))
        .add(rest(120));
    // The half note lasts two quarters, while the staff above fills three with chord, note and
    // rest. The second system can therefore start only after three quarters.
    build.on(piano.staves().at(1)).add(note(40, 24, 128)).add(std::make_unique<Bar>(100, 0));
    build.on(piano.staves().at(2)).add(std::make_unique<SharpNote>(40, 12, 32, 0));
    build.on(piano.staves().at(3)).add(note(40, 18)).add(note(60, 18));
    build.part(1, "Flute").instrument(73).staff().add(note(30, 3)).add(note(60, 3, 32));
    build.part(1, "Rests").instrument(40).staff().add(rest(30)).add(rest(60));
}

std::vector<std::uint8_t> exportedFile(const Melody& melody) {
    MidiFileWriter writer;
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so works
    // only in a void function.
    EXPECT_FALSE(TMidi::write(melody, writer));
    return {writer.bytes().begin(), writer.bytes().end()};
}

// One channel's events as the file's track gives them, times in seconds through its tempo.
std::vector<PlaybackEvent> fileEventsOf(const MidiFileEvents& file, std::size_t track) {
    // At tempo 90 the file gives 666,666 µs for 96 ticks, about 0.00694 s a tick.
    const double secondsPerTick =
        file.microsecondsPerQuarter / 1e6 / static_cast<double>(file.division);
    std::vector<PlaybackEvent> events;
    for (const FileEvent& event : file.tracks[track]) {
        const auto channel = static_cast<std::uint8_t>(event.status & 0x0F);
        const double seconds = event.ticks * secondsPerTick;
        // The upper four bits tell the message kind and the lower four the channel. Other messages
        // in the file, such as control changes, are dropped before the comparison.
        switch (event.status & 0xF0) {
        case 0xC0:
            events.push_back({seconds, Kind::ProgramChange, channel, event.data1, 0});
            break;
        case 0x90:
            events.push_back({seconds, Kind::NoteOn, channel, event.data1, event.data2});
            break;
        case 0x80:
            events.push_back({seconds, Kind::NoteOff, channel, event.data1, event.data2});
            break;
        default:
            break;
        }
    }
    return events;
}

void expectSameEvents(const std::vector<PlaybackEvent>& played,
                      const std::vector<PlaybackEvent>& filed) {
    // A difference in size leaves the helper here, before the loop could index past the shorter
    // list. It does not end the calling test.
    ASSERT_EQ(played.size(), filed.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE("event " + std::to_string(i));
        EXPECT_NEAR(played[i].seconds, filed[i].seconds, 1e-9);
        EXPECT_EQ(played[i].kind, filed[i].kind);
        EXPECT_EQ(played[i].channel, filed[i].channel);
        EXPECT_EQ(played[i].key, filed[i].key);
        EXPECT_EQ(played[i].velocity, filed[i].velocity);
    }
}

} // namespace

TEST(PlaybackScoreTest, EachChannelPlaysExactlyTheEventsOfItsTrackInTheFile) {
    Melody melody;
    buildSeveralParts(melody);
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    const MidiFileEvents file = readMidiFileEvents(exportedFile(melody));
    ASSERT_EQ(file.division, 96);
    ASSERT_EQ(file.tracks.size(), 4u) << "the tempo track and three parts";

    // The score merges all parts into one list by time, while the file keeps a track for each.
    // Grouping by channel undoes the merge and keeps the order within each channel.
    std::map<int, std::vector<PlaybackEvent>> byChannel;
    for (const PlaybackEvent& event : score.events)
        byChannel[event.channel].push_back(event);
    ASSERT_EQ(byChannel.size(), 3u);
    // Starts at 1, as track 0 holds the tempo.
    for (std::size_t track = 1; track < file.tracks.size(); ++track) {
        SCOPED_TRACE("track " + std::to_string(track));
        const std::vector<PlaybackEvent> filed = fileEventsOf(file, track);
        ASSERT_FALSE(filed.empty());
        // The track's first event names its channel. Were that channel missing from the score, the
        // map would give an empty list and the size check would fail.
        expectSameEvents(byChannel[filed.front().channel], filed);
    }
}

TEST(PlaybackScoreTest, EventsAreInTimeOrderWithEveryProgramFirst) {
    Melody melody;
    buildSeveralParts(melody);
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    // Comparing with less-than accepts events at the same time in either order; the checks below
    // settle the order at the start.
    EXPECT_TRUE(std::is_sorted(
        score.events.begin(), score.events.end(),
        [](const PlaybackEvent& a, const PlaybackEvent& b) { return a.seconds < b.seconds; }));
    ASSERT_GE(score.events.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(score.events[i].kind, Kind::ProgramChange);
    // A program change carries its program in key. The second one is the flute's 73, so the
    // programs follow the order of the parts.
    EXPECT_EQ(score.events[1].key, 73);
    // Three in all, and the first three events were programs, so none comes later.
    EXPECT_EQ(std::count_if(score.events.begin(), score.events.end(),
                            [](const PlaybackEvent& e) { return e.kind == Kind::ProgramChange; }),
              3);
}

TEST(PlaybackScoreTest, TheEndIsTheLastNoteOff) {
    Melody melody;
    melody.setTempo(120);
    // A quarter takes 0.5 s at 120; it sounds for two thirds of it. The rest after the last
    // note adds nothing that sounds.
    MelodyBuilder(melody).part().staff().add(note(30, 12)).add(note(60, 12)).add(rest(90));
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    // The second note starts at 0.5 s and sounds for 0.333 s, which ends the score at about 0.833
    // s. Counting the rest would give 1.5 s.
    EXPECT_NEAR(score.endSeconds, 0.5 + 0.5 * 2 / 3, 1e-9);
    EXPECT_NEAR(score.soundingSeconds(), score.endSeconds + PlaybackScore::ReleaseSeconds, 1e-12);
}

TEST(PlaybackScoreTest, AMelodyWithoutNotesHasNoNotesAndEndsAtTheStart) {
    Melody melody;
    MelodyBuilder(melody).part().staff().add(rest(30));
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    // The part still sends its program, even though nothing follows it, and the rest does not move
    // the end.
    ASSERT_EQ(score.events.size(), 1u);
    EXPECT_EQ(score.events[0].kind, Kind::ProgramChange);
    EXPECT_EQ(score.endSeconds, 0);
}

TEST(PlaybackScoreTest, ChordsStartWhereTheirFirstSymbolStartsSounding) {
    Melody melody;
    buildSeveralParts(melody);
    PlaybackScore score;
    ASSERT_FALSE(buildPlaybackScore(melody, score));
    // Tempo 90: a quarter (96 ticks) takes 666,666 µs, as the file's tempo gives it.
    const double quarter = 0.666666;
    // Each row is time, part, staff and x. Rows at the same time are ordered by part, then by
    // staff. Staff numbers run through the systems, so the second system's staves are 2 and 3.
    const std::vector<ChordStart> expected{
        {0, 0, 0, 40},            // the chord of two notes, told once
        {0, 0, 1, 40},            // the half note of the second staff
        {0, 1, 0, 30},            // the flute
        {0, 2, 0, 30},            // a rest
        {quarter, 0, 0, 80},      //
        {quarter, 1, 0, 60},      // the flute's eighth
        {quarter, 2, 0, 60},      //
        {2 * quarter, 0, 0, 120}, // the rest
        {3 * quarter, 0, 2, 40},  // the second system starts after the half note (3 quarters)
        {3 * quarter, 0, 3, 40},  //
        {4 * quarter, 0, 3, 60},  //
    };
    ASSERT_EQ(score.chords.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("chord " + std::to_string(i));
        // The tolerance is tighter than the tempo's rounding: an exact 60 / 90 s would differ by
        // about 0.67 µs for each quarter and fail.
        EXPECT_NEAR(score.chords[i].seconds, expected[i].seconds, 1e-9);
        EXPECT_EQ(score.chords[i].part, expected[i].part);
        EXPECT_EQ(score.chords[i].staff, expected[i].staff);
        EXPECT_EQ(score.chords[i].x, expected[i].x);
    }
}

TEST(PlaybackScoreTest, FailsAsTheExportFailsOnAKindItDoesNotKnow) {
    Melody melody;
    auto unknown = std::make_unique<FakePoint>("odd", PlacementFlags::Free, std::int16_t{60});
    // Makes the symbol answer with kind 99, which the score builder must refuse. The ordinary note
    // before it shows that one unknown symbol is enough to fail the whole melody.
    unknown->setMidiAnswer({99, std::nullopt, std::nullopt, std::nullopt});
    MelodyBuilder(melody).part().staff().add(note(30, 12)).add(std::move(unknown));
    PlaybackScore score;
    const std::optional<MidiError> error = buildPlaybackScore(melody, score);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->kind, MidiErrorKind::UnknownSymbolKind);
    // The reason has to name the unknown kind, so that the message tells which one was met.
    EXPECT_NE(error->reason.find("99"), std::string::npos) << error->reason;
}
