#pragma once

/// The exit statuses of the command line.
struct ExitStatus {
    static constexpr int Success = 0;
    /// The input is not a valid score file (or cannot be read), or the output cannot be written.
    static constexpr int InvalidFile = 1;
    static constexpr int Usage = 2;
};
