/*
 * Builds small melodies for tests by appending parts, staves and symbols, each helper returning
 * the new object so that calls can be nested. Ownership goes to the melody's lists, and the
 * references point into them.
 */
#include "TestMelody.h"

#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <string>

Part& addPart(Melody& melody, std::int16_t multiplicity, std::int16_t instrument) {
    auto& parts = melody.parts();
    // The name comes from the count before insertion, so parts are called P0, P1 and so on.
    auto part = std::make_unique<Part>("P" + std::to_string(parts.count()), multiplicity);
    part->setInstrument(instrument);
    parts.insertAt(std::move(part), parts.count());
    return parts.at(parts.count() - 1);
}

Staff& addStaff(Part& part) {
    auto& staves = part.staves();
    // Staves sit 65 apart: the first three get tops of 40, 105 and 170.
    const auto top = static_cast<std::int16_t>(40 + 65 * staves.count());
    staves.insertAt(std::make_unique<Staff>(top, 496), staves.count());
    return staves.at(staves.count() - 1);
}

PointObject& add(Staff& staff, std::unique_ptr<PointObject> symbol) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::move(symbol), symbols.count());
    return symbols.at(symbols.count() - 1);
}

void buildWorkedExample(Melody& melody) {
    Staff& staff = addStaff(addPart(melody));
    add(staff, std::make_unique<Clef>(0, 0, 0));
    add(staff, std::make_unique<Note>(50, 9, 64, 0));
    add(staff, std::make_unique<Rest>(70, 64, 0));
    add(staff, std::make_unique<Note>(90, 3, 128, 0));
    add(staff, std::make_unique<Bar>(110, 0));
}
