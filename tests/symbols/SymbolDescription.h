#pragma once

#include "symbols/MusicObject.h"

#include <string>

/// A symbol's kind, class code, placement flags and fields as one line, for comparing two
/// symbols in full ("Note 3 flags=0 x=10 y=12 duration=64 dots=0").
[[nodiscard]] std::string describe(const MusicObject& symbol);
