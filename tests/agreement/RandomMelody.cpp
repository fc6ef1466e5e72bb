#include "RandomMelody.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"
#include "symbols/Text.h"

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

namespace {

/// Whole to thirty-second, as the note and rest tools make them, in 1/256 of a whole note.
constexpr std::array<std::int16_t, 6> durations{256, 128, 64, 32, 16, 8};
constexpr std::array<std::int16_t, 6> instruments{0, 40, 73, 56, 24, 19};
constexpr std::array<std::int16_t, 4> levels{1, 2, -1, -2};
constexpr std::array<std::string_view, 4> words{"dolce", "legato", "espr.", "sempre"};

/// What a staff holds at one x, besides the chords.
enum class Column : std::uint8_t { Chord, Rest, Bar, ClefChange, TimeChange, Mark };

/// The members of a chord, in the order of the staff's list.
enum class Member : std::uint8_t { Note, Rest, Dynamic, Text, Bar };

class RandomMelody {
  public:
    RandomMelody(Melody& melody, std::uint32_t seed, const Features& features)
        : m_build(melody), m_random(seed), m_features(features) {}

    void build(Melody& melody) {
        melody.setStaffWidth(MelodyBuilder::NewMelodyStaffWidth);
        melody.setTempo(static_cast<std::int16_t>(pick(40, 200)));
        const int parts = pick(1, 4);
        for (int p = 0; p < parts; ++p) {
            const auto multiplicity =
                static_cast<std::int16_t>(has(Feature::GrandStaves) ? pick(1, 3) : 1);
            m_build.part(multiplicity).instrument(instruments[index(instruments.size())]);
            const int systems = has(Feature::Systems) ? pick(1, 3) : 1;
            for (int s = 0; s < systems * multiplicity; ++s)
                staff();
        }
    }

  private:
    [[nodiscard]] bool has(Feature feature) const { return m_features.contains(feature); }
    /// True in `in` cases out of `of` when the melody may have the feature.
    bool chance(Feature feature, int in, int of) { return has(feature) && chance(in, of); }
    std::int16_t dots() { return chance(Feature::DottedNotes, 1, 4) ? 1 : 0; }

    /// A number from low to high, both included. A plain remainder rather than a standard
    /// distribution, whose results differ between standard libraries.
    int pick(int low, int high) {
        return low + static_cast<int>(m_random() % static_cast<std::uint32_t>(high - low + 1));
    }
    std::size_t index(std::size_t count) {
        return static_cast<std::size_t>(pick(0, int(count) - 1));
    }
    /// True in `in` cases out of `of`.
    bool chance(int in, int of) { return pick(1, of) <= in; }

    template <typename Kind, typename... Fields> void add(Fields... fields) {
        m_build.add(std::make_unique<Kind>(static_cast<std::int16_t>(fields)...));
    }

    /// A clef with a random key; moved from x 15 to x when asked.
    void clef(int x) {
        const auto kind = static_cast<std::int16_t>(pick(0, 1));
        const auto type = static_cast<std::int16_t>(pick(0, 2));
        const auto count = static_cast<std::int16_t>(type == 0 ? 0 : pick(1, 7));
        auto symbol = std::make_unique<Clef>(kind, type, count);
        symbol->moveBy(static_cast<std::int16_t>(x - Clef::FixedX));
        m_build.add(std::move(symbol));
    }

    void staff() {
        m_build.staff();
        const int width = MelodyBuilder::NewMelodyStaffWidth;
        // Few lines and spaces, so that accidentals meet later notes of the same place.
        m_places.clear();
        for (int k = 0; k < 5; ++k)
            m_places.push_back(3 * pick(-3, 13));
        if (chance(1, 6))
            add<Bar>(0, Bar::StartBar);
        if (chance(Feature::NotesBeforeClef, 1, 4)) {
            chord(5);
            if (chance(1, 2))
                chord(10);
        }
        // Without a clef at the start; perhaps with a later one.
        if (!chance(Feature::StavesWithoutClef, 1, 4))
            clef(Clef::FixedX);
        if (chance(1, 2))
            add<Beat>(30, pick(0, 8));
        // Staves of one system end at different x and so at different times.
        const int columns = pick(0, 20);
        const int step = chance(1, 3) ? 10 : 20;
        for (int c = 0, x = 40; c < columns && x < width - 10; ++c, x += step)
            column(x);
        if (chance(1, 4))
            add<Bar>(width, Bar::EndBar);
        for (int h = has(Feature::Hairpins) ? pick(0, 2) : 0; h > 0; --h) {
            const int start = pick(2, width / 10 - 4) * 10;
            const int end = pick(start / 10 + 1, width / 10 - 1) * 10;
            m_build.add(std::make_unique<Hairpin>(
                static_cast<std::int16_t>(start), static_cast<std::int16_t>(end),
                static_cast<std::int16_t>(chance(1, 2) ? 1 : -1)));
        }
    }

