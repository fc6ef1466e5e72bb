#pragma once

#include <array>
#include <cstddef>
#include <string>

/// What a file held that a melody cannot, counted while it is read, so that the user is told
/// once, in one line.
class ImportWarnings {
  public:
    enum class Kind : std::uint8_t {
        Slur,
        Tuplet,
        Lyric,
        OtherVoice,
        SplitNote,
        ShortenedNote,
        GraceNote,
        Articulation,
        Ornament,
        Fermata,
        OtherDynamic,
        OtherTimeSignature,
        ReplacedClef,
        DoubleAccidental,
        Microtone,
        Repeat,
        ChordSymbol,
        OtherDirection,
        UnpitchedNote,
        ExtraStaff,
        ExtraPart,
        PercussionNote,
        ShortenedText,
        ShortenedName,
        LaterTempo,
        LaterKey,
    };
    static constexpr std::size_t KindCount = static_cast<std::size_t>(Kind::LaterKey) + 1;

    void count(Kind kind, int times = 1) { m_counts[static_cast<std::size_t>(kind)] += times; }
    [[nodiscard]] int countOf(Kind kind) const { return m_counts[static_cast<std::size_t>(kind)]; }
    [[nodiscard]] bool empty() const;
    /// The counts that are not 0, in one line: "12 slurs, 3 tuplets, 2 other voices"; empty
    /// when the melody holds everything the file did.
    [[nodiscard]] std::string summary() const;

  private:
    std::array<int, KindCount> m_counts{};
};
