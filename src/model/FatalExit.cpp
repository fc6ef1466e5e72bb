#include "model/FatalExit.h"

#include <cstdio>
#include <cstdlib>

void fatalExit(int status) {
    // Destructors are skipped on purpose: the caller found the model in a state it cannot be
    // trusted in, and tearing it down could only make matters worse.
    std::fflush(nullptr);
    std::_Exit(status);
}
