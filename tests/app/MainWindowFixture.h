#pragma once

#include "app/qt/QtMainWindow.h"
#include "model/Melody.h"
#include "platform/testing/ScriptedTimerHost.h"

#include "FakePlayer.h"
#include "MixedHost.h"
#include "TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <string_view>

class QAction;

/// The real main window, shown offscreen and active, with the user's answers scripted; it
/// plays `score` on a fake player, ticked by hand, and writes no WAV file.
class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    /// The menu item with that text, in any popup; fails the test when there is none.
    [[nodiscard]] QAction* menuItem(std::string_view text) const;
    /// Chooses the menu item as the user does.
    void choose(std::string_view text) const;
    /// File > New with the first staff width.
    void newMelody();

    TemporaryDirectory directory;
    ScriptedHost scripted;
    QtHost qt;
    MixedHost host{scripted, qt};
    Melody melody;
    FakePlayer player{scripted.callLog()};
    ScriptedTimerHost timer{scripted.callLog()};
    PlaybackScore score;
    QtMainWindow window{melody,
                        host,
                        qt.windows(),
                        {.playback = {.player = &player,
                                      .timer = &timer,
                                      .convert =
                                          [this](const Melody&, PlaybackScore& converted) {
                                              converted = score;
                                              return std::optional<MidiError>();
                                          }},
                         .exportWav = [](const Melody&, const std::string&, Progress&) {
                             return ExportOutcome::written();
                         }}};
};
