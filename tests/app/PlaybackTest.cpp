/*
 * Drives the main window's Play and Create WAV commands with a fake player, a hand-fired timer and
 * scripted answers, so neither sound nor real time is involved. The score comes from a fixture
 * field through the injected conversion function, not from the notes of the melody. A test opens a
 * melody, sets the player's position and fires the timer; the window then moves its marker,
 * scrolls or ends the playback. The host, player, timer and progress double share one log, which
 * lets the tests compare the order of calls between them.
 */
#include "app/MainWindow.h"

#include "app/Menu.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedProgressHost.h"
#include "platform/testing/ScriptedTimerHost.h"
#include "view/EditingState.h"

#include "FakePlayer.h"
#include "MelodyBuilder.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Lines = std::vector<std::string>;

/// Four systems of one staff each in the first part, at 65, 130, 195 and 260; a second part
/// plays beside it.
PlaybackScore handMadeScore() {
    // A chord is its start in seconds, its part, its staff and the second number of the marker:
    // {0.7, 1, 1, 30} gives the marker {1, 30} while the second part is displayed.
    PlaybackScore score;
    score.events = {
        {0.0, PlaybackEvent::Kind::NoteOn, 0, 60, 100},
        {2.5, PlaybackEvent::Kind::NoteOff, 0, 60, 0},
    };
    // The two chords at 2.0 are listed with staff 3 before staff 2, so taking the first one listed
    // would give the wrong marker.
    score.chords = {
        {0.25, 0, 0, 50}, {0.5, 0, 0, 70}, {0.7, 1, 1, 30}, {1.0, 0, 1, 50},
        {1.5, 0, 1, 90},  {2.0, 0, 3, 40}, {2.0, 0, 2, 60},
    };
    score.endSeconds = 2.5;
    return score;
}

class PlaybackTest : public ::testing::Test {
  protected:
    PlaybackTest() {
        host.setClientSize(Window::Edit, {640, 480});
        host.windows().setScrollRange(Window::Edit, {6, 20});
    }

    /// A new melody with the first part's four staves; the log starts empty.
    void openMelody() {
        // The result is queued before CmNew because the command runs its dialog to the end before
        // it returns. A CmNew without a queued result counts as cancelled.
        host.queueDialogResult(496);
        window.CmNew();
        MelodyBuilder(melody).on(melody.parts().at(0)).staves({65, 130, 195, 260});
        host.clearLog();
    }

    [[nodiscard]] std::optional<std::string> playItemText() const {
        return host.windows().menuItemText(static_cast<int>(Command::Play));
    }
    [[nodiscard]] std::optional<PlaybackMarker> marker() {
        return window.editWindow().playbackMarker();
    }
    [[nodiscard]] bool playing() const { return window.playback().isPlaying(); }

    /// The log's lines that the player and the timer wrote.
    [[nodiscard]] Lines playerCalls() const {
        // Keeps the log's order, so a test can also check that the timer stops before the player.
        // Cursor, dialog and export lines fall away.
        Lines calls;
        std::ranges::copy_if(host.log(), std::back_inserter(calls), [](const std::string& line) {
            return line.find("Player") != std::string::npos ||
                   line.find("Timer") != std::string::npos;
        });
        return calls;
    }

    // The order of the members matters. The player, timer and progress doubles take the host's log
    // when they are built, and the window takes the addresses of all of these, so it comes last
    // and is destroyed first.
    Melody melody;
    ScriptedHost host;
    FakePlayer player{host.callLog()};
    ScriptedTimerHost timer{host.callLog()};
    PlaybackScore score = handMadeScore();
    std::optional<MidiError> conversionError;
    std::optional<std::string> wavFailure;
    bool wavRunsOutOfMemory = false;
    ScriptedProgressHost progress{host.callLog()};
    TemporaryDirectory directory;
    // Both functions capture the fixture and read its fields when they are called, so a test can
    // change the score, the conversion error or the export's outcome after the window exists.
    MainWindow window{melody,
                      host,
                      {.screenWidth = 640,
                       .playback = {.player = &player,
                                    .timer = &timer,
                                    .convert =
                                        [this](const Melody&, PlaybackScore& converted) {
                                            converted = score;
                                            return conversionError;
                                        }},
                       .exportWav =
                           [this](const Melody&, const std::string& path, Progress& steps) {
                               // Noted before any outcome is chosen, so an export that fails, is
                               // cancelled or throws still shows in the log.
                               host.note("exportWav " + path);
                               if (wavRunsOutOfMemory)
                                   throw std::bad_alloc();
                               // Reports five steps, 0 to 4 of 4. A cancel returns at once, before
                               // the scripted failure is looked at.
                               for (std::uint64_t done = 0; done <= 4; ++done) {
                                   if (steps.advance(done, 4) == Proceed::Cancel)
                                       return ExportOutcome::cancelled();
                               }
                               return wavFailure ? ExportOutcome::failed(*wavFailure)
                                                 : ExportOutcome::written();
                           },
                       .progressHost = &progress}};
};

