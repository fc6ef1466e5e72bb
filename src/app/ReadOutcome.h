#pragma once

#include "app/FormatError.h"

#include <optional>
#include <string>

/// How reading a file of another format into the melody ended: read, perhaps with a warning of
/// what the melody could not hold ("12 slurs, 3 tuplets"), or failed, the melody left without
/// parts.
struct ReadOutcome {
    std::optional<FormatError> error{};
    std::string warning{};
};
