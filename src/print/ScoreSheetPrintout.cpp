/*
 * Prints all parts together in rows, where a row holds one system of every part that still has
 * staves there. The row pitch, the same for all rows, decides which rows share a page. The first
 * renderPage call works out the page starts from the device's height and keeps them; later pages
 * and hasMorePages rely on them, so a page must be rendered before asking for more. Drawing goes
 * from renderPage through drawRow, which places each staff and lets StaffMarks emit it to the
 * surface.
 */
#include "print/ScoreSheetPrintout.h"

#include "layout/PlacedStaff.h"
#include "layout/StaffMarks.h"
#include "layout/StaffWalks.h"
#include "model/Melody.h"
#include "platform/Surface.h"
#include "platform/Vertex.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/SurfaceMarks.h"
#include "walk/PartWalker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

/// Space on the right of the staves, and above the first row of a page.
constexpr int RightMargin = 8;
constexpr int TopMargin = 4;
/// The bracket: its thick line's left and width, and how far its hooks reach.
constexpr int BracketGap = 4;
constexpr int BracketWidth = 3;
constexpr int HookReach = 9;
/// The brace: its tip's distance from the staves and its depth.
constexpr int BraceGap = 14;
constexpr int BraceDepth = 6;

int multiplicityOf(const Part& part) {
    // The lower bound of 1 also keeps the division in rowCount from dividing by zero.
    return std::clamp<int>(part.multiplicity(), 1, Part::MaxMultiplicity);
}

int stavesPerRow(const Melody& melody) {
    int staves = 0;
    for (const Part& part : melody.parts())
        staves += multiplicityOf(part);
    return staves;
}

/// From a row's first staff's top to the next row's.
int rowPitch(const Melody& melody) {
    // The pitch runs from top to top, so n staves span n - 1 spacings plus the height of the last
    // one. Room is then added below this row and above the next.
    return (stavesPerRow(melody) - 1) * melody.pixelsPerStaff() + Staff::Height +
           ScoreSheetPrintout::RowBottomRoom + ScoreSheetPrintout::RowTopRoom;
}

/// The logical page: the margin and the staff width across the printable width in whole
/// device pixels per unit, 3.6 device pixels to a unit downwards; one unit to a pixel when no
/// whole pixel is left.
Size logicalPage(Size device, int units) {
    // Whole-number division: a device 2400 wide with 700 units gets 3 pixels per unit, so the
    // logical page is 800 wide. A height of 3300 becomes 916.
    const int pixelsPerUnit = units <= 0 ? 0 : std::max<int>(device.width, 0) / units;
    if (pixelsPerUnit == 0)
        return device;
    return {std::int16_t(device.width / pixelsPerUnit), std::int16_t(device.height * 10 / 36)};
}

void fill(Surface& surface, std::initializer_list<Vertex> points) {
    const std::vector<Vertex> vertices(points);
    surface.fillPolygon(vertices);
}

/// A thick line down the left of the staves from top to bottom, its ends hooked to the right.
void drawBracket(Surface& surface, int top, int bottom) {
    const auto v = [](int x, int y) { return Vertex{std::int16_t(x), std::int16_t(y)}; };
    // The thick line starts 7 units left of the staves, so the hooks, reaching 9, end 2 units
    // inside them.
    const int left = ScoreSheetPrintout::NameMargin - BracketGap - BracketWidth;
    const int right = left + BracketWidth;
    fill(surface, {v(left, top - 3), v(right, top - 3), v(right, bottom + 3), v(left, bottom + 3)});
    fill(surface, {v(left, top - 3), v(left + HookReach, top - 7), v(left + HookReach, top - 6),
                   v(right, top)});
    fill(surface, {v(left, bottom + 3), v(right, bottom), v(left + HookReach, bottom + 6),
                   v(left + HookReach, bottom + 7)});
}

