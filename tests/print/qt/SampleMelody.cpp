/*
 * Builds the two-part melody the print tests put on paper. MelodyBuilder makes the parts and their
 * evenly spaced staves, then fillWithBars lays symbols on each staff from left to right, with a
 * shift that varies the notes between staves.
 */
#include "SampleMelody.h"

#include "MelodyBuilder.h"
#include "model/Melody.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/Dynamics.h"
#include "symbols/NotesAndRests.h"

#include <memory>

namespace {

template <typename Kind, typename... Arguments> void add(Staff& staff, Arguments... arguments) {
    staff.pointObjects().append(std::make_unique<Kind>(static_cast<std::int16_t>(arguments)...));
}

/// Four bars of quarter notes climbing and falling, a rest in each.
void fillWithBars(Staff& staff, std::int16_t clef, int shift) {
    add<Bar>(staff, 0, Bar::StartBar);
    add<Clef>(staff, clef, Clef::Sharps, 1);
    add<Beat>(staff, 90, 7);
    int x = 120;
    for (int bar = 0; bar < 4; ++bar) {
        for (int beat = 0; beat < 3; ++beat) {
            // Heights go in steps of 3 from -3 to 27 and then wrap: with shift 0, the second note
            // of the last bar is at 27 and the third back at -3.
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
    MelodyBuilder build(melody);
    build.staffWidth(melody.staffWidth());
    Part& single = build.part(1, "PART").spacedStaves(10).currentPart();
    for (int k = 0; k < single.staves().count(); ++k)
        fillWithBars(single.staves().at(k), Clef::Treble, k);

    Part& pairs = build.part(2, "PART").spacedStaves(4).currentPart();
    // Even staves are the treble ones and alone get a dynamic; the hairpin goes on both staves of
    // a system.
    for (int k = 0; k < pairs.staves().count(); ++k) {
        Staff& staff = pairs.staves().at(k);
        fillWithBars(staff, k % 2 == 0 ? Clef::Treble : Clef::Bass, 2 * k);
        if (k % 2 == 0)
            add<Dynamic>(staff, 130, 1);
        staff.continuousObjects().append(std::make_unique<Hairpin>(200, 320, 1));
    }
}
