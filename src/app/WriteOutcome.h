#pragma once

#include "app/FormatError.h"

#include <string>
#include <utility>

/// How writing the melody into a file ended: written (perhaps with a warning of what the format
/// could not hold as the melody has it), cancelled by the user, or failed; after a cancel or a
/// failure the file is as it was.
struct WriteOutcome {
    enum class Kind { Written, Cancelled, Failed };

    Kind kind = Kind::Written;
    /// Why it failed; only for Failed.
    FormatError error{};
    /// What the file could not hold, when it was written all the same; empty when it holds all.
    std::string warning{};

    [[nodiscard]] static WriteOutcome written(std::string warning = {}) {
        return {.kind = Kind::Written, .warning = std::move(warning)};
    }
    [[nodiscard]] static WriteOutcome cancelled() { return {.kind = Kind::Cancelled}; }
    [[nodiscard]] static WriteOutcome failed(FormatError error) {
        return {.kind = Kind::Failed, .error = std::move(error)};
    }
};
