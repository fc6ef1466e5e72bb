/*
 * Adds up the parts' multiplicities and takes their largest count of whole systems; 5 staves in
 * pairs count as 2.
 */
#include "view/ScoreLayout.h"

#include "model/Melody.h"

#include <algorithm>

ScoreLayout ScoreLayout::of(const Melody& melody) {
    ScoreLayout layout;
    for (const Part& part : melody.parts()) {
        layout.stavesPerSystem += part.multiplicity();
        layout.systems = std::max(layout.systems, part.staves().count() / part.multiplicity());
    }
    return layout;
}
