#pragma once

#include "print/TPrintout.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

class Melody;
class Part;

/// The whole melody on paper: every part from a new page headed "Part %d", its staves as
/// stored, eight (or six) to a page so that pages hold whole systems, each staff with its
/// five lines, its symbols and the lines that close its system at both ends. Where staves
/// lie too far apart for that many to fit the page's height, a page takes the whole systems
/// that fit, and at least one.
///
/// Pages are mapped to the device anisotropically: the staff width fills the printable
/// width in whole device pixels per unit, and a unit is 3.6 device pixels high.
class ScorePrintout final : public TPrintout {
  public:
    static constexpr std::string_view Title = "Sorven Print";

    /// Page number N of the job as a page of one part.
    struct PartPage {
        int part = 0;
        /// Counted from 1 within the part.
        int page = 1;

        friend bool operator==(const PartPage&, const PartPage&) = default;
    };

    /// Prints `melody`, which must outlive the printout, with banding; the job ends after
    /// `pagesRemaining` pages, and always has at least one. The count is that of pageCount
    /// without a height: the first page drawn adds the pages that the device's page height
    /// calls for besides.
    ScorePrintout(const Melody& melody, std::int16_t pagesRemaining);

    /// Whole systems of `multiplicity` staves, as many as fit in eight staves: 8, 8, 6, 8
    /// for 1 to 4. A multiplicity outside 1 to 4, which no valid file has, counts as the
    /// nearer end.
    [[nodiscard]] static int stavesPerPage(std::int16_t multiplicity);
    /// The height of a page without a limit: eight (or six) staves to every page.
    static constexpr int AnyHeight = std::numeric_limits<int>::max();

    /// The index of the first staff of each page of the part, on pages `pageHeight` logical
    /// units high: whole systems, at most stavesPerPage staves, as long as the last staff of
    /// the system ends above the page's bottom; at least one system a page. A part without
    /// staves has one page, starting at 0.
    [[nodiscard]] static std::vector<int> pageStarts(const Part& part, int pageHeight);
    /// How far up the staves of a page move: not at all on the first page, below its header;
    /// on later pages the first staff goes to the top edge.
    [[nodiscard]] static int pageOffset(const Part& part, int page, int firstStaff);
    /// At least 1: a part without staves still prints its header.
    [[nodiscard]] static int pagesOf(const Part& part, int pageHeight = AnyHeight);
    /// The pages of all parts, as many as a 16-bit count holds.
    [[nodiscard]] static std::int16_t pageCount(const Melody& melody, int pageHeight = AnyHeight);
    /// Where page `pageNumber` of the job belongs: the first pages to part 0, as many as
    /// it has, then part 1's, and so on; none past the last page.
    [[nodiscard]] static std::optional<PartPage> partPage(const Melody& melody, int pageNumber,
                                                          int pageHeight = AnyHeight);

    /// Draws the whole page whatever the band; the device keeps what falls inside it. A
    /// page number past the melody's pages draws nothing. Pages are as high as the
    /// surface's device at the first call.
    void renderPage(Surface& surface, int pageNumber, Size pageSize, const Band& band) override;
    /// Counts the pages down: yes while pages remain after this one.
    [[nodiscard]] bool hasMorePages() override;

    [[nodiscard]] std::int16_t pagesRemaining() const { return m_pagesRemaining; }

  private:
    void drawPage(Surface& surface, std::int16_t partIndex, int page, int pageHeight) const;

    const Melody& m_melody;
    std::int16_t m_pagesRemaining;
    /// In logical units; known from the first page drawn.
    std::optional<int> m_pageHeight;
};
