/*
 * Helpers that prepare a melody for the view tests and flatten staves, parts and call logs into
 * strings and vectors, which a test can compare with one equality check.
 */
#include "TestScore.h"

#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

void openMelody(Melody& melody, std::int16_t staffWidth) {
    melody.makeNew(staffWidth);
    // Has to follow makeNew, so that no part is left whatever that call sets up.
    melody.clearParts();
}

std::string contents(const Staff& staff) {
    std::string line;
    const auto separate = [&line] {
        if (!line.empty())
            line += ' ';
    };
    for (const PointObject& symbol : staff.pointObjects()) {
        separate();
        line += std::string(symbol.kindName()) + '@' + std::to_string(symbol.x());
    }
    // Without continuous symbols the bar is left out too, so an empty staff gives an empty string.
    if (staff.continuousObjects().isEmpty())
        return line;
    separate();
    line += '|';
    for (const ContinuousObject& symbol : staff.continuousObjects()) {
        line += ' ' + std::string(symbol.kindName()) + '@' + std::to_string(symbol.xStart()) + '-' +
                std::to_string(symbol.xEnd());
    }
    return line;
}

std::vector<int> tops(const Part& part) {
    std::vector<int> result;
    for (const Staff& staff : part.staves())
        result.push_back(staff.top());
    return result;
}

std::vector<std::string> callsNamed(const std::vector<std::string>& calls, std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        // Matches by prefix, so arguments after the name don't matter.
        if (call.starts_with(name))
            found.push_back(call);
    }
    return found;
}
