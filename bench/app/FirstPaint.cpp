#include "FirstPaint.h"

#include "app/qt/App.h"
#include "app/qt/QtEditWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using SteadyClock = std::chrono::steady_clock;

/// Watches every event of the application for the first paint of the edit window's viewport.
/// The paint runs when the filter has let it through; a call queued then runs once it is done
/// and the picture has gone to the screen.
class FirstPaintProbe final : public QObject {
  public:
    explicit FirstPaintProbe(SteadyClock::time_point start) : m_start(start) {}

    [[nodiscard]] double paintBegan() const { return m_paintBegan; }
    [[nodiscard]] double paintEnded() const { return m_paintEnded; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_paintBegan == 0 && event->type() == QEvent::Paint && isEditViewport(watched)) {
            m_paintBegan = since(m_start);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_paintEnded = since(m_start);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    static double since(SteadyClock::time_point start) {
        return std::chrono::duration<double>(SteadyClock::now() - start).count();
    }
    static bool isEditViewport(const QObject* object) {
        const auto* area = dynamic_cast<const QtEditWindow*>(object->parent());
        return area != nullptr && object == area->viewport();
    }

    SteadyClock::time_point m_start;
    double m_paintBegan = 0;
    double m_paintEnded = 0;
};

} // namespace

void runToFirstPaint(int argc, char** argv, const char* file) {
    const SteadyClock::time_point start = SteadyClock::now();
    App app(argc, argv, std::nullopt);
    const double made = std::chrono::duration<double>(SteadyClock::now() - start).count();
    FirstPaintProbe probe(start);
    QCoreApplication::instance()->installEventFilter(&probe);
    const int status = app.run(file);
    if (status != 0 || probe.paintEnded() == 0)
        std::_Exit(EXIT_FAILURE);
    std::printf("%.6f %.6f %.6f\n", made, probe.paintBegan(), probe.paintEnded());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