// CmPlay is called directly as well, since a grayed item alone would not prove that the command
// itself refuses. After opening, the test does not call UpdateMenu again: the items must already
// be enabled.
TEST_F(PlaybackTest, PlayAndCreateWavWaitForAMelody) {
    window.UpdateMenu();
    for (const Command command : {Command::Play, Command::CreateWav}) {
        EXPECT_EQ(host.windows().menuItem(static_cast<int>(command)), MenuItemState::Grayed);
    }
    window.CmPlay();
    EXPECT_TRUE(playerCalls().empty());
    openMelody();
    for (const Command command : {Command::Play, Command::CreateWav}) {
        EXPECT_EQ(host.windows().menuItem(static_cast<int>(command)), MenuItemState::Enabled);
    }
    EXPECT_EQ(playItemText(), "&Play\tSpace");
}

// The first part's systems start at 0.25, 1.0 and 2.0 s; the third has no chord of its own
// before the fourth's, and the second part's chord at 0.7 s lies on its second staff.
TEST_F(PlaybackTest, PlayStartsAtTheStartOrAtTheFirstShownSystem) {
    struct Row {
        const char* name;
        ScrollUnits scroll;
        std::string started;
    };
    // The vertical scroll values fit a unit of 20 pixels and staves 24 pixels high. At 4 units the
    // view starts at 80, still inside the first staff (65 to 89); at 5 it starts at 100, so the
    // second system is the first shown. At 8 it starts at 160, past the second staff's end at 154.
    // At 20 no system is left in view and playing falls back to the start.
    const Row rows[] = {
        {"not scrolled", {}, "startPlayer 0"},
        {"scrolled across only", {3, 0}, "startPlayer 0"},
        {"the first staff still reaching in", {0, 4}, "startPlayer 0"},
        {"the second system first", {0, 5}, "startPlayer 1"},
        {"the third system first", {0, 8}, "startPlayer 2"},
        {"past every system", {0, 20}, "startPlayer 0"},
    };
    openMelody();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.windows().setScrollPosition(Window::Edit, row.scroll);
        host.clearLog();
        window.CmPlay();
        EXPECT_EQ(playerCalls(), (Lines{row.started, "startTimer 30"}));
        // CmPlay toggles, so this call stops the playback and lets the next row start one.
        window.CmPlay();
    }
}

TEST_F(PlaybackTest, PlayAgainStopsAndTheItemSaysWhichItDoes) {
    openMelody();
    window.dispatch(Command::Play);
    EXPECT_TRUE(playing());
    EXPECT_EQ(playItemText(), "&Stop\tSpace");
    EXPECT_EQ(player.startedEvents(), score.events.size());
    window.dispatch(Command::Play);
    EXPECT_FALSE(playing());
    EXPECT_EQ(playItemText(), "&Play\tSpace");
    // The timer stops before the player does, and the whole cycle leaves the melody unmodified.
    EXPECT_EQ(playerCalls(), (Lines{"startPlayer 0", "startTimer 30", "stopTimer", "stopPlayer"}));
    EXPECT_EQ(marker(), std::nullopt);
    EXPECT_FALSE(melody.modified());
}

