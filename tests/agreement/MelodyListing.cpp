/*
 * Writes one part of a melody as indented text, for reading in a test failure. listedPart writes
 * the head line and a line for each staff, and listSymbol starts a symbol's line with its kind.
 * The symbol then reports its fields to a ListingSink, which appends them to the same string.
 */
#include "MelodyListing.h"

#include "model/Melody.h"
#include "symbols/ContinuousObject.h"
#include "symbols/FieldSink.h"
#include "symbols/PointObject.h"

#include <string_view>

namespace {

class ListingSink final : public FieldSink {
  public:
    explicit ListingSink(std::string& text) : m_text(text) {}

    void field(std::string_view name, std::int16_t value) override {
        m_text += ' ';
        m_text += name;
        m_text += '=';
        m_text += std::to_string(value);
    }
    void textField(std::string_view name, std::string_view text) override {
        m_text += ' ';
        m_text += name;
        m_text += "=\"";
        m_text += text;
        m_text += '"';
    }

  private:
    // The caller's string, which must outlive the sink; listSymbol makes a sink for each symbol.
    std::string& m_text;
};

void listSymbol(const MusicObject& symbol, std::string& text) {
    text += "\n    ";
    text += symbol.kindName();
    ListingSink sink(text);
    symbol.listFields(sink);
}

} // namespace

std::string listedPart(const Melody& melody, int index) {
    // The index must name a part of the melody; the agreement test's report checks the range
    // before it calls.
    const Part& part = melody.parts().at(index);
    std::string text = "tempo " + std::to_string(melody.tempo()) + ", part " +
                       std::to_string(index) + " of " + std::to_string(melody.parts().count()) +
                       ", multiplicity " + std::to_string(part.multiplicity()) + ", instrument " +
                       std::to_string(part.instrument());
    for (int s = 0; s < part.staves().count(); ++s) {
        const Staff& staff = part.staves().at(s);
        text += "\n  staff " + std::to_string(s) + ", width " + std::to_string(staff.width());
        for (const PointObject& symbol : staff.pointObjects())
            listSymbol(symbol, text);
        for (const ContinuousObject& symbol : staff.continuousObjects())
            listSymbol(symbol, text);
    }
    return text + "\n";
}
