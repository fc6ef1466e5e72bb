#include "SampleMelody.h"

#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <memory>

namespace {

template <typename Kind, typename... Arguments> void add(Staff& staff, Arguments... arguments) {
    auto& symbols = staff.pointObjects();
    symbols.insertAt(std::make_unique<Kind>(static_cast<std::int16_t>(arguments)...),
                     symbols.count());
}

Part& addPart(Melody& melody, std::int16_t multiplicity, int staves) {
    auto& parts = melody.parts();
    parts.insertAt(std::make_unique<Part>("PART", multiplicity), parts.count());
    Part& part = parts.at(parts.count() - 1);
    for (int k = 1; k <= staves; ++k) {
        const auto top = std::int16_t(k * melody.pixelsPerStaff());
        part.staves().insertAt(std::make_unique<Staff>(top, melody.staffWidth()), k - 1);
    }
    return part;
}

/// Four bars of quarter notes climbing and falling, a rest in each.
void fillWithBars(Staff& staff, std::int16_t clef, int shift) {
    add<Bar>(staff, 0, Bar::StartBar);
    add<Clef>(staff, clef, Clef::Sharps, 1);
    add<Beat>(staff, 90, 7);
    int x = 120;
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 3; ++beat) {
            const int y = 3 * ((bar * 3 + beat + shift) % 11) - 3;
            add<Note>(staff, x, y, 64, 0);
            x += 30;
        }
        add<Rest>(staff, x, 64, 0);
        x += 30;
        add<Bar>(staff, x - 10, Bar::SingleBar);
        x += 10;
    }
    add<Bar>(staff, staff.width(), Bar::EndBar);
}

} // namespace

void buildSampleMelody(Melody& melody) {
    melody.setStaffWidth(656);
    Part& single = addPart(melody, 1, 10);
    for (int k = 0; k < single.staves().count(); ++k)
        fillWithBars(single.staves().at(k), Clef::Treble, k);

    Part& pairs = addPart(melody, 2, 4);
    for (int k = 0; k < pairs.staves().count(); ++k) {
        Staff& staff = pairs.staves().at(k);
        fillWithBars(staff, k % 2 == 0 ? Clef::Treble : Clef::Bass, 2 * k);
        if (k % 2 == 0)
            add<Dynamic>(staff, 130, 1);
        staff.continuousObjects().insertAt(std::make_unique<Hairpin>(200, 320, 1), 0);
    }
}
