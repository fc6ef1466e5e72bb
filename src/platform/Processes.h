#pragma once

/// The processes of the system, as far as the editor asks about them: whether the editor that
/// left a recovery file or a lock behind still runs.
class Processes {
  public:
    virtual ~Processes() = default;

    /// This process's id.
    [[nodiscard]] virtual int ownId() const = 0;
    /// Whether a process with that id runs now, also one of another user's; false for an id
    /// of 0 or below.
    [[nodiscard]] virtual bool isRunning(int id) const = 0;
};
