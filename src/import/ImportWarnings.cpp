/*
 * Turns the tally of what an import dropped or changed into one line of text. Callers add to the
 * counts by kind while they read; the summary then pairs each count that is not 0 with a phrase
 * from a table kept in the order of the kinds.
 */
#include "import/ImportWarnings.h"

#include <algorithm>
#include <string_view>

namespace {

// A kind's number picks its row, so a new kind needs its row at the same place. One row too many
// does not compile, but one too few does, and leaves the last kind with empty words.
struct Words {
    std::string_view one;
    std::string_view many;
};

// Indexed by ImportWarnings::Kind.
constexpr std::array<Words, ImportWarnings::KindCount> words{{
    {"slur", "slurs"},
    {"tuplet", "tuplets"},
    {"lyric", "lyrics"},
    {"other voice", "other voices"},
    {"note split into lengths the editor has", "notes split into lengths the editor has"},
    {"note shortened in its chord", "notes shortened in their chords"},
    {"grace note", "grace notes"},
    {"articulation", "articulations"},
    {"ornament", "ornaments"},
    {"fermata", "fermatas"},
    {"other dynamic", "other dynamics"},
    {"other time signature", "other time signatures"},
    {"clef replaced by G or F", "clefs replaced by G or F"},
    {"double sharp or flat respelled", "double sharps and flats respelled"},
    {"quarter tone rounded", "quarter tones rounded"},
    {"repeat", "repeats"},
    {"chord symbol", "chord symbols"},
    {"other direction", "other directions"},
    {"unpitched note", "unpitched notes"},
    {"staff beyond four", "staves beyond four"},
    {"part beyond sixteen", "parts beyond sixteen"},
    {"percussion note", "percussion notes"},
    {"text shortened", "texts shortened"},
    {"part name shortened", "part names shortened"},
    {"later tempo", "later tempos"},
    {"later key signature", "later key signatures"},
}};

} // namespace

bool ImportWarnings::empty() const {
    return std::ranges::all_of(m_counts, [](int count) { return count == 0; });
}

std::string ImportWarnings::summary() const {
    std::string text;
    for (std::size_t i = 0; i < KindCount; ++i) {
        const int count = m_counts[i];
        if (count == 0)
            continue;
        // Tested on the text and not on the index, so that kinds skipped at the start leave no
        // leading comma.
        if (!text.empty())
            text += ", ";
        text += std::to_string(count);
        text += ' ';
        text += count == 1 ? words[i].one : words[i].many;
    }
    return text;
}
