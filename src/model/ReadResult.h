#pragma once

/// How reading a score file ended. A failure is only reported, never acted on, by the reader:
/// the caller decides what the user sees and discards what was built, once the read returned.
enum class ReadResult {
    Success,
    Failure,
};
