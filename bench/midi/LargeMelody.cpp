/*
 * Builds the melody by arithmetic on the part, column and running note count alone, so equal
 * arguments give equal melodies. Each part grows staff by staff until its notes are placed, and
 * each grid column becomes a bar, a rest, a note or a two-note chord.
 */
#include "LargeMelody.h"

#include "symbols/AccidentalNotes.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <string>

namespace {

constexpr int columnsPerStaff = 40;

void add(Staff& staff, std::unique_ptr<PointObject> symbol) {
    staff.pointObjects().append(std::move(symbol));
}

} // namespace

std::unique_ptr<Melody> largeMelody(int partCount, int notesPerPart) {
    auto melody = std::make_unique<Melody>();
    for (int p = 0; p < partCount; ++p) {
        const std::int16_t multiplicity = p < 4 ? 2 : 1;
        auto part =
            std::make_unique<Part>(std::string("P").append(std::to_string(p)), multiplicity);
        part->setInstrument(static_cast<std::int16_t>(p * 7));
        int notes = 0;
        // The second condition completes the last system: 2,500 notes on two-staff systems end on
        // staff 81, so an 82nd follows with only its clef.
        while (notes < notesPerPart || part->staves().count() % multiplicity != 0) {
            // Tops fit 16 bits for up to 504 staves a part: 40 + 65 * 503 = 32,735.
            auto staff = std::make_unique<Staff>(
                static_cast<std::int16_t>(40 + 65 * part->staves().count()), 880);
            add(*staff, std::make_unique<Clef>(static_cast<std::int16_t>(p % 2), 1, 2));
            for (int column = 3; column < columnsPerStaff && notes < notesPerPart; ++column) {
                const auto x = static_cast<std::int16_t>(column * 20 + 10);
                const auto y = static_cast<std::int16_t>(3 * ((notes * 5 + column) % 11));
                const std::int16_t duration = column % 3 == 0 ? 32 : 64;
                // Bars take precedence, so column 36 is a bar and rests fall at 9, 18 and 27; a
                // full staff holds 31 notes, six of them added by chords.
                if (column % 4 == 0) {
                    add(*staff, std::make_unique<Bar>(x, 0));
                } else if (column % 9 == 0) {
                    add(*staff, std::make_unique<Rest>(x, 64, 0));
                } else {
                    add(*staff, std::make_unique<Note>(x, y, duration, 0));
                    ++notes;
                    // The second chord note counts too, so the limit is checked again to keep the
                    // part at exactly `notesPerPart`.
                    if (column % 5 == 0 && notes < notesPerPart) {
                        add(*staff, std::make_unique<SharpNote>(x, static_cast<std::int16_t>(y + 6),
                                                                duration, 0));
                        ++notes;
                    }
                }
            }
            part->staves().append(std::move(staff));
        }
        melody->parts().append(std::move(part));
    }
    return melody;
}
