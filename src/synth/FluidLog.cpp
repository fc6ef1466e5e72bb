#include "synth/FluidLog.h"

#include <fluidsynth.h>

#include <mutex>

namespace {

// The log functions FluidSynth calls have only a pointer of context; the collection is the
// process's one.
std::mutex collectionMutex;
std::mutex textMutex;
std::string collected;

void collect(int, const char* message, void*) {
    const std::lock_guard lock(textMutex);
    if (collected.empty())
        collected = message;
}

// The warnings and information around an error (the list of drivers a build has) go nowhere
// while collecting; they would only repeat the error on the terminal.
void discard(int, const char*, void*) {}

constexpr int collectedLevels[] = {FLUID_PANIC, FLUID_ERR};
constexpr int quietLevels[] = {FLUID_WARN, FLUID_INFO};

} // namespace

FluidLog::FluidLog() {
    collectionMutex.lock();
    {
        const std::lock_guard lock(textMutex);
        collected.clear();
    }
    for (const int level : collectedLevels)
        fluid_set_log_function(level, collect, nullptr);
    for (const int level : quietLevels)
        fluid_set_log_function(level, discard, nullptr);
}

FluidLog::~FluidLog() {
    for (const int level : collectedLevels)
        fluid_set_log_function(level, fluid_default_log_function, nullptr);
    for (const int level : quietLevels)
        fluid_set_log_function(level, fluid_default_log_function, nullptr);
    collectionMutex.unlock();
}

std::string FluidLog::firstError() const {
    const std::lock_guard lock(textMutex);
    return collected;
}
