#pragma once

#include <functional>

enum class ReadResult {
    Success,
    Failure,
};

/// Called once when a score file turns out not to be valid; it decides what the user sees and
/// discards what was already built.
using ErrorHandler = std::function<void()>;