TEST_F(PlaybackTest, TheMarkerStandsAtTheChordOfTheDisplayedPartNowSounding) {
    struct Row {
        const char* name;
        double position;
        std::optional<PlaybackMarker> marker;
    };
    // The marker is the latest chord of the displayed part that has started. At 0.75 the chord at
    // 0.7 belongs to the other part, so the one from 0.5 stays; at 1.2 the chord from 1.0 holds
    // until 1.5. The last row moves backwards, so the marker must be found anew from the position
    // and not only advance.
    const Row rows[] = {
        {"before the part's first chord", 0.2, std::nullopt},
        {"on the first chord's start", 0.25, PlaybackMarker{0, 50}},
        {"just before the second", 0.49, PlaybackMarker{0, 50}},
        {"on the second", 0.5, PlaybackMarker{0, 70}},
        {"past the other part's chord", 0.75, PlaybackMarker{0, 70}},
        {"on the next system", 1.2, PlaybackMarker{1, 50}},
        {"chords starting together, the lowest staff", 2.1, PlaybackMarker{2, 60}},
        {"back before the first", 0.0, std::nullopt},
    };
    openMelody();
    window.CmPlay();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        player.setPosition(row.position);
        timer.elapse();
        EXPECT_EQ(marker(), row.marker);
    }
}

TEST_F(PlaybackTest, TheMarkerFollowsTheDisplayedPartWhenItChanges) {
    openMelody();
    // The second part needs two staves because its only chord lies on staff 1.
    MelodyBuilder(melody).part().staves({65, 130});
    window.CmPlay();
    player.setPosition(0.8);
    timer.elapse();
    EXPECT_EQ(marker(), (PlaybackMarker{0, 70}));
    // The position stays at 0.8 and playback is not restarted. Only the displayed part changes, so
    // the next tick picks that part's chord from 0.7 in place of the first part's from 0.5.
    melody.setCurrentPart(1);
    timer.elapse();
    EXPECT_EQ(marker(), (PlaybackMarker{1, 30}));
}

TEST_F(PlaybackTest, TheViewScrollsToTheSoundingChord) {
    openMelody();
    // With only 120 pixels of height the first staff at 65 is in view, but the third at 195 is
    // not, so only the later chord has to scroll.
    host.setClientSize(Window::Edit, {640, 120});
    window.CmPlay();
    player.setPosition(0.5);
    timer.elapse();
    EXPECT_EQ(host.windows().scrollPosition(Window::Edit), (ScrollUnits{0, 0}));
    // The top at 195 less 12 is 183, which in units of 20 pixels rounds down to 9.
    player.setPosition(2.1);
    timer.elapse();
    // The third staff's system from 12 pixels above its top.
    EXPECT_EQ(host.windows().scrollPosition(Window::Edit), (ScrollUnits{0, 9}));
}

TEST_F(PlaybackTest, AtTheEndTheMarkerGoesAndTheItemSaysPlayAgain) {
    openMelody();
    window.CmPlay();
    player.setPosition(1.0);
    timer.elapse();
    ASSERT_TRUE(marker());
    host.clearLog();
    // The window learns of the end on the next tick, so the timer has to fire once more after the
    // player has finished. The window still stops the player then, as the log shows.
    player.finish();
    timer.elapse();
    EXPECT_FALSE(playing());
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(marker(), std::nullopt);
    EXPECT_EQ(playItemText(), "&Play\tSpace");
    EXPECT_EQ(playerCalls(), (Lines{"stopTimer", "stopPlayer"}));
}

