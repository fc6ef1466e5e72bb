#include "platform/qt/QtProgressHost.h"

#include "platform/qt/QtWindowHost.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <limits>
#include <system_error>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// How long a task runs before its dialog shows: a shorter one ends without a flicker.
constexpr auto Moment = 400ms;
/// How often the dialog follows the task.
constexpr auto Tick = 30ms;
/// The dialog's steps from nothing to done.
constexpr int Steps = 1000;

/// Written by the task's thread and read by the window's, or the other way round.
class SharedProgress final : public Progress {
  public:
    Proceed advance(std::uint64_t done, std::uint64_t total) override {
        m_done = done;
        m_total = total;
        return m_cancelled ? Proceed::Cancel : Proceed::Continue;
    }
    void cancel() { m_cancelled = true; }
    [[nodiscard]] bool cancelled() const { return m_cancelled; }
    /// The steps done, or none when the task cannot say.
    [[nodiscard]] std::optional<int> steps() const {
        const std::uint64_t total = m_total;
        if (total == 0)
            return std::nullopt;
        return static_cast<int>(static_cast<double>(m_done) / static_cast<double>(total) * Steps);
    }

  private:
    std::atomic<std::uint64_t> m_done = 0;
    std::atomic<std::uint64_t> m_total = 0;
    std::atomic<bool> m_cancelled = false;
};

} // namespace

void QtProgressHost::run(const ProgressRequest& request,
                         const std::function<void(Progress&)>& task) {
    SharedProgress progress;
    std::atomic<bool> finished = false;
    std::thread worker;
    try {
        worker = std::thread([&] {
            task(progress);
            finished = true;
        });
    } catch (const std::system_error&) {
        // The system has no thread to give: the task runs here, and the window waits for it.
        task(progress);
        return;
    }

    QProgressDialog dialog(QString::fromStdString(request.text), QStringLiteral("Cancel"), 0, 0,
                           m_windows.widget(request.owner));
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Shown by the loop below, which knows when a moment has passed.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    dialog.hide();
    const bool cancellable = [&] {
        switch (request.cancellable) {
        case Cancellable::Yes:
            return true;
        case Cancellable::No:
            dialog.setCancelButton(nullptr);
            return false;
        }
        return false;
    }();
    QTimer tick;
    tick.start(Tick);
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    bool shown = false;
    while (!finished) {
        // Until the modal dialog shows (and again once it is cancelled) no window may take the
        // user's input, or the melody could change under the task.
        const bool guarded = dialog.isVisible() && !progress.cancelled();
        loop.processEvents(QEventLoop::WaitForMoreEvents |
                           (guarded ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents));
        if (!shown && clock.elapsed() >= Moment.count()) {
            shown = true;
            dialog.show();
        }
        // The button, Escape and the frame's Close all end in the dialog's cancel.
        if (cancellable && dialog.wasCanceled())
            progress.cancel();
        if (!dialog.isVisible())
            continue;
        if (const std::optional<int> steps = progress.steps()) {
            dialog.setMaximum(Steps);
            dialog.setValue(*steps);
        }
    }
    worker.join();
}
