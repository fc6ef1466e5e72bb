#pragma once

#include <cstddef>
#include <cstdint>

/// How much of a file the readers take: far beyond any melody a person writes, so that a
/// damaged or hostile file is refused with a message instead of exhausting time or memory.
struct ImportBounds {
    /// A MusicXML text (also the score inside a compressed file, and the archive itself).
    static constexpr std::size_t MaxMusicXmlSize = std::size_t(64) << 20;
    static constexpr std::size_t MaxMidiSize = std::size_t(16) << 20;
    /// Notes of the whole score, after the parts beyond sixteen are left out.
    static constexpr std::size_t MaxNotes = 200'000;
    static constexpr std::size_t MaxMeasures = 100'000;
    /// 20,000 whole notes, in ticks of 96 a quarter.
    static constexpr std::int64_t MaxTicks = std::int64_t(96) * 4 * 20'000;
};
