// The scripted timer that the playback tests tick by hand behaves as the Qt timer does; these
// cases run against both.
#include "SideNames.h"
#include "platform/qt/QtTimerHost.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedTimerHost.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Short enough to keep the Qt cases quick, since those wait in real time.
constexpr auto interval = 10ms;

struct ScriptedSide {
    static constexpr const char* name = "Scripted";

    // No real time passes here: the tick comes from the call itself.
    void letTimePass() { timer.elapse(); }

    // The timer is built from the log, so the log has to be declared first.
    CallLog log;
    ScriptedTimerHost timer{log};
};

struct QtSide {
    static constexpr const char* name = "Qt";

    /// Runs the event loop for several intervals, as the editor's would between two inputs.
    void letTimePass() {
        QEventLoop loop;
        // Five intervals leave room for a late tick. The tests therefore ask for at least one
        // tick, not for an exact number.
        QTimer::singleShot(interval * 5, &loop, &QEventLoop::quit);
        loop.exec();
    }

    QtTimerHost timer;
};

template <typename Side> class TimerHostTest : public testing::Test {
  protected:
    // Made anew for each test, so no timer runs on from an earlier one.
    Side side;
    int ticks = 0;
};

using Sides = testing::Types<ScriptedSide, QtSide>;
TYPED_TEST_SUITE(TimerHostTest, Sides, SideNames);

} // namespace

TYPED_TEST(TimerHostTest, TicksOnlyBetweenStartAndStop) {
    this->side.letTimePass();
    EXPECT_FALSE(this->side.timer.isRunning());

    this->side.timer.start(interval, [this] { ++this->ticks; });
    EXPECT_TRUE(this->side.timer.isRunning());
    this->side.letTimePass();
    EXPECT_GE(this->ticks, 1);

    this->side.timer.stop();
    EXPECT_FALSE(this->side.timer.isRunning());
    // The count is remembered after stop, and a second wait shows that no late tick follows.
    const int stoppedAt = this->ticks;
    this->side.letTimePass();
    EXPECT_EQ(this->ticks, stoppedAt);
}

// Stopping from inside the callback must hold at once: two waits would otherwise give room for
// several ticks.
TYPED_TEST(TimerHostTest, ATickMayStopTheTimer) {
    this->side.timer.start(interval, [this] {
        ++this->ticks;
        this->side.timer.stop();
    });
    this->side.letTimePass();
    this->side.letTimePass();
    EXPECT_EQ(this->ticks, 1);
    EXPECT_FALSE(this->side.timer.isRunning());
}

// The first callback is dropped without ever being called, so the two do not tick side by side.
TYPED_TEST(TimerHostTest, ASecondStartReplacesTheFirst) {
    int firstTicks = 0;
    this->side.timer.start(interval, [&firstTicks] { ++firstTicks; });
    this->side.timer.start(interval, [this] { ++this->ticks; });
    this->side.letTimePass();
    EXPECT_EQ(firstTicks, 0);
    EXPECT_GE(this->ticks, 1);
}

// A needless stop must not keep a later start from working.
TYPED_TEST(TimerHostTest, StopWhenNotRunningChangesNothing) {
    this->side.timer.stop();
    EXPECT_FALSE(this->side.timer.isRunning());
    this->side.timer.start(interval, [this] { ++this->ticks; });
    this->side.letTimePass();
    EXPECT_GE(this->ticks, 1);
}
