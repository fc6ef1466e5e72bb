#include "TestScore.h"

#include "symbols/NotesAndRests.h"

void openMelody(Melody& melody, std::int16_t staffWidth) {
    melody.makeNew(staffWidth);
    melody.clearParts();
}

Part& addPart(Melody& melody, std::int16_t multiplicity, const std::vector<int>& tops,
              std::string_view name) {
    auto part = std::make_unique<Part>(name, multiplicity);
    for (const int top : tops) {
        ObjectList<Staff>& staves = part->staves();
        staves.insertAt(
            std::make_unique<Staff>(static_cast<std::int16_t>(top), melody.staffWidth()),
            staves.count());
    }
    Part& added = *part;
    melody.parts().insertAt(std::move(part), melody.parts().count());
    return added;
}

void append(Staff& staff, std::unique_ptr<PointObject> symbol) {
    staff.pointObjects().insertAt(std::move(symbol), staff.pointObjects().count());
}

void append(Staff& staff, std::unique_ptr<ContinuousObject> symbol) {
    staff.continuousObjects().insertAt(std::move(symbol), staff.continuousObjects().count());
}

void appendNotes(Staff& staff, const std::vector<int>& xs) {
    for (const int x : xs)
        append(staff, std::make_unique<Note>(static_cast<std::int16_t>(x), 12, 64, 0));
}

std::string contents(const Staff& staff) {
    std::string line;
    const auto separate = [&line] {
        if (!line.empty())
            line += ' ';
    };
    for (int i = 0; i < staff.pointObjects().count(); ++i) {
        const PointObject& symbol = staff.pointObjects().at(i);
        separate();
        line += std::string(symbol.kindName()) + '@' + std::to_string(symbol.x());
    }
    if (staff.continuousObjects().isEmpty())
        return line;
    separate();
    line += '|';
    for (int i = 0; i < staff.continuousObjects().count(); ++i) {
        const ContinuousObject& symbol = staff.continuousObjects().at(i);
        line += ' ' + std::string(symbol.kindName()) + '@' + std::to_string(symbol.xStart()) + '-' +
                std::to_string(symbol.xEnd());
    }
    return line;
}

std::vector<int> tops(const Part& part) {
    std::vector<int> result;
    for (int i = 0; i < part.staves().count(); ++i)
        result.push_back(part.staves().at(i).top());
    return result;
}

std::vector<std::string> callsNamed(const std::vector<std::string>& calls, std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.starts_with(name))
            found.push_back(call);
    }
    return found;
}
