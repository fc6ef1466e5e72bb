#pragma once

#include "platform/Window.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The calls that the test doubles of one test received, one line each and in the order
/// they came, whichever double took them, so that a test sees one sequence (a message box
/// between two file choosers, the print job's steps between two cursor changes).
class CallLog {
  public:
    void add(std::string line) { m_lines.push_back(std::move(line)); }
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

  private:
    std::vector<std::string> m_lines;
};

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

/// "Main", "Edit", "StatusBar", "ToolBox", "CurrentDialog".
[[nodiscard]] std::string_view windowName(Window window);
