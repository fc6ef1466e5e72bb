#pragma once

#include <string>

/// Collects what FluidSynth reports as errors while it lives, instead of letting the library
/// print them, so that a failure can be told with FluidSynth's own reason. FluidSynth's log is
/// one for the whole process: one collection at a time, on any thread.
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
