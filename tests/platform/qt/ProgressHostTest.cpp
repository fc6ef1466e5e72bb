// The scripted progress host that the file commands' tests run exports through behaves as the
// Qt one does where both can: the task runs to its end before run returns, and a Cancel
// reaches it. These cases run against both.
#include "SideNames.h"
#include "platform/qt/QtProgressHost.h"
#include "platform/qt/QtWindowHost.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedProgressHost.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// How long a task that waits for something of the window's thread waits at most before the
/// test fails, in steps of a millisecond.
constexpr int Patience = 20'000;

// Both sides offer the same name, cancelSoon and host, so that the typed tests can run unchanged
// on either.
struct ScriptedSide {
    static constexpr const char* name = "Scripted";

    // The cancel is tied to a point in the progress, so this side needs no timer or event loop.
    void cancelSoon() { host.cancelAt(5); }

    CallLog log;
    ScriptedProgressHost host{log};
};

struct QtSide {
    static constexpr const char* name = "Qt";

    /// Presses the dialog's Cancel once it shows, as the user would.
    void cancelSoon() {
        // The dialog is looked for among the application's top-level windows. The timer keeps
        // repeating because an early tick may come before the dialog is visible.
        QObject::connect(&presser, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QProgressDialog*>(widget);
                if (dialog != nullptr && dialog->isVisible())
                    dialog->cancel();
            }
        });
        // Started before run, which does not return until the task ends; the ticks arrive through
        // the event loop that goes on meanwhile.
        presser.start(10ms);
    }

    // The host is built on windows, so windows has to be declared first. Members are destroyed in
    // reverse, which ends the timer before either host.
    QtWindowHost windows;
    QtProgressHost host{windows};
    QTimer presser;
};

template <typename Side> class ProgressHostTest : public testing::Test {
  protected:
    Side side;
};

using Sides = testing::Types<ScriptedSide, QtSide>;
TYPED_TEST_SUITE(ProgressHostTest, Sides, SideNames);

} // namespace

TYPED_TEST(ProgressHostTest, TheTaskRunsToItsEndBeforeRunReturns) {
    int steps = 0;
    this->side.host.run({.title = "Create WAV", .text = "tune.wav"}, [&](Progress& progress) {
        // Both ends count, 0 and 100, which makes 101 steps. A run that returned early would leave
        // fewer.
        for (int i = 0; i <= 100; ++i) {
            EXPECT_EQ(progress.advance(i, 100), Proceed::Continue);
            ++steps;
        }
    });
    EXPECT_EQ(steps, 101);
}

TYPED_TEST(ProgressHostTest, ACancelReachesTheTaskAndHolds) {
    this->side.cancelSoon();
    int continued = 0;
    int cancelled = 0;
    this->side.host.run({.title = "Create WAV", .text = "tune.wav"}, [&](Progress& progress) {
        // The task goes on asking after the first Cancel, until it has had three, to see that the
        // answer does not change back. Without any cancel it gives up after Patience steps, at
        // least 20 seconds.
        for (int i = 0; i < Patience && cancelled < 3; ++i) {
            if (progress.advance(static_cast<std::uint64_t>(i), Patience) == Proceed::Cancel) {
                ++cancelled;
                continue;
            }
            EXPECT_EQ(cancelled, 0) << "a cancel is for good";
            ++continued;
            std::this_thread::sleep_for(1ms);
        }
    });
    EXPECT_EQ(cancelled, 3);
    // The cancel has to reach a task already under way, not stop it at its first step.
    EXPECT_GT(continued, 0);
}

TEST(QtProgressHostTest, TheTaskRunsOffTheWindowsThreadWhileTheEventLoopGoesOn) {
    QtWindowHost windows;
    QtProgressHost host(windows);
    // Atomic because the window's thread counts it up while the task's thread reads it.
    std::atomic<int> ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(1ms);
    const std::thread::id window = std::this_thread::get_id();
    std::thread::id task;
    host.run({.title = "Export", .text = "tune", .cancellable = Cancellable::No},
             [&](Progress& progress) {
                 task = std::this_thread::get_id();
                 // The task ends early only if five ticks arrive, and those need the window's
                 // event loop. If run blocked that loop, ticks would stay at 0 and the check after
                 // the run would fail.
                 for (int i = 0; i < Patience && ticks < 5; ++i) {
                     EXPECT_EQ(progress.advance(0, 0), Proceed::Continue);
                     std::this_thread::sleep_for(1ms);
                 }
             });
    EXPECT_NE(task, window);
    EXPECT_GE(ticks, 5) << "the window's timers ran while the task did";
}

TEST(ScriptedProgressHostTest, LogsTheRequestAndHowTheTaskEnded) {
    CallLog log;
    ScriptedProgressHost host(log);
    // Returns at the first Cancel, so the figures in the log's last line show where the task
    // stopped.
    const auto task = [](Progress& progress) {
        for (int i = 0; i <= 4; ++i) {
            if (progress.advance(i, 4) == Proceed::Cancel)
                return;
        }
    };
    host.run({.title = "Create WAV", .text = "a.wav"}, task);
    host.cancelAt(2);
    host.run({.title = "Create WAV", .text = "b.wav"}, task);
    // The same cancel is scripted once more, but a run that is not cancellable ignores it and
    // reaches 4 of 4.
    host.cancelAt(2);
    host.run({.title = "Create MIDI", .text = "c.mid", .cancellable = Cancellable::No}, task);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "progress \"Create WAV\" \"a.wav\" Cancel",
                               "progress done 4 of 4",
                               "progress \"Create WAV\" \"b.wav\" Cancel",
                               "progress cancelled 2 of 4",
                               "progress \"Create MIDI\" \"c.mid\" NoCancel",
                               "progress done 4 of 4",
                           }));
}
