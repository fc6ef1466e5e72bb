#pragma once

#include <sstream>
#include <string>
#include <string_view>

/// One line of a test double's log: the call's name and its arguments, separated by single
/// blanks. Numbers are written in decimal, 16-bit ones too.
template <typename... Arguments>
std::string callLine(std::string_view name, const Arguments&... arguments) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << arguments), ...);
    return line.str();
}

/// A text argument in double quotes, so that blanks and empty texts stay visible.
inline std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}
