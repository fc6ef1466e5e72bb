#pragma once

/// Ends the program at once with the given exit status, without running destructors. The one
/// place for the exits that the behaviour itself requires: 255 for a list index past the end.
[[noreturn]] void fatalExit(int status);