    void column(int x) {
        constexpr std::array<Column, 12> kinds{
            Column::Chord, Column::Chord, Column::Chord,      Column::Chord,
            Column::Chord, Column::Chord, Column::Rest,       Column::Rest,
            Column::Bar,   Column::Bar,   Column::ClefChange, Column::TimeChange};
        Column kind = chance(1, 12) ? Column::Mark : kinds[index(kinds.size())];
        if ((kind == Column::ClefChange && !has(Feature::ClefChanges)) ||
            (kind == Column::TimeChange && !has(Feature::TimeChanges)))
            kind = Column::Chord;
        switch (kind) {
        case Column::Chord:
            chord(x);
            break;
        case Column::Rest:
            rest(x);
            break;
        case Column::Bar:
            add<Bar>(x, chance(1, 5) ? Bar::DoubleBar : Bar::SingleBar);
            break;
        case Column::ClefChange:
            // A file holds every clef at x 15, wherever it stands in the list.
            clef(chance(1, 2) ? Clef::FixedX : x);
            break;
        case Column::TimeChange:
            add<Beat>(x, pick(0, 8));
            break;
        case Column::Mark:
            mark(x);
            break;
        }
    }

    /// One to three notes at x with rests, dynamics, texts and bar lines among them.
    void chord(int x) {
        std::vector<Member> members(static_cast<std::size_t>(pick(1, 3)), Member::Note);
        if (chance(Feature::RestsInChords, 1, 3))
            members.push_back(Member::Rest);
        if (chance(Feature::RestsInChords, 1, 5))
            members.push_back(Member::Rest);
        if (chance(Feature::MarksInChords, 1, 4))
            members.push_back(chance(1, 2) ? Member::Dynamic : Member::Text);
        if (chance(Feature::BarsInChords, 1, 8))
            members.push_back(Member::Bar);
        for (std::size_t i = members.size(); i > 1; --i)
            std::swap(members[i - 1], members[index(i)]);
        const bool oneLength = !chance(Feature::MixedLengths, 1, 2);
        const std::int16_t duration = durations[index(durations.size())];
        const std::int16_t chordDots = dots();
        std::vector<int> used;
        for (const Member member : members) {
            switch (member) {
            case Member::Note:
                if (oneLength)
                    note(x, duration, chordDots, used);
                else
                    note(x, durations[index(durations.size())], dots(), used);
                break;
            case Member::Rest:
                rest(x);
                break;
            case Member::Dynamic:
            case Member::Text:
                mark(x);
                break;
            case Member::Bar:
                add<Bar>(x, Bar::SingleBar);
                break;
            }
        }
    }

    /// A note on a line or space of the staff that no other note of its chord takes.
    void note(int x, std::int16_t duration, std::int16_t dots, std::vector<int>& used) {
        int y = m_places[index(m_places.size())];
        while (std::ranges::find(used, y) != used.end())
            y = 3 * pick(-3, 13);
        used.push_back(y);
        switch (has(Feature::Accidentals) ? pick(0, 7) : 7) {
        case 0:
            add<SharpNote>(x, y, duration, dots);
            break;
        case 1:
            add<FlatNote>(x, y, duration, dots);
            break;
        case 2:
            add<NaturalNote>(x, y, duration, dots);
            break;
        default:
            add<Note>(x, y, duration, dots);
        }
    }

    void rest(int x) { add<Rest>(x, durations[index(durations.size())], dots()); }

    void mark(int x) {
        if (chance(1, 2)) {
            add<Dynamic>(x, levels[index(levels.size())]);
            return;
        }
        m_build.add(std::make_unique<Text>(static_cast<std::int16_t>(x),
                                           static_cast<std::int16_t>(pick(-30, 30)),
                                           words[index(words.size())]));
    }

    MelodyBuilder m_build;
    std::mt19937 m_random;
    const Features& m_features;
    std::vector<int> m_places;
};

} // namespace

Features allFeatures() {
    return {Feature::GrandStaves,       Feature::Systems,       Feature::MixedLengths,
            Feature::RestsInChords,     Feature::MarksInChords, Feature::BarsInChords,
            Feature::Accidentals,       Feature::DottedNotes,   Feature::NotesBeforeClef,
            Feature::StavesWithoutClef, Feature::ClefChanges,   Feature::TimeChanges,
            Feature::Hairpins};
}

void buildRandomMelody(Melody& melody, std::uint32_t seed, const Features& features) {
    RandomMelody(melody, seed, features).build(melody);
}
