#pragma once

#include "platform/ProgressHost.h"

#include <optional>

class CallLog;

/// Runs each task at once on the test's thread, as if its dialog had shown, and presses
/// Cancel where the test says.
class ScriptedProgressHost final : public ProgressHost {
  public:
    explicit ScriptedProgressHost(CallLog& log) : m_log(log) {}

    /// The next task is cancelled at its call of advance number `advance` (from 0), as if the
    /// user had pressed Cancel just before it; an uncancellable task is not.
    void cancelAt(int advance) { m_cancelAt = advance; }

    /// "progress \"Create WAV\" \"Rendering tune.wav\" Cancel" (NoCancel for a task that
    /// cannot be cancelled); then, once the task has returned, "progress done" and the last
    /// steps it told, "done of total", or "progress cancelled" and them.
    void run(const ProgressRequest& request, const std::function<void(Progress&)>& task) override;

  private:
    CallLog& m_log;
    std::optional<int> m_cancelAt;
};
