#include "print/ScorePrintout.h"

#include "layout/PartLayout.h"
#include "layout/StaffMarks.h"
#include "layout/StaffWalks.h"
#include "model/Melody.h"
#include "platform/Surface.h"
#include "symbols/SurfaceMarks.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

/// The systems of each page hold at most this many staves.
constexpr int MaxStavesPerPage = 8;
constexpr std::int16_t HeaderX = 4;
constexpr std::int16_t HeaderY = 2;

int validMultiplicity(std::int16_t multiplicity) {
    return std::clamp<int>(multiplicity, 1, Part::MaxMultiplicity);
}

/// The logical page: the staff width across the printable width in whole device pixels per
/// unit, and 3.6 device pixels to a unit downwards. A staff width wider than the page (or
/// none at all) leaves no whole pixel per unit, and draws one unit to a pixel instead.
Size logicalPage(Size device, std::int16_t staffWidth) {
    // The width is divided as an unsigned number, as the stored 16 bits have always been.
    const unsigned units = std::uint16_t(staffWidth);
    const unsigned pixelsPerUnit =
        units == 0 ? 0 : unsigned(std::max<int>(device.width, 0)) / units;
    if (pixelsPerUnit == 0)
        return device;
    return {std::int16_t(unsigned(device.width) / pixelsPerUnit),
            std::int16_t(device.height * 10 / 36)};
}

std::int16_t clampedCount(int pages) {
    return std::int16_t(std::min<int>(pages, std::numeric_limits<std::int16_t>::max()));
}

} // namespace

ScorePrintout::ScorePrintout(const Melody& melody, std::int16_t pagesRemaining)
    : TPrintout(std::string(Title), Banding::Yes), m_melody(melody),
      m_pagesRemaining(pagesRemaining) {}

int ScorePrintout::stavesPerPage(std::int16_t multiplicity) {
    const int m = validMultiplicity(multiplicity);
    return MaxStavesPerPage / m * m;
}

std::vector<int> ScorePrintout::pageStarts(const Part& part, int pageHeight) {
    const int m = validMultiplicity(part.multiplicity());
    const int perPage = stavesPerPage(part.multiplicity());
    const auto& staves = part.staves();
    const int count = staves.count();
    std::vector<int> starts{0};
    int onPage = 0;
    for (int first = 0; first < count; first += m) {
        const int last = std::min(first + m, count) - 1;
        const int systemStaves = last - first + 1;
        // The first system of a page always goes on it, however far down it lies.
        if (onPage > 0) {
            const int offset = pageOffset(part, int(starts.size()), starts.back());
            const bool full = onPage + systemStaves > perPage;
            const bool below = staves.at(last).top() - offset + Staff::Height >= pageHeight;
            if (full || below) {
                starts.push_back(first);
                onPage = 0;
            }
        }
        onPage += systemStaves;
    }
    return starts;
}

int ScorePrintout::pageOffset(const Part& part, int page, int firstStaff) {
    if (page == 1 || firstStaff >= part.staves().count())
        return 0;
    return part.staves().at(firstStaff).top();
}

int ScorePrintout::pagesOf(const Part& part, int pageHeight) {
    return int(pageStarts(part, pageHeight).size());
}

std::int16_t ScorePrintout::pageCount(const Melody& melody, int pageHeight) {
    int pages = 0;
    for (const Part& part : melody.parts())
        pages += pagesOf(part, pageHeight);
    return clampedCount(pages);
}

std::optional<ScorePrintout::PartPage> ScorePrintout::partPage(const Melody& melody, int pageNumber,
                                                               int pageHeight) {
    if (pageNumber < 1)
        return std::nullopt;
    const auto& parts = melody.parts();
    int first = 1;
    for (int k = 0; k < parts.count(); ++k) {
        const int pages = pagesOf(parts.at(k), pageHeight);
        if (pageNumber < first + pages)
            return PartPage{k, pageNumber - first + 1};
        first += pages;
    }
    return std::nullopt;
}

void ScorePrintout::renderPage(Surface& surface, int pageNumber, Size, const Band&) {
    const Size page = logicalPage(surface.deviceSize(), m_melody.staffWidth());
    if (!m_pageHeight) {
        // The job was counted at eight (or six) staves a page; staves too far apart for that
        // many on this device's page need more pages.
        m_pageHeight = page.height;
        m_pagesRemaining =
            clampedCount(m_pagesRemaining + pageCount(m_melody, page.height) - pageCount(m_melody));
    }
    const std::optional<PartPage> where = partPage(m_melody, pageNumber, *m_pageHeight);
    if (!where)
        return;
    surface.setScale(page, surface.deviceSize());
    if (where->page == 1)
        surface.text(HeaderX, HeaderY, "Part " + std::to_string(where->part + 1));
    drawPage(surface, std::int16_t(where->part), where->page, *m_pageHeight);
}

bool ScorePrintout::hasMorePages() {
    if (m_pagesRemaining <= 0)
        return false;
    --m_pagesRemaining;
    return m_pagesRemaining > 0;
}

void ScorePrintout::drawPage(Surface& surface, std::int16_t partIndex, int page,
                             int pageHeight) const {
    const PartLayout layout(m_melody, partIndex);
    const Part& part = layout.part();
    const std::vector<int> starts = pageStarts(part, pageHeight);
    const int first = starts[std::size_t(page - 1)];
    const int end = std::size_t(page) < starts.size() ? starts[std::size_t(page)] : layout.count();
    // Later pages have no header line, so their first staff moves up to the top edge.
    const int offset = pageOffset(part, page, first);

    const int m = layout.multiplicity();
    SurfaceMarks sink(surface);
    std::int16_t systemTop = 0;
    StaffWalks walks(part);
    for (int i = first; i < end; ++i) {
        PlacedStaff placed = layout.at(i);
        placed.place.top = std::int16_t(placed.place.top - offset);
        const StaffMarks marks(part.staves().at(i), placed, &walks.at(i));
        marks.emitLines(sink);
        marks.emitSymbols(sink);
        if (i % m == 0)
            systemTop = placed.place.top;
        if ((i + 1) % m == 0)
            StaffMarks::emitClosingLines(sink, placed.linesLeft, placed.right() - 1, systemTop,
                                         placed.place.top + Staff::Height);
    }
}
