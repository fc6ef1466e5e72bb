#pragma once

#include "model/Melody.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Appends empty parts of multiplicity 1 with these names.
void addParts(Melody& melody, std::initializer_list<std::string_view> names);
/// Gives the part one staff, so that it is no longer empty.
void addStaff(Part& part);
/// The names of the melody's parts, in order.
[[nodiscard]] std::vector<std::string> partNames(const Melody& melody);
