#include "walk/PartWalker.h"

#include "model/Part.h"
#include "model/Staff.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/PointObject.h"
#include "symbols/Text.h"

#include <algorithm>

namespace {

// A length below 0 comes only from a damaged file; it takes no time, so time never runs back.
std::int64_t ticksOf(std::int16_t length) {
    return std::max<std::int16_t>(length, 0);
}

/// The kind of a symbol that does not sound.
WalkKind silentKind(const PointObject& symbol) {
    if (dynamic_cast<const Beat*>(&symbol))
        return WalkKind::Beat;
    if (dynamic_cast<const Dynamic*>(&symbol))
        return WalkKind::Dynamic;
    if (dynamic_cast<const Text*>(&symbol))
        return WalkKind::Text;
    return WalkKind::Silent;
}

PitchRules::Sign signOf(std::int16_t midiKind) {
    switch (midiKind) {
    case MidiKind::SharpNote:
        return PitchRules::Sign::Sharp;
    case MidiKind::NaturalNote:
        return PitchRules::Sign::Natural;
    case MidiKind::FlatNote:
        return PitchRules::Sign::Flat;
    default:
        return PitchRules::Sign::None;
    }
}

/// The natural pitch of a note's line or space: the symbols report a sharp or flat note
/// already a semitone up or down.
int naturalOf(std::int16_t midiKind, std::int16_t reported) {
    switch (midiKind) {
    case MidiKind::SharpNote:
        return reported - 1;
    case MidiKind::FlatNote:
        return reported + 1;
    default:
        return reported;
    }
}

} // namespace

PartWalker::PartWalker(const Part& part)
    // The file reader refuses a multiplicity below 1; a part made empty for it to fill has 0.
    : m_part(part), m_multiplicity(std::max<int>(part.multiplicity(), 1)),
      m_beatKinds(static_cast<std::size_t>(m_multiplicity), -1) {}

PartWalker::PartWalker(const Part& part, int firstStaff) : PartWalker(part) {
    m_nextStaff = std::max(firstStaff, 0) / m_multiplicity * m_multiplicity;
    m_systemIndex = m_nextStaff / m_multiplicity;
    carryInto();
}

void PartWalker::carryInto() {
    const auto& staves = m_part.staves();
    bool clefFound = false;
    std::vector<bool> beatFoundAt(m_beatKinds.size(), false);
    std::size_t beatsFound = 0;
    // From the nearest staff back: the last clef of any staff, and per place in the system the
    // last time signature of the staves at that place.
    for (int i = std::min(m_nextStaff, staves.count()) - 1;
         i >= 0 && (!clefFound || beatsFound < m_beatKinds.size()); --i) {
        const auto position = static_cast<std::size_t>(i % m_multiplicity);
        bool beatFound = beatFoundAt[position];
        const auto& symbols = staves.at(i).pointObjects();
        for (int k = symbols.count() - 1; k >= 0 && (!clefFound || !beatFound); --k) {
            const PointObject& symbol = symbols.at(k);
            if (!beatFound)
                if (const auto* beat = dynamic_cast<const Beat*>(&symbol)) {
                    m_beatKinds[position] = beat->beatKind();
                    beatFound = true;
                    beatFoundAt[position] = true;
                    ++beatsFound;
                }
            if (!clefFound)
                if (const auto* clef = dynamic_cast<const Clef*>(&symbol)) {
                    m_context.clefKind = clef->clefKind();
                    clefFound = true;
                }
        }
    }
}

bool PartWalker::next(SystemWalk& system) {
    const auto& staves = m_part.staves();
    if (m_nextStaff >= staves.count())
        return false;
    const int first = m_nextStaff;
    const int last = std::min(first + m_multiplicity, staves.count());
    m_nextStaff = last;
    system.index = m_systemIndex++;
    system.start = m_systemEnd;
    system.staves.resize(static_cast<std::size_t>(last - first));
    for (int i = first; i < last; ++i) {
        StaffWalk& staff = system.staves[static_cast<std::size_t>(i - first)];
        staff.source = &staves.at(i);
        staff.staff = i;
        staff.staffInSystem = i - first;
        staff.start = system.start;
        walkStaff(staff);
        m_systemEnd = std::max(m_systemEnd, staff.end);
    }
    system.end = m_systemEnd;
    return true;
}

