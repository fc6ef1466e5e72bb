/*
 * Answers whether a process runs from a set of ids that start and end edit; the process's own id
 * is in it from construction.
 */
#pragma once

#include "platform/Processes.h"

#include <set>

/// This process and the others the test says are running.
class ScriptedProcesses final : public Processes {
  public:
    explicit ScriptedProcesses(int ownId) : m_ownId(ownId) { m_running.insert(ownId); }

    void start(int id) { m_running.insert(id); }
    void end(int id) { m_running.erase(id); }

    [[nodiscard]] int ownId() const override { return m_ownId; }
    [[nodiscard]] bool isRunning(int id) const override { return m_running.contains(id); }

  private:
    int m_ownId;
    std::set<int> m_running;
};
