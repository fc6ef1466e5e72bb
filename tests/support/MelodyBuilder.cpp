/*
 * Builds a test score through two raw pointers, the current part and the current staff, that move
 * on as things are appended. Parts go into the melody, staves into the current part and symbols
 * into the current staff, so a part has to be added or chosen before its staves. The lists own
 * what is appended; the builder only points into them. The chained calls return the builder
 * itself, and assertions guard the order of calls.
 */
#include "MelodyBuilder.h"

#include "symbols/NotesAndRests.h"

#include <cassert>
#include <string>

MelodyBuilder& MelodyBuilder::part(std::int16_t multiplicity, std::string_view name) {
    ObjectList<Part>& parts = melody().parts();
    // Counted before the append, so the first part is "P0"; named parts count too, and an unnamed
    // part after one named part is "P1".
    const std::string placeName = std::string("P").append(std::to_string(parts.count()));
    m_part = &parts.append(std::make_unique<Part>(name.empty() ? placeName : name, multiplicity));
    // The old staff belongs to another part; with it cleared, a symbol added before the next staff
    // fails the assertion instead of landing there.
    m_staff = nullptr;
    return *this;
}

MelodyBuilder& MelodyBuilder::parts(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        part(1, name);
    return *this;
}

MelodyBuilder& MelodyBuilder::instrument(std::int16_t program) {
    currentPart().setInstrument(program);
    return *this;
}

MelodyBuilder& MelodyBuilder::staffWidth(std::int16_t width) {
    m_staffWidth = width;
    return *this;
}

MelodyBuilder& MelodyBuilder::staff(int top) {
    m_staff = &currentPart().staves().append(
        std::make_unique<Staff>(static_cast<std::int16_t>(top), m_staffWidth));
    return *this;
}

MelodyBuilder& MelodyBuilder::staff() {
    const ObjectList<Staff>& staves = currentPart().staves();
    // With 65 pixels per staff, an empty part gets tops 65, 130, 195; after a staff set by hand at
    // 100 the next is at 165.
    const int above = staves.isEmpty() ? 0 : staves.at(staves.count() - 1).top();
    return staff(above + melody().pixelsPerStaff());
}

MelodyBuilder& MelodyBuilder::staves(const std::vector<int>& tops) {
    for (const int top : tops)
        staff(top);
    return *this;
}

MelodyBuilder& MelodyBuilder::spacedStaves(int count) {
    for (int k = 0; k < count; ++k)
        staff();
    return *this;
}

MelodyBuilder& MelodyBuilder::add(std::unique_ptr<PointObject> symbol) {
    currentStaff().pointObjects().append(std::move(symbol));
    return *this;
}

MelodyBuilder& MelodyBuilder::add(std::unique_ptr<ContinuousObject> symbol) {
    currentStaff().continuousObjects().append(std::move(symbol));
    return *this;
}

MelodyBuilder& MelodyBuilder::notes(const std::vector<int>& xs) {
    for (const int x : xs)
        add(std::make_unique<Note>(static_cast<std::int16_t>(x), 12, 64, 0));
    return *this;
}

MelodyBuilder& MelodyBuilder::on(Part& part) {
    m_part = &part;
    m_staff = nullptr;
    return *this;
}

// Leaves the current part as it was, so a later `staff` call appends to that part even if this
// staff belongs to another.
MelodyBuilder& MelodyBuilder::on(Staff& staff) {
    m_staff = &staff;
    return *this;
}

Melody& MelodyBuilder::melody() const {
    // Null in a builder made from a staff alone, which can take symbols but no parts.
    assert(m_melody != nullptr && "parts go into a melody");
    return *m_melody;
}

Part& MelodyBuilder::currentPart() const {
    assert(m_part != nullptr && "a part comes before its staves");
    return *m_part;
}

Staff& MelodyBuilder::currentStaff() const {
    assert(m_staff != nullptr && "a staff comes before its symbols");
    return *m_staff;
}
