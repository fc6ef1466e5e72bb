/*
 * Turns a melody into indented JSON text, walking from the melody through its parts and staves
 * down to single symbols. The part and staff writers put out their plain values and leave nested
 * lists to the array writer, which places the commas and line breaks. For that to work, an element
 * ends without a newline, and whoever starts an array finishes its line. A symbol is built as one
 * string first, its fields appended through a sink that the symbol itself calls.
 */
#include "app/MelodyJson.h"

#include "model/Melody.h"
#include "symbols/ContinuousObject.h"
#include "symbols/FieldSink.h"
#include "symbols/PointObject.h"

#include <array>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdef";
    std::string result = "\"";
    for (const char character : text) {
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would miss
        // the 0x7F test and the shift below would give no usable index.
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '"' || byte == '\\') {
            result += '\\';
            result += character;
        } else if (byte < 0x20 || byte >= 0x7F) {
            result += "\\u00";
            result += hexDigits[byte >> 4];
            result += hexDigits[byte & 0xF];
        } else {
            result += character;
        }
    }
    return result + "\"";
}

/// Puts a symbol's fields after its kind and flags, all on one line.
class JsonFieldSink final : public FieldSink {
  public:
    explicit JsonFieldSink(std::string& line) : m_line(line) {}
    void field(std::string_view name, std::int16_t value) override {
        // The leading comma is right even for the first field, because symbolLine has already
        // written the kind and the flags.
        m_line += ", " + quoted(name) + ": " + std::to_string(value);
    }
    void textField(std::string_view name, std::string_view text) override {
        m_line += ", " + quoted(name) + ": " + quoted(text);
    }

  private:
    // The sink appends to the caller's string, which therefore has to outlive it.
    std::string& m_line;
};

std::string symbolLine(const MusicObject& symbol) {
    std::string line = "{\"kind\": " + quoted(symbol.kindName()) +
                       ", \"placementFlags\": " + std::to_string(symbol.placementFlags());
    JsonFieldSink sink(line);
    symbol.listFields(sink);
    return line + "}";
}

/// Writes `"key": [...]` with one element per line, each made by `element(i)`.
template <class Element>
void writeArray(std::ostream& out, std::string_view indent, std::string_view key, int count,
                Element element) {
    // The caller has to end the line after the bracket, as only it knows whether a comma follows.
    // An empty list becomes [] on the same line.
    out << indent << quoted(key) << ": [";
    if (count == 0) {
        out << "]";
        return;
    }
    out << "\n";
    const std::string inner = std::string(indent) + "  ";
    for (int i = 0; i < count; ++i) {
        element(inner, i);
        // With three elements, i = 0 and 1 are followed by a comma and i = 2 by the line break
        // alone, since JSON allows no trailing comma.
        out << (i + 1 < count ? ",\n" : "\n");
    }
    out << indent << "]";
}

template <class Symbol>
void writeSymbols(std::ostream& out, std::string_view indent, std::string_view key,
                  const ObjectList<Symbol>& symbols) {
    writeArray(out, indent, key, symbols.count(),
               [&](const std::string& inner, int i) { out << inner << symbolLine(symbols.at(i)); });
}

// The closing brace is left without a newline, because writeArray adds either a comma or the line
// end after it.
void writeStaff(std::ostream& out, const std::string& indent, const Staff& staff) {
    const std::string inner = indent + "  ";
    out << indent << "{\n";
    out << inner << "\"left\": " << staff.left() << ",\n";
    out << inner << "\"top\": " << staff.top() << ",\n";
    out << inner << "\"width\": " << staff.width() << ",\n";
    writeSymbols(out, inner, "pointObjects", staff.pointObjects());
    out << ",\n";
    writeSymbols(out, inner, "continuousObjects", staff.continuousObjects());
    out << "\n" << indent << "}";
}

void writePart(std::ostream& out, const std::string& indent, const Part& part) {
    const std::string inner = indent + "  ";
    out << indent << "{\n";
    out << inner << "\"name\": " << quoted(part.name()) << ",\n";
    out << inner << "\"multiplicity\": " << part.multiplicity() << ",\n";
    out << inner << "\"instrument\": " << part.instrument() << ",\n";
    writeArray(out, inner, "staves", part.staves().count(),
               [&](const std::string& staffIndent, int i) {
                   writeStaff(out, staffIndent, part.staves().at(i));
               });
    out << "\n" << indent << "}";
}

} // namespace

void writeMelodyJson(const Melody& melody, std::ostream& out) {
    out << "{\n";
    out << "  \"staffWidth\": " << melody.staffWidth() << ",\n";
    out << "  \"tempo\": " << melody.tempo() << ",\n";
    writeArray(out, "  ", "parts", melody.parts().count(), [&](const std::string& indent, int i) {
        writePart(out, indent, melody.parts().at(i));
    });
    out << "\n}\n";
}
