/*
 * Runs a task synchronously with a Progress that counts calls of advance and answers Cancel from
 * the chosen one on. The log gets a line before the task and a summary after it.
 */
#include "platform/testing/ScriptedProgressHost.h"

#include "platform/testing/CallLog.h"

#include <string>

namespace {

class ScriptedProgress final : public Progress {
  public:
    explicit ScriptedProgress(std::optional<int> cancelAt) : m_cancelAt(cancelAt) {}

    Proceed advance(std::uint64_t done, std::uint64_t total) override {
        m_done = done;
        m_total = total;
        // With cancelAt(2), calls 0 and 1 continue and the third cancels; m_cancelled then stays
        // set.
        if (m_cancelAt && m_calls++ >= *m_cancelAt)
            m_cancelled = true;
        return m_cancelled ? Proceed::Cancel : Proceed::Continue;
    }
    [[nodiscard]] std::string summary() const {
        return callLine(m_cancelled ? "progress cancelled" : "progress done", m_done, "of",
                        m_total);
    }

  private:
    std::optional<int> m_cancelAt;
    int m_calls = 0;
    bool m_cancelled = false;
    std::uint64_t m_done = 0;
    std::uint64_t m_total = 0;
};

} // namespace

void ScriptedProgressHost::run(const ProgressRequest& request,
                               const std::function<void(Progress&)>& task) {
    const bool cancellable = request.cancellable == Cancellable::Yes;
    m_log.add(callLine("progress", quoted(request.title), quoted(request.text),
                       cancellable ? "Cancel" : "NoCancel"));
    ScriptedProgress progress(cancellable ? m_cancelAt : std::nullopt);
    // Cleared even when the task cannot be cancelled, so the setting never carries over to a later
    // task.
    m_cancelAt.reset();
    task(progress);
    m_log.add(progress.summary());
}
