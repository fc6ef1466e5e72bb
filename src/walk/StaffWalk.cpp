/*
 * Turns an x on a staff into a tick: finds the last chord at or left of x, then interpolates
 * towards the next chord, or the staff's width after the last.
 */
#include "walk/StaffWalk.h"

#include "model/Staff.h"

#include <algorithm>

namespace {

std::int64_t between(std::int64_t from, std::int64_t to, int x0, int x1, int x) {
    if (x1 <= x0)
        return from;
    // Multiplies before dividing: ticks 0 to 96 over x 40 to 60 give 48 at x 50.
    return from + (to - from) * (x - x0) / (x1 - x0);
}

} // namespace

std::int64_t StaffWalk::timeAt(int x) const {
    if (chords.empty() || x < chords.front().x)
        return start;
    // The chords stand in x order, as the staff's list does.
    const auto next = std::ranges::upper_bound(chords, x, {}, &WalkChord::x);
    // x is at or past the first chord here, so next is past begin().
    const WalkChord& chord = *(next - 1);
    if (chord.x == x)
        return chord.onset;
    if (next != chords.end())
        return between(chord.onset, next->onset, chord.x, next->x, x);
    const int width = source ? source->width() : chord.x;
    if (x >= width)
        return end;
    return between(chord.onset, end, chord.x, width, x);
}
