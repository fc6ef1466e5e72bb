#pragma once

#include "platform/Processes.h"

/// The processes as the system reports them.
class SystemProcesses final : public Processes {
  public:
    [[nodiscard]] int ownId() const override;
    /// Asks the system whether a signal could reach the process, sending none.
    [[nodiscard]] bool isRunning(int id) const override;
};
