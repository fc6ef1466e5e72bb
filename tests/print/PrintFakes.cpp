/*
 * Builds scores and symbols for the print tests and turns draw calls into log lines that can be
 * compared as text. Labels reach the surface through drawLabel, while pages are noted in the
 * host's log.
 */
#include "PrintFakes.h"

#include "platform/Surface.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedHost.h"

#include <memory>

Part& addPart(Melody& melody, std::int16_t multiplicity, int staffCount) {
    auto& parts = melody.parts();
    // Inserting at the count appends. The name takes the count before the insertion, so the first
    // part is P0.
    parts.insertAt(std::make_unique<Part>("P" + std::to_string(parts.count()), multiplicity),
                   parts.count());
    Part& part = parts.at(parts.count() - 1);
    for (int k = 1; k <= staffCount; ++k) {
        // Counting from 1 leaves one staff distance above the first staff: at 65 the tops are 65,
        // 130, 195.
        const auto top = std::int16_t(k * melody.pixelsPerStaff());
        part.staves().insertAt(std::make_unique<Staff>(top, 496), part.staves().count());
    }
    return part;
}

void drawLabel(Surface& surface, const std::string& label, std::int16_t staffLeft,
               std::int16_t staffTop, std::int16_t staffSpacing, std::int16_t groupPosition) {
    surface.text(0, 0, callLine(label, staffLeft, staffTop, staffSpacing, groupPosition));
}

std::unique_ptr<PointObject> labelPoint(std::string label) {
    return std::make_unique<Label<PointObject>>(std::move(label), PlacementFlags::Free,
                                                std::int16_t(0));
}

std::unique_ptr<ContinuousObject> labelSpan(std::string label) {
    return std::make_unique<Label<ContinuousObject>>(
        std::move(label), PlacementFlags::ExclusiveBelow, std::int16_t(0), std::int16_t(0));
}

void LoggingPrintout::renderPage(Surface&, int pageNumber, Size, const Band& band) {
    const Rect& area = band.area;
    m_log.note(callLine("renderPage", pageNumber, area.x, area.y, area.width, area.height));
}