TEST_F(PlaybackTest, NewOpenExitAndEveryChangeStopIt) {
    struct Row {
        const char* name;
        std::function<void()> action;
        bool stops;
    };
    bool closeRequested = false;
    window.setCloseRequest([&] { closeRequested = true; });
    // The order of the rows matters: undo takes back the system that the pencil inserted, and redo
    // puts it in again. The erasure hits no symbol and the zoom changes only the view, so both let
    // the playback go on.
    const Row rows[] = {
        {"New, cancelled", [&] { window.CmNew(); }, true},
        {"Open, cancelled", [&] { window.CmOpen(); }, true},
        {"Exit", [&] { window.CmExit(); }, true},
        {"a system inserted with the pencil",
         [&] {
             window.editingState().chooseTool(EditingTool::Pencil);
             window.editWindow().WMLButtonDown({100, 400}, {});
         },
         true},
        {"an erasure of nothing",
         [&] {
             window.editWindow().WMRButtonDown({300, 70}, {});
         },
         false},
        {"undo", [&] { window.CmUndo(); }, true},
        {"redo", [&] { window.CmRedo(); }, true},
        {"a zoom", [&] { window.CmZoomIn(); }, false},
    };
    openMelody();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.CmPlay();
        player.setPosition(0.5);
        timer.elapse();
        row.action();
        EXPECT_EQ(playing(), !row.stops);
        EXPECT_EQ(player.isPlaying(), !row.stops);
        EXPECT_EQ(timer.isRunning(), !row.stops);
        EXPECT_EQ(marker().has_value(), !row.stops);
        // A row that does not stop the playback is stopped here; otherwise the next row's CmPlay
        // would stop it instead of starting it.
        if (playing())
            window.CmPlay();
    }
    EXPECT_TRUE(closeRequested);
}

TEST_F(PlaybackTest, AFailedStartSaysWhyOncePerPlayAndChangesNothing) {
    openMelody();
    player.failStarts("no audio output device");
    for (int press = 1; press <= 2; ++press) {
        window.dispatch(Command::Play);
        // Exactly one more message per press: a failed start must neither repeat its message nor
        // leave a state in which the second press counts as a stop.
        ASSERT_EQ(host.shownMessages().size(), std::size_t(press));
        EXPECT_EQ(host.shownMessages().back(),
                  (Message{.owner = Window::Main,
                           .text = "Cannot play: no audio output device",
                           .icon = Icon::Exclamation}));
        EXPECT_FALSE(playing());
        EXPECT_FALSE(timer.isRunning());
        EXPECT_EQ(playItemText(), "&Play\tSpace");
    }
    EXPECT_FALSE(melody.modified());
    EXPECT_EQ(marker(), std::nullopt);

    // Once the device works, the same command plays, so the earlier failures have left nothing
    // behind.
    player.failStarts(std::nullopt);
    window.dispatch(Command::Play);
    EXPECT_TRUE(playing());
}

TEST_F(PlaybackTest, AMelodyThatCannotBeConvertedIsNotPlayed) {
    openMelody();
    conversionError = MidiError{.kind = MidiErrorKind::UnknownSymbolKind, .reason = "kind 99"};
    window.CmPlay();
    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages().back().text, "Cannot play: " + conversionError->message());
    // The conversion comes before the player and the timer, so neither is touched when it fails.
    EXPECT_TRUE(playerCalls().empty());
}

TEST_F(PlaybackTest, CreateWavAsksForTheFileAndWhetherToReplaceItThenExports) {
    const std::string existing = directory / "old.wav";
    directory.write("old.wav", "taken");
    const std::string fresh = directory / "tune";
    struct Row {
        const char* name;
        std::optional<std::string> chosen;
        std::optional<Answer> replace;
        std::optional<std::string> failure;
        Lines exported;
        std::optional<std::string> message;
    };
    const Row rows[] = {
        {"cancelled", std::nullopt, std::nullopt, std::nullopt, {}, std::nullopt},
        {"a new name, the extension added",
         fresh,
         std::nullopt,
         std::nullopt,
         {"exportWav " + fresh + ".wav"},
         std::nullopt},
        {"a file not to replace", existing, Answer::No, std::nullopt, {}, std::nullopt},
        {"a file to replace",
         existing,
         Answer::Yes,
         std::nullopt,
         {"exportWav " + existing},
         std::nullopt},
        {"a failure",
         fresh,
         std::nullopt,
         "No space left on device",
         {"exportWav " + fresh + ".wav"},
         "The melody could not be exported to " + fresh + ".wav:\nNo space left on device"},
    };
    openMelody();
    // Saving gives the melody the name from which the chooser's suggestion, "song.wav", is made.
    host.queueFile(directory / "song");
    window.CmSaveAs();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.clearLog();
        // Messages are counted from here, so that each row looks only at its own.
        const std::size_t shownBefore = host.shownMessages().size();
        host.queueFile(row.chosen);
        // An answer is queued only for rows that expect the question. The scripted export writes
        // no file, so "tune.wav" never exists and the failure row is not asked about replacing it.
        if (row.replace)
            host.queueAnswer(*row.replace);
        wavFailure = row.failure;
        window.dispatch(Command::CreateWav);
        EXPECT_EQ(host.log().front(), "chooseFileToSave \"Create WAV\" \"*.wav\" \"song.wav\"");
        Lines exported;
        std::ranges::copy_if(host.log(), std::back_inserter(exported),
                             [](const std::string& line) { return line.starts_with("exportWav"); });
        EXPECT_EQ(exported, row.exported);
        Lines shown;
        for (auto message = host.shownMessages().begin() + std::ptrdiff_t(shownBefore);
             message != host.shownMessages().end(); ++message)
            shown.push_back(message->text);
        // The question about replacing comes first and the failure after it, in the order in which
        // the user sees them.
        Lines wanted;
        if (row.replace)
            wanted.emplace_back("File already exists. Overwrite?");
        if (row.message)
            wanted.push_back(*row.message);
        EXPECT_EQ(shown, wanted);
    }
}

