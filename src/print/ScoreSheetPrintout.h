#pragma once

#include "print/TPrintout.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class Melody;

/// The full score on paper, as the score display stacks it: every row of systems holds each
/// part's system in turn, `pixelsPerStaff` between staves, a part that has run out of systems
/// leaving its place empty. Each row starts with the part names at the left, a bracket over all
/// the parts (when there are several), a brace before each grand staff and the number of the
/// bar it starts with above it. As many rows go on a page as fit, and no staff is cut at a
/// page's bottom; a row higher than a page still gets a page of its own.
///
/// Pages are mapped to the device as the part printout maps them: the names' margin and the
/// staff width across the printable width in whole device pixels per unit, and a unit 3.6
/// device pixels high.
class ScoreSheetPrintout final : public TPrintout {
  public:
    static constexpr std::string_view Title = "Sorven Score";
    /// Logical units left of the staves, for the names, the brace and the bracket.
    static constexpr int NameMargin = 84;
    /// Above a row's first staff, for its bar number; below its last, for dynamics.
    static constexpr int RowTopRoom = 16;
    static constexpr int RowBottomRoom = 16;

    /// Prints `melody`, which must outlive the printout.
    explicit ScoreSheetPrintout(const Melody& melody);

    /// The rows of systems: the most systems any part has.
    [[nodiscard]] static int rowCount(const Melody& melody);
    /// The first row of each page, for pages `pageHeight` logical units high; one page starting
    /// at row 0 for a melody without staves.
    [[nodiscard]] static std::vector<int> pageStarts(const Melody& melody, int pageHeight);
    /// The number of the bar that row `row` starts with: one more than the bars that the rows
    /// before it close, counted on the first staff of the first part that has that row (a
    /// system whose last bar does not end it closes one bar more, at its closing line).
    [[nodiscard]] static int barNumber(const Melody& melody, int row);

    /// Draws the whole page whatever the band; pages are as high as the surface's device at the
    /// first call. A page past the score's draws nothing.
    void renderPage(Surface& surface, int pageNumber, Size pageSize, const Band& band) override;
    /// Yes while pages remain after the one printed last.
    [[nodiscard]] bool hasMorePages() override;

  private:
    void drawRow(Surface& surface, int row, int top) const;

    const Melody& m_melody;
    std::optional<std::vector<int>> m_pageStarts;
    int m_printed = 0;
};
