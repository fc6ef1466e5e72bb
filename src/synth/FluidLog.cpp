#include "synth/FluidLog.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <cstdio>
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

void writeError(int, const char* message, void*) {
    std::fprintf(stderr, "sorven: %s\n", message);
}

// The warnings and information around an error (the list of drivers a build has) go nowhere;
// they would only repeat the error on the terminal, or tell what the user cannot change.
void discard(int, const char*, void*) {}

constexpr int errorLevels[] = {FLUID_PANIC, FLUID_ERR};
constexpr int quietLevels[] = {FLUID_WARN, FLUID_INFO, FLUID_DBG};

void logErrorsWith(fluid_log_function_t function) {
    for (const int level : errorLevels)
        fluid_set_log_function(level, function, nullptr);
}

// ALSA tells of every card and configuration it could not find while FluidSynth opens an
// output; FluidSynth then reports the failure itself, as an error, when no output opens.
void discardAlsa(const char*, int, const char*, int, const char*, ...) {}

/// The ordinary state of the log, set before main so that no library line comes out first.
struct QuietLibraries {
    QuietLibraries() {
        logErrorsWith(writeError);
        for (const int level : quietLevels)
            fluid_set_log_function(level, discard, nullptr);
        snd_lib_error_set_handler(discardAlsa);
    }
};
const QuietLibraries quietLibraries;

} // namespace

FluidLog::FluidLog() {
    collectionMutex.lock();
    {
        const std::lock_guard lock(textMutex);
        collected.clear();
    }
    logErrorsWith(collect);
}

FluidLog::~FluidLog() {
    logErrorsWith(writeError);
    collectionMutex.unlock();
}

std::string FluidLog::firstError() const {
    const std::lock_guard lock(textMutex);
    return collected;
}
