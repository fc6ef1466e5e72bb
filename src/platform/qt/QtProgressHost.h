#pragma once

#include "platform/ProgressHost.h"

class QtWindowHost;

/// Long tasks on a thread of their own while the GUI thread runs the event loop: windows
/// repaint, and a QProgressDialog, application-modal, shows the task's progress once it has
/// lasted longer than a moment. Until then the user's input waits (Qt keeps it for later).
class QtProgressHost final : public ProgressHost {
  public:
    explicit QtProgressHost(const QtWindowHost& windows) : m_windows(windows) {}

    void run(const ProgressRequest& request, const std::function<void(Progress&)>& task) override;

  private:
    const QtWindowHost& m_windows;
};
