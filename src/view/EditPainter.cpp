#include "view/EditPainter.h"

#include "layout/PartLayout.h"
#include "layout/StaffMarks.h"
#include "layout/StaffWalks.h"
#include "model/Melody.h"
#include "platform/Surface.h"
#include "symbols/NotesAndRests.h"
#include "symbols/SurfaceMarks.h"
#include "view/BlockSelection.h"
#include "view/ScoreLayout.h"
#include "view/Scrolling.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

/// The band a staff takes: its 24 pixels and the bottom line's row.
constexpr int staffBand = Staff::Height + 1;

/// How far the playback marker reaches above a system's first staff and below its last.
constexpr int markerOverhang = 12;

/// The window's size in score pixels at the zoom, partly shown ones included.
[[nodiscard]] Size scoreClient(Size device, Zoom zoom) {
    return {static_cast<std::int16_t>(zoom.scoreExtent(device.width)),
            static_cast<std::int16_t>(zoom.scoreExtent(device.height))};
}

/// Whether a staff whose top line lies at `top` in the window, and `width` long, overlaps the
/// client area. The test takes the staff as 24 rows high, one short of its band.
[[nodiscard]] bool staffInWindow(int top, int width, Size client) {
    return width > 0 && client.width > 0 && top > -Staff::Height && top < client.height;
}

[[nodiscard]] bool staffInWindow(const PlacedStaff& placed, int scrollY, Size client) {
    return staffInWindow(placed.place.top - scrollY, placed.width, client);
}

} // namespace

std::optional<VisibleSystems> EditPainter::Paint(Surface& surface, ScrollUnits scroll,
                                                 Size deviceClient, Zoom zoom) const {
    const Point offset = scrollOffset(scroll);
    surface.setOrigin(static_cast<std::int16_t>(-zoom.toDevice(offset.x)),
                      static_cast<std::int16_t>(-zoom.toDevice(offset.y)));
    if (!zoom.isActualSize())
        surface.setZoom(zoom.percent());
    // Which staves reach into the window is decided in score pixels.
    const Size client = scoreClient(deviceClient, zoom);
    if (!m_melody.melodyOpen())
        return std::nullopt;
    if (m_melody.scoreDisplay() == ScoreDisplay::Score) {
        paintScore(surface, offset.y, client);
        return std::nullopt;
    }
    return paintPart(surface, offset.y, client);
}

VisibleSystems EditPainter::paintPart(Surface& surface, std::int16_t scrollY, Size client) const {
    const PartLayout layout(m_melody, m_melody.currentPart());
    const int m = layout.multiplicity();
    const int n = layout.count();
    SurfaceMarks sink(surface);
    // A system's closing lines run from its first staff's top to its last staff's bottom;
    // where either lies outside the window they run to the edge of the score instead.
    // Stand-ins for a first staff above the window and a last staff below it: below, the top
    // of a staff that ends at the last 16-bit position, so the lines run to the score's edge.
    constexpr int aboveView = -1;
    constexpr int belowView = std::numeric_limits<std::int16_t>::max() - Staff::Height;
    int firstEnd = 0;
    int lastEnd = 0;
    int systemTop = aboveView;
    int systemBottom = belowView;
    bool systemShown = false;
    StaffWalks walks(layout.part());
    for (int i = 0; i < n; ++i) {
        const PlacedStaff placed = layout.at(i);
        if (i % m == 0) {
            systemTop = aboveView;
            systemBottom = belowView;
            systemShown = false;
        }
        if (staffInWindow(placed, scrollY, client)) {
            const StaffMarks marks(layout.part().staves().at(i), placed, &walks.at(i));
            marks.emitLines(sink);
            systemShown = true;
            if (firstEnd == 0)
                firstEnd = i + m;
            lastEnd = i + m;
            if (i % m == 0)
                systemTop = placed.place.top;
            if ((i + 1) % m == 0)
                systemBottom = placed.place.top;
            marks.emitSymbols(sink);
        }
        if ((i + 1) % m != 0)
            continue;
        if (systemShown)
            StaffMarks::emitClosingLines(sink, placed.linesLeft, placed.right() - 1, systemTop,
                                         systemBottom + Staff::Height);
        drawSelection(surface, i);
    }
    drawHighlight(surface);
    if (const std::optional<MarkerLine> line = markerLine())
        sink.line(line->x, line->top, line->x, line->bottom + 1);
    if (m_caret)
        sink.line(m_caret->x, m_caret->top, m_caret->x, m_caret->bottom + 1);
    return {static_cast<std::int16_t>(firstEnd / m), static_cast<std::int16_t>(lastEnd / m)};
}

std::int16_t EditPainter::firstVisibleSystem(ScrollUnits scroll, Size deviceClient,
                                             Zoom zoom) const {
    if (!m_melody.melodyOpen() || m_melody.scoreDisplay() == ScoreDisplay::Score)
        return 0;
    const Size client = scoreClient(deviceClient, zoom);
    const int scrollY = scrollOffset(scroll).y;
    const PartLayout layout(m_melody, m_melody.currentPart());
    for (int i = 0; i < layout.count(); ++i) {
        if (staffInWindow(layout.at(i), scrollY, client))
            return static_cast<std::int16_t>(i / layout.multiplicity() + 1);
    }
    return 0;
}

