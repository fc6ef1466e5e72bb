/*
 * Plays back the prepared MIDI answer and recovers from a drawing log what the fakes drew.
 */
#include "FakeSymbol.h"

void FakeSymbolBase<PointObject>::midiInfo(std::int16_t& kind, std::int16_t& a, std::int16_t& b,
                                           std::int16_t& c) const {
    // On entry kind holds the clef kind, so it is saved before the answer overwrites it.
    m_clefKindAsked = kind;
    kind = m_answer.kind;
    if (m_answer.a)
        a = *m_answer.a;
    if (m_answer.b)
        b = *m_answer.b;
    if (m_answer.c)
        c = *m_answer.c;
}

std::vector<std::string> fakesDrawn(const std::vector<std::string>& calls) {
    // How the recording surface logs a text at (0, 0): the text in double quotes.
    constexpr std::string_view opening = "text 0 0 \"";
    std::vector<std::string> drawn;
    for (const std::string& call : calls) {
        // The extra 1 drops the closing quote.
        if (call.starts_with(opening) && call.ends_with('"'))
            drawn.push_back(call.substr(opening.size(), call.size() - opening.size() - 1));
    }
    return drawn;
}
