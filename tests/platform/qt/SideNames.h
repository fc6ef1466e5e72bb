#pragma once

#include <string>

/// Names the cases of a typed test after the side they run on ("Scripted", "Qt"), from the
/// side's `name`, so that a failure says at once whether the double or Qt broke.
struct SideNames {
    template <typename Side> static std::string GetName(int) { return Side::name; }
};
