#pragma once

#include <string>

/// What FluidSynth and the sound system's library below it (ALSA) report goes through here,
/// never straight to the terminal. Outside a collection, FluidSynth's errors are written to
/// standard error as the program's own lines; its warnings and notes (a thread that only the
/// superuser may raise to high priority, an instrument that a sound font lacks) and ALSA's
/// own lines (a sound card that is not there) go nowhere: the failures that matter come back
/// to the caller, which reports them in its own words. This holds from the program's start.
///
/// While a FluidLog lives, FluidSynth's errors are collected instead, so that a failure can
/// be told with FluidSynth's own reason. The log is one for the whole process: one collection
/// at a time, on any thread.
class FluidLog {
  public:
    FluidLog();
    ~FluidLog();
    FluidLog(const FluidLog&) = delete;
    FluidLog& operator=(const FluidLog&) = delete;

    /// The first error reported, which names the cause; those after it only repeat what
    /// failed. Empty when there was none.
    [[nodiscard]] std::string firstError() const;
};