TEST_F(PlaybackTest, CreateWavStartsFromTheMelodysNameAndWaitsWithTheHourglass) {
    openMelody();
    host.queueFile(std::nullopt);
    window.CmCreateWav();
    // A melody that was never saved has no name to suggest, and a cancelled chooser leaves no
    // other trace: no cursor change, no progress and no export.
    EXPECT_EQ(host.log(), Lines{"chooseFileToSave \"Create WAV\" \"*.wav\" \"\""});

    host.queueFile(directory / "song");
    window.CmSaveAs();
    host.clearLog();
    const std::string path = directory / "song.wav";
    host.queueFile(path);
    window.CmCreateWav();
    // The whole log is compared, so the hourglass must be set before the progress starts and taken
    // away after the export ends.
    EXPECT_EQ(host.log(), (Lines{"chooseFileToSave \"Create WAV\" \"*.wav\" \"song.wav\"",
                                 "setCursor Hourglass",
                                 "progress \"Create WAV\" \"Rendering " + path + "\" Cancel",
                                 "exportWav " + path, "progress done 4 of 4", "setCursor none"}));
    EXPECT_TRUE(host.shownMessages().empty());
}

// However Create WAV ends, the melody stays open and as modified as it was: a cancel says
// nothing, a failure and a lack of memory say why.
TEST_F(PlaybackTest, CreateWavThatIsCancelledOrFailsKeepsTheMelodyOpenAndModified) {
    struct Row {
        const char* name;
        bool cancel;
        std::optional<std::string> failure;
        bool outOfMemory;
        std::optional<std::string> message;
    };
    const std::string path = directory / "tune.wav";
    const std::string failed = "The melody could not be exported to " + path + ":\n";
    const Row rows[] = {
        {"cancelled", true, std::nullopt, false, std::nullopt},
        {"failed", false, "the sound would last 9 h", false, failed + "the sound would last 9 h"},
        {"out of memory", false, std::nullopt, true, failed + "Cannot allocate memory"},
    };
    openMelody();
    // Set by hand, so that an export which cleared the flag as a save does would be noticed.
    melody.setModified(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t shownBefore = host.shownMessages().size();
        host.clearLog();
        host.queueFile(path);
        if (row.cancel)
            progress.cancelAt(2);
        // Both fields are set anew in each row, so one row's failure does not reach the next. In
        // the last row the export throws std::bad_alloc, which the window must turn into a message
        // of the same form as an ordinary failure.
        wavFailure = row.failure;
        wavRunsOutOfMemory = row.outOfMemory;
        window.dispatch(Command::CreateWav);
        EXPECT_EQ(host.shownMessages().size(), shownBefore + (row.message ? 1 : 0));
        if (row.message) {
            EXPECT_EQ(host.shownMessages().back().text, *row.message);
        }
        EXPECT_TRUE(melody.melodyOpen());
        EXPECT_TRUE(melody.modified());
    }
}

} // namespace