std::optional<MarkerLine> EditPainter::markerLine() const {
    if (!m_marker || !m_melody.melodyOpen() || m_melody.scoreDisplay() == ScoreDisplay::Score)
        return std::nullopt;
    const Part& part = m_melody.parts().at(m_melody.currentPart());
    const ObjectList<Staff>& staves = part.staves();
    if (m_marker->staff < 0 || m_marker->staff >= staves.count())
        return std::nullopt;
    const int m = part.multiplicity();
    const int first = m_marker->staff / m * m;
    const int last = std::min(first + m, staves.count()) - 1;
    return MarkerLine{
        .x = static_cast<std::int16_t>(staves.at(m_marker->staff).left() + m_marker->x),
        .top = static_cast<std::int16_t>(staves.at(first).top() - markerOverhang),
        .bottom = static_cast<std::int16_t>(staves.at(last).top() + Staff::Height + markerOverhang),
    };
}

void EditPainter::drawSelection(Surface& surface, int lastStaffOfSystem) const {
    const Part& part = m_melody.parts().at(m_melody.currentPart());
    const int m = part.multiplicity();
    const int first = lastStaffOfSystem / m * m;
    if (first < m_selection.firstStaff() || first > m_selection.lastStaff())
        return;
    // From the start column in the block's first system to the end column in its last, the
    // whole staff in between, over the bands of all staves of the system.
    const int halfColumn = m_melody.objectWidth() / 2;
    const Staff& last = part.staves().at(lastStaffOfSystem);
    const int left = first == m_selection.firstStaff() ? m_selection.startX() - halfColumn : 0;
    const int right =
        first == m_selection.lastStaff() ? m_selection.endX() + halfColumn : last.width();
    const int top = part.staves().at(first).top();
    surface.invertRect(static_cast<std::int16_t>(last.left() + left),
                       static_cast<std::int16_t>(top), static_cast<std::int16_t>(right - left),
                       static_cast<std::int16_t>(last.top() + staffBand - top));
}

void EditPainter::drawHighlight(Surface& surface) const {
    if (!m_highlight)
        return;
    const ObjectList<Staff>& staves = m_melody.parts().at(m_melody.currentPart()).staves();
    if (m_highlight->staff < 0 || m_highlight->staff >= staves.count())
        return;
    const Staff& staff = staves.at(m_highlight->staff);
    if (m_highlight->index < 0 || m_highlight->index >= staff.pointObjects().count())
        return;
    const PointObject& symbol = staff.pointObjects().at(m_highlight->index);
    const int x = staff.left() + symbol.x();
    // A head is 9 pixels across and 7 high; a rest fills its column of the staff.
    if (const auto* note = dynamic_cast<const NoteBase*>(&symbol)) {
        surface.invertRect(static_cast<std::int16_t>(x - 6),
                           static_cast<std::int16_t>(staff.top() + note->y() - 4), 12, 9);
        return;
    }
    surface.invertRect(static_cast<std::int16_t>(x - 7), staff.top(), 14, staffBand);
}

void EditPainter::paintScore(Surface& surface, std::int16_t scrollY, Size client) const {
    const ObjectList<Part>& parts = m_melody.parts();
    const int spacing = m_melody.pixelsPerStaff();
    const int left = Staff::DefaultLeft;
    const int right = m_melody.staffWidth() + Staff::DefaultLeft;
    const ScoreLayout layout = ScoreLayout::of(m_melody);
    SurfaceMarks sink(surface);
    std::vector<StaffWalks> walks;
    for (const Part& part : parts)
        walks.emplace_back(part);
    int y = 0;
    bool stop = false;
    for (int r = 0; r < layout.systems && !stop; ++r) {
        for (int p = 0; p < parts.count(); ++p) {
            const Part& part = parts.at(p);
            const int m = part.multiplicity();
            for (int k = 0; k < m; ++k) {
                y += spacing;
                // Down to the first row that reaches the bottom of the scrolled view. The rows
                // above the view are drawn too, for the surface to clip: a symbol may stand
                // far from its staff.
                stop = y - scrollY >= client.height;
                const int i = r * m + k;
                if (i >= part.staves().count())
                    continue;
                const Staff& staff = part.staves().at(i);
                const PlacedStaff placed{.part = static_cast<std::int16_t>(p),
                                         .index = static_cast<std::int16_t>(i),
                                         .place = {.left = static_cast<std::int16_t>(left),
                                                   .top = static_cast<std::int16_t>(y),
                                                   .spacing = static_cast<std::int16_t>(spacing),
                                                   .groupPosition = groupPosition(k, m)},
                                         .linesLeft = staff.left(),
                                         .width = staff.width()};
                const StaffMarks marks(staff, placed, &walks[std::size_t(p)].at(i));
                if (staffInWindow(placed, scrollY, client))
                    marks.emitLines(sink);
                marks.emitSymbols(sink);
            }
        }
        const int systemTop = y - (layout.stavesPerSystem - 1) * spacing;
        StaffMarks::emitClosingLines(sink, left, right, systemTop, y + Staff::Height);
    }
}
