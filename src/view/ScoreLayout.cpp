#include "view/ScoreLayout.h"

#include "model/Melody.h"

#include <algorithm>

ScoreLayout ScoreLayout::of(const Melody& melody) {
    ScoreLayout layout;
    const ObjectList<Part>& parts = melody.parts();
    for (int p = 0; p < parts.count(); ++p) {
        const Part& part = parts.at(p);
        layout.stavesPerSystem += part.multiplicity();
        layout.systems = std::max(layout.systems, part.staves().count() / part.multiplicity());
    }
    return layout;
}
