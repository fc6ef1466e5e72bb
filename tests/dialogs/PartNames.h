#pragma once

#include "model/Melody.h"

#include <string>
#include <vector>

/// The names of the melody's parts, in order.
[[nodiscard]] std::vector<std::string> partNames(const Melody& melody);
