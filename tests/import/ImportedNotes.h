#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

class Melody;

/// A note as the walk reads it: the part, its onset, pitch, written length and the sign it
/// shows (0 none, 1 sharp, 2 natural, 3 flat).
struct WalkedNote {
    int part = 0;
    std::int64_t onset = 0;
    int midiNumber = 0;
    std::int64_t length = 0;
    int sign = 0;
    friend auto operator<=>(const WalkedNote&, const WalkedNote&) = default;
};

/// Every note of the melody, sorted.
[[nodiscard]] std::vector<WalkedNote> walkedNotes(const Melody& melody);
[[nodiscard]] std::string describe(const WalkedNote& note);
