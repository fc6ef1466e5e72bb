#include "platform/qt/QtTimerHost.h"

#include <utility>

QtTimerHost::QtTimerHost() {
    // The marker moves at the display's pace; a coarse timer would let it lag by tens of
    // milliseconds behind the sound.
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_tick)
            m_tick();
    });
}

void QtTimerHost::start(std::chrono::milliseconds interval, std::function<void()> tick) {
    m_tick = std::move(tick);
    m_timer.start(interval);
}

void QtTimerHost::stop() {
    m_timer.stop();
}
