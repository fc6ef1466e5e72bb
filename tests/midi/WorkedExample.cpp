/*
 * Builds the worked example in one chained expression, with the clef first and the other symbols
 * following at x from 50 to 110.
 */
#include "WorkedExample.h"

#include "MelodyBuilder.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <memory>

void buildWorkedExample(Melody& melody) {
    MelodyBuilder(melody)
        .part()
        .staff()
        .add(std::make_unique<Clef>(0, 0, 0))
        .add(std::make_unique<Note>(50, 9, 64, 0))
        .add(std::make_unique<Rest>(70, 64, 0))
        .add(std::make_unique<Note>(90, 3, 128, 0))
        .add(std::make_unique<Bar>(110, 0));
}