/// A curly brace from top to bottom, its tip to the left at the middle, thickest half way to
/// each end.
void drawBrace(Surface& surface, int top, int bottom) {
    constexpr int Steps = 16;
    // The x of both ends, 8 units left of the staves; the middle bends 6 further, which puts the
    // tip at BraceGap.
    const int base = ScoreSheetPrintout::NameMargin - BraceGap + BraceDepth;
    std::vector<Vertex> outline;
    // Here u runs from -1 at the top to 1 at the bottom, and side picks the left or right edge.
    // The bend is 0 at the ends and 1 in the middle; the thickness is 0.5 at the ends and the tip
    // and 2 half way between. At step 4, u is -0.5 and the bend 0.25, so the edges lie at base -
    // 3.5 and base + 0.5.
    const auto edge = [&](int step, double side) {
        const double u = double(step) / Steps * 2 - 1;
        const double bend = (1 - std::abs(u)) * (1 - std::abs(u));
        const double thickness = 0.5 + 1.5 * (1 - std::abs(2 * std::abs(u) - 1));
        const double x = base - BraceDepth * bend + side * thickness;
        const double y = top + (bottom - top) * (u + 1) / 2;
        outline.push_back({std::int16_t(std::lround(x)), std::int16_t(std::lround(y))});
    };
    // Down the left edge and back up the right one, so the points form a single closed outline.
    for (int step = 0; step <= Steps; ++step)
        edge(step, -1);
    for (int step = Steps; step >= 0; --step)
        edge(step, 1);
    surface.fillPolygon(outline);
}

} // namespace

ScoreSheetPrintout::ScoreSheetPrintout(const Melody& melody)
    : TPrintout(std::string(Title), Banding::Yes), m_melody(melody) {}

int ScoreSheetPrintout::rowCount(const Melody& melody) {
    int rows = 0;
    // The part with the most systems decides, and a last system short of staves still counts: 5
    // staves in systems of 2 make 3 rows.
    for (const Part& part : melody.parts())
        rows = std::max(rows,
                        (part.staves().count() + multiplicityOf(part) - 1) / multiplicityOf(part));
    return rows;
}

std::vector<int> ScoreSheetPrintout::pageStarts(const Melody& melody, int pageHeight) {
    // Page one exists even when there are no rows.
    std::vector<int> starts{0};
    const int pitch = rowPitch(melody);
    int top = TopMargin;
    for (int row = 0; row < rowCount(melody); ++row) {
        // The first row of a page always goes on it.
        if (top > TopMargin && top + pitch > pageHeight) {
            // With a pitch of 200 and a page 916 high, rows 0 to 3 bring top from 4 to 804; row 4
            // would end at 1004 and so starts the next page.
            starts.push_back(row);
            top = TopMargin;
        }
        top += pitch;
    }
    return starts;
}

// Counts the bars before the row in the first part that reaches it, by walking that part's earlier
// systems from the beginning. Only the first staff of a system is counted, as its other staves run
// alongside it. A row no part reaches gets 1.
int ScoreSheetPrintout::barNumber(const Melody& melody, int row) {
    for (const Part& part : melody.parts()) {
        const int m = multiplicityOf(part);
        if (row * m >= part.staves().count())
            continue;
        int bars = 1;
        PartWalker walker(part);
        SystemWalk system;
        while (walker.next(system) && system.index < row) {
            const StaffWalk& first = system.staves.front();
            std::int64_t lastBar = system.start;
            for (const WalkEvent& event : first.events) {
                const auto* bar = dynamic_cast<const Bar*>(event.symbol);
                // Start bars and bar lines at the system's very beginning do not end a bar, so
                // they are left out.
                if (bar == nullptr || bar->barKind() == Bar::StartBar ||
                    event.onset <= system.start)
                    continue;
                ++bars;
                lastBar = std::max(lastBar, event.onset);
            }
            // Chords at or after the last bar line belong to a bar that ends with the system
            // without a line of its own. From a start of 0 with bar lines at 4 and 8, a chord at 8
            // makes three bars, so the next row is numbered 4; without it, 3.
            if (std::any_of(first.chords.begin(), first.chords.end(),
                            [&](const WalkChord& chord) { return chord.onset >= lastBar; }))
                ++bars;
        }
        return bars;
    }
    return 1;
}

