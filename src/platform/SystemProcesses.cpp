#include "platform/SystemProcesses.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

int SystemProcesses::ownId() const {
    return static_cast<int>(::getpid());
}

bool SystemProcesses::isRunning(int id) const {
    if (id <= 0)
        return false;
    // A process of another user's refuses the signal, but it is there all the same.
    return ::kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}
