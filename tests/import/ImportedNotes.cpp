/*
 * Flattens a melody into comparable notes by walking each part system by system, staff by staff,
 * and keeping only the note events.
 */
#include "ImportedNotes.h"

#include "model/Melody.h"
#include "walk/PartWalker.h"

#include <algorithm>

std::vector<WalkedNote> walkedNotes(const Melody& melody) {
    std::vector<WalkedNote> notes;
    for (int p = 0; p < melody.parts().count(); ++p) {
        PartWalker walker(melody.parts().at(p));
        SystemWalk system;
        while (walker.next(system))
            for (const StaffWalk& staff : system.staves)
                for (const WalkEvent& event : staff.events) {
                    if (event.kind != WalkKind::Note)
                        continue;
                    // Only a shown accidental counts, and only its direction: alterations of 1 and
                    // 2 both give 1, a shown 0 gives 2, and any negative one gives 3.
                    int sign = 0;
                    if (event.pitch.accidentalShown)
                        sign = event.pitch.alteration > 0 ? 1 : event.pitch.alteration < 0 ? 3 : 2;
                    notes.push_back({p, event.onset, event.pitch.midiNumber, event.length, sign});
                }
    }
    // The walk goes staff by staff, so onsets arrive out of order; sorting makes two lists
    // comparable.
    std::sort(notes.begin(), notes.end());
    return notes;
}

std::string describe(const WalkedNote& note) {
    return "part " + std::to_string(note.part) + " at " + std::to_string(note.onset) + " pitch " +
           std::to_string(note.midiNumber) + " length " + std::to_string(note.length) + " sign " +
           std::to_string(note.sign);
}