void ScoreSheetPrintout::renderPage(Surface& surface, int pageNumber, Size, const Band&) {
    const Size page =
        logicalPage(surface.deviceSize(), NameMargin + m_melody.staffWidth() + RightMargin);
    // Kept from the first call, so that page breaks cannot shift during the job.
    if (!m_pageStarts)
        m_pageStarts = pageStarts(m_melody, page.height);
    if (pageNumber < 1 || std::size_t(pageNumber) > m_pageStarts->size())
        return;
    surface.setScale(page, surface.deviceSize());
    const int first = (*m_pageStarts)[std::size_t(pageNumber - 1)];
    const int end = std::size_t(pageNumber) < m_pageStarts->size()
                        ? (*m_pageStarts)[std::size_t(pageNumber)]
                        : rowCount(m_melody);
    // The pitch already includes the room above a row, so pageStarts measures from TopMargin while
    // the staves start lower.
    int top = TopMargin + RowTopRoom;
    for (int row = first; row < end; ++row) {
        drawRow(surface, row, top);
        top += rowPitch(m_melody);
    }
}

bool ScoreSheetPrintout::hasMorePages() {
    // Each call counts one page as printed, so it must be called just once per page.
    ++m_printed;
    return m_pageStarts && std::size_t(m_printed) < m_pageStarts->size();
}

void ScoreSheetPrintout::drawRow(Surface& surface, int row, int top) const {
    const int spacing = m_melody.pixelsPerStaff();
    const int left = NameMargin;
    SurfaceMarks sink(surface);
    int y = top;
    for (int p = 0; p < m_melody.parts().count(); ++p) {
        const Part& part = m_melody.parts().at(p);
        const int m = multiplicityOf(part);
        const int partTop = y;
        StaffWalks walks(part);
        // The step down happens even for a missing staff, so a part that has run out leaves its
        // space blank and the parts below keep their places.
        for (int k = 0; k < m; ++k, y += spacing) {
            const int i = row * m + k;
            if (i >= part.staves().count())
                continue;
            const Staff& staff = part.staves().at(i);
            const PlacedStaff placed{.part = std::int16_t(p),
                                     .index = std::int16_t(i),
                                     .place = {.left = std::int16_t(left),
                                               .top = std::int16_t(y),
                                               .spacing = std::int16_t(spacing),
                                               .groupPosition = groupPosition(k, m)},
                                     .linesLeft = std::int16_t(left),
                                     .width = staff.width()};
            const StaffMarks marks(staff, placed, &walks.at(i));
            marks.emitLines(sink);
            marks.emitSymbols(sink);
        }
        // The loop leaves y one spacing past the part's last place, hence the step back.
        const int partBottom = y - spacing + Staff::Height;
        // A part without staves in this row gets neither name nor brace.
        if (row * m >= part.staves().count())
            continue;
        surface.text(2, std::int16_t((partTop + partBottom) / 2 - 6), part.name());
        if (m > 1)
            drawBrace(surface, partTop, partBottom);
    }
    // The closing lines and the bracket span the full row, including places left blank by shorter
    // parts.
    const int bottom = y - spacing + Staff::Height;
    StaffMarks::emitClosingLines(sink, left, left + m_melody.staffWidth() - 1, top, bottom);
    if (m_melody.parts().count() > 1)
        drawBracket(surface, top, bottom);
    surface.text(std::int16_t(left), std::int16_t(top - RowTopRoom + 2),
                 std::to_string(barNumber(m_melody, row)));
}
