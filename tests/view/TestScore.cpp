/*
 * Helpers that set up a score for the view tests and turn it into plain values to compare. The
 * readers flatten staves, parts and call logs into strings and vectors, so that a failed check
 * prints the whole state. The two Editing functions go through the real hit test, which gives the
 * editor the same places a click would.
 */
#include "TestScore.h"

#include "symbols/ContinuousObject.h"
#include "symbols/PointObject.h"

#include <gtest/gtest.h>

// makeNew comes first and the parts are cleared after it, so the first part a test adds has index
// 0.
void openMelody(Melody& melody, std::int16_t staffWidth) {
    melody.makeNew(staffWidth);
    melody.clearParts();
}

// An empty staff gives an empty string, and a staff with continuous symbols alone starts with the
// bar, as in "| Hairpin@10-30". Without continuous symbols there is no bar and no trailing space.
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

// Matches by prefix and keeps the order of the log: "invalidate" finds both "invalidate Edit keep"
// and "invalidate Edit erase".
std::vector<std::string> callsNamed(const std::vector<std::string>& calls, std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.starts_with(name))
            found.push_back(call);
    }
    return found;
}

namespace {

std::int16_t pixel(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

// A miss is recorded with ADD_FAILURE because the fatal assertions of GoogleTest need a function
// that returns void. The test therefore runs on, with a default StaffPoint.
StaffPoint Editing::on(int x, int y) const {
    const std::optional<StaffPoint> point = hits.pointOnStaff(pixel(x), pixel(y));
    if (!point)
        ADD_FAILURE() << "(" << x << ", " << y << ") is on no staff";
    return point.value_or(StaffPoint{});
}

// As with on(), a miss marks the test as failed and hands back a default span.
StaffSpan Editing::span(int x1, int x2, int y) const {
    const std::optional<StaffSpan> span = hits.spanOnStaff(pixel(x1), pixel(x2), pixel(y));
    if (!span)
        ADD_FAILURE() << "(" << x1 << " to " << x2 << ", " << y << ") leaves the staff";
    return span.value_or(StaffSpan{});
}