void PartWalker::walkStaff(StaffWalk& staff) {
    staff.events.clear();
    staff.chords.clear();
    m_time = staff.start;
    m_previousPosition = -1;
    m_inChord = false;
    m_pitches.startStaff();
    m_context.fifths = 0;
    m_context.beatKind = m_beatKinds[static_cast<std::size_t>(staff.staffInSystem)];
    const auto& symbols = staff.source->pointObjects();
    staff.events.reserve(static_cast<std::size_t>(symbols.count()));
    for (int i = 0; i < symbols.count(); ++i)
        walkSymbol(staff, symbols.at(i), i);
    staff.end = m_time;
    m_beatKinds[static_cast<std::size_t>(staff.staffInSystem)] = m_context.beatKind;
}

void PartWalker::walkSymbol(StaffWalk& staff, const PointObject& symbol, int index) {
    std::int16_t kind = m_context.clefKind;
    symbol.midiInfo(kind, m_a, m_b, m_c);
    // Made in place: the walk makes one event a symbol, and a copy of each would cost as much.
    WalkEvent& event = staff.events.emplace_back();
    event.staff = staff.staff;
    event.index = index;
    event.symbol = &symbol;
    event.x = symbol.x();
    event.onset = m_time;
    event.midiKind = kind;
    // Marks that do not sound stand with the chord at their x; the clef, bar line and time
    // signature, which reshape what follows, stand where the time has reached.
    const bool atChord = m_inChord && symbol.x() == m_previousPosition;
    switch (kind) {
    case MidiKind::Note:
    case MidiKind::SharpNote:
    case MidiKind::NaturalNote:
    case MidiKind::FlatNote:
        event.kind = WalkKind::Note;
        event.length = ticksOf(m_b) + ticksOf(m_b) / 2;
        event.soundingLength = ticksOf(m_b);
        event.pitch = m_pitches.read(naturalOf(kind, m_a), m_c, signOf(kind));
        placeSound(staff, event);
        break;
    case MidiKind::Rest:
        event.kind = WalkKind::Rest;
        event.length = ticksOf(m_b) + ticksOf(m_b) / 2;
        placeSound(staff, event);
        break;
    case MidiKind::Clef:
        event.kind = WalkKind::Clef;
        m_context.clefKind = m_a;
        m_pitches.setKeySignature(m_b, m_c);
        m_context.fifths = m_pitches.fifths();
        break;
    case MidiKind::Bar:
        event.kind = WalkKind::Bar;
        m_pitches.bar();
        break;
    case MidiKind::Nothing:
        event.kind = silentKind(symbol);
        if (event.kind == WalkKind::Beat)
            m_context.beatKind = static_cast<const Beat&>(symbol).beatKind();
        else if (atChord)
            event.onset = staff.chords.back().onset;
        break;
    default:
        event.kind = WalkKind::Unknown;
        break;
    }
    event.context = m_context;
}

// A note or rest at the x of the chord before it joins that chord and starts with it; the
// chord then lasts until the latest end of its members, whichever comes first in the list.
void PartWalker::placeSound(StaffWalk& staff, WalkEvent& event) {
    const int eventIndex = static_cast<int>(staff.events.size()) - 1;
    if (m_inChord && event.x == m_previousPosition) {
        WalkChord& chord = staff.chords.back();
        event.onset = chord.onset;
        chord.end = std::max(chord.end, chord.onset + event.length);
        chord.lastEvent = eventIndex;
        m_time = chord.end;
    } else {
        staff.chords.push_back({event.x, m_time, m_time + event.length, eventIndex, eventIndex});
        m_time += event.length;
    }
    event.chord = static_cast<int>(staff.chords.size()) - 1;
    m_previousPosition = event.x;
    m_inChord = true;
}
