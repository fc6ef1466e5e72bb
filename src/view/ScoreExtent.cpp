/*
 * Measures the area that the melody's staves take up in the current display, starting from a
 * minimum that the single-part loop can only enlarge.
 */
#include "view/ScoreExtent.h"

#include "model/Melody.h"
#include "view/ScoreLayout.h"

#include <algorithm>

ScoreExtent ScoreExtent::of(const Melody& melody) {
    if (!melody.melodyOpen())
        return {};
    constexpr int margin = Staff::DefaultLeft;
    const int spacing = melody.pixelsPerStaff();
    ScoreExtent extent{melody.staffWidth() + 2 * margin, spacing};
    if (melody.scoreDisplay() == ScoreDisplay::Score) {
        // With 3 rows of 2 staves, 100 apart, the last top is 600 and the height 700.
        extent.height = ScoreLayout::of(melody).lastStaffTop(spacing) + spacing;
        return extent;
    }
    for (const Staff& staff : melody.parts().at(melody.currentPart()).staves()) {
        extent.width = std::max(extent.width, staff.left() + staff.width() + margin);
        extent.height = std::max(extent.height, staff.top() + spacing);
    }
    return extent;
}
