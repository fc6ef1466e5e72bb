/*
 * Turns the counters into one line for the user by appending a phrase for each nonzero count, in
 * the fixed order of the calls in summary.
 */
#include "musicxml/ExportWarnings.h"

namespace {

void appendCount(std::string& out, int count, const char* one, const char* many) {
    if (count == 0)
        return;
    // The separator depends on the text gathered so far, so skipped counts leave no stray comma: 2
    // shortened texts and 1 dropped hairpin give "2 texts shortened, 1 hairpin left out beyond six
    // at once".
    if (!out.empty())
        out += ", ";
    out += std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string ExportWarnings::summary() const {
    std::string text;
    appendCount(text, m_unreachedPositions, "symbol outside its staff placed at the nearest end",
                "symbols outside their staves placed at the nearest end");
    appendCount(text, m_shortenedTexts, "text shortened", "texts shortened");
    appendCount(text, m_replacedValues, "damaged value replaced by the nearest valid one",
                "damaged values replaced by the nearest valid ones");
    appendCount(text, m_hiddenBarLines, "bar line left out where another part's measure goes on",
                "bar lines left out where other parts' measures go on");
    appendCount(text, m_droppedHairpins, "hairpin left out beyond six at once",
                "hairpins left out beyond six at once");
    return text;
}
