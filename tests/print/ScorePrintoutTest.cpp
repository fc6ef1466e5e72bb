/*
 * Checks how ScorePrintout divides a melody into pages and what it draws on each. The drawing
 * tests build a Melody with MelodyBuilder, render pages onto a RecordingSurface and check the call
 * log as text, so the order of the calls matters as well as their numbers; others ask the static
 * page functions directly. Expected coordinates are in the units set by the page's one setScale
 * call, not in device pixels. pageCount goes by the number of staves, whereas pageStarts also
 * looks at where they lie, so the two can differ.
 */
#include "print/ScorePrintout.h"

#include "FakeSymbol.h"
#include "MelodyBuilder.h"
#include "platform/testing/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

// With a staff width of 496 this page has 2480 / 496 = 5 pixels a unit across, and its 3508 rows
// make 974 units, the page height handed to pageStarts below.
constexpr Size A4At300Dpi{2480, 3508};

/// The drawing log with each moveTo and the lineTo after it joined into one
/// "line x1 y1 x2 y2", so that expectations read as the lines drawn.
std::vector<std::string> joinedLines(const std::vector<std::string>& calls) {
    // Only a moveTo directly followed by a lineTo is joined. Every other call passes through
    // unchanged and in order, so an unexpected one still breaks a comparison.
    std::vector<std::string> joined;
    for (std::size_t k = 0; k < calls.size(); ++k) {
        // The bound is tested before calls[k + 1] is read, so a moveTo that ends the log is kept
        // as it is.
        if (calls[k].starts_with("moveTo ") && k + 1 < calls.size() &&
            calls[k + 1].starts_with("lineTo ")) {
            joined.push_back("line " + calls[k].substr(7) + ' ' + calls[k + 1].substr(7));
            ++k;
            continue;
        }
        joined.push_back(calls[k]);
    }
    return joined;
}

std::vector<std::string> renderPage(const Melody& melody, int pageNumber,
                                    Size device = A4At300Dpi) {
    // Surface and printout are new for each call, so a page must come out right from its number
    // alone, without the pages before it having been rendered.
    RecordingSurface surface(device);
    ScorePrintout printout(melody, ScorePrintout::pageCount(melody));
    printout.renderPage(surface, pageNumber, device,
                        Band{.area = {0, 0, device.width, device.height}});
    return joinedLines(surface.calls());
}

std::vector<std::string> staffLines(int left, int top, int width) {
    std::vector<std::string> lines;
    // The lines lie 6 units apart: a staff at top 65 has them at 65, 71, 77, 83 and 89, which
    // makes it 24 high. They run to left + width, 528 for 32 and 496, one unit beyond the right
    // closing line expected at 527.
    for (int k = 0; k < 5; ++k) {
        std::ostringstream line;
        line << "line " << left << ' ' << top + 6 * k << ' ' << left + width << ' ' << top + 6 * k;
        lines.push_back(line.str());
    }
    return lines;
}

std::vector<std::string> concatenated(std::initializer_list<std::vector<std::string>> pieces) {
    std::vector<std::string> all;
    for (const auto& piece : pieces)
        all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

/// A "line" that runs across: a staff line, not a closing line.
bool isStaffLine(const std::string& call) {
    std::istringstream words(call);
    std::string word;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    words >> word >> x1 >> y1 >> x2 >> y2;
    return word == "line" && y1 == y2 && x1 != x2;
}

long countStarting(const std::vector<std::string>& calls, std::string_view prefix) {
    return std::count_if(calls.begin(), calls.end(),
                         [prefix](const std::string& call) { return call.starts_with(prefix); });
}

} // namespace

// A page holds eight staves, cut down to whole systems: by three, only two systems fit, hence 6.
// Multiplicities 0 and 5 also get the full 8; five is not cut down to a single system of 5.
TEST(ScorePrintoutTest, WholeSystemsFillAPage) {
    const struct {
        std::int16_t multiplicity;
        int staves;
    } cases[] = {{1, 8}, {2, 8}, {3, 6}, {4, 8}, {0, 8}, {5, 8}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.multiplicity);
        EXPECT_EQ(ScorePrintout::stavesPerPage(row.multiplicity), row.staves);
    }
}

// A started page counts as a whole one, so 9 single staves need 2 pages. A part without staves
// still takes one page for its header, so the result is at least 1 in every row.
TEST(ScorePrintoutTest, PagesOfAPart) {
    const struct {
        const char* name;
        std::int16_t multiplicity;
        int staves;
        int pages;
    } cases[] = {
        {"ten single staves: 8 and 2", 1, 10, 2},
        {"three single staves", 1, 3, 1},
        {"exactly one page", 1, 8, 1},
        {"one staff more than a page", 1, 9, 2},
        {"twelve staves by three: 6 and 6", 3, 12, 2},
        {"twelve staves by two: 8 and 4", 2, 12, 2},
        {"no staves: the header alone", 1, 0, 1},
        {"no staves in a system of four", 4, 0, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        // The reference is used after the temporary builder is gone; it names the part inside the
        // melody, which lives until the end of the loop body.
        const Part& part =
            MelodyBuilder(melody).part(row.multiplicity).spacedStaves(row.staves).currentPart();
        EXPECT_EQ(ScorePrintout::pagesOf(part), row.pages);
    }
}

// An A4 page at 300 dots per inch is 974 units high.
TEST(ScorePrintoutTest, APageTakesTheWholeSystemsThatFitItsHeight) {
    // The starts are staff indices, one for each page. Page 1 uses the stored tops, later pages
    // count from their first staff. With tops 475 apart, staff 1 would end at 950 + 24 = 974 and
    // moves to page 2; there it lies at 0 and staff 2 at 475, but staff 3 would be at 950 again,
    // giving 0, 1, 3, 5.
    const struct {
        const char* name;
        std::int16_t multiplicity;
        int staves;
        int distance;
        int pageHeight;
        std::vector<int> starts;
    } cases[] = {
        {"the default layout: eight to a page", 1, 10, 65, 974, {0, 8}},
        {"staves 200 apart: four to a page", 1, 8, 200, 974, {0, 4}},
        {"systems of two 200 apart: two systems to a page", 2, 8, 200, 974, {0, 4}},
        {"systems of three: at most six staves", 3, 12, 65, 974, {0, 6}},
        {"a system taller than the page goes alone", 4, 8, 300, 974, {0, 4}},
        {"the bottom line on the page's last row", 1, 3, 475, 974, {0, 1}},
        {"later pages start at the top edge", 1, 6, 475, 974, {0, 1, 3, 5}},
        {"no staves: one page", 1, 0, 65, 974, {0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        Part& part =
            MelodyBuilder(melody).part(row.multiplicity).spacedStaves(row.staves).currentPart();
        for (int k = 0; k < row.staves; ++k)
            part.staves().at(k).setTop(std::int16_t(row.distance * (k + 1)));
        EXPECT_EQ(ScorePrintout::pageStarts(part, row.pageHeight), row.starts);
    }
}

// The comparison is strict. A top of 949 puts the bottom line at 949 + 24 = 973, inside a page of
// 974 units; a top of 950 puts it at 974 and the staff moves to the next page.
TEST(ScorePrintoutTest, TheBottomLineMustLieAboveThePagesBottom) {
    Melody melody;
    Part& part = MelodyBuilder(melody).part().spacedStaves(2).currentPart();
    part.staves().at(1).setTop(949);
    EXPECT_EQ(ScorePrintout::pageStarts(part, 974), (std::vector<int>{0}));
    part.staves().at(1).setTop(950);
    EXPECT_EQ(ScorePrintout::pageStarts(part, 974), (std::vector<int>{0, 1}));
}

// Staves 200 apart once left the four that fall below an A4 page unprinted.
TEST(ScorePrintoutTest, EightStavesTooFarApartForOnePagePrintWholeOverTwo) {
    Melody melody;
    melody.setStaffWidth(496);
    melody.setPixelsPerStaff(200);
    Part& part = MelodyBuilder(melody).part().spacedStaves(8).currentPart();
    for (int k = 0; k < 8; ++k)
        part.staves().at(k).setTop(std::int16_t(200 * (k + 1)));
    // pageCount sees eight single staves and says 1, although their positions need two pages. The
    // printout is deliberately given this low count, so the second page can come only from what
    // rendering finds out.
    ASSERT_EQ(ScorePrintout::pageCount(melody), 1);

    RecordingSurface surface(A4At300Dpi);
    ScorePrintout printout(melody, ScorePrintout::pageCount(melody));
    std::vector<std::vector<std::string>> pages;
    // One printout serves the whole loop, and hasMorePages is asked once after each rendered page,
    // as its answer depends on the page just drawn. The log is cleared first so that each entry
    // holds one page.
    for (int page = 1;; ++page) {
        surface.clearCalls();
        printout.renderPage(surface, page, A4At300Dpi,
                            Band{.area = {0, 0, A4At300Dpi.width, A4At300Dpi.height}});
        pages.push_back(joinedLines(surface.calls()));
        if (!printout.hasMorePages())
            break;
    }
    ASSERT_EQ(pages.size(), 2u);
    // Each staff draws its five lines top first.
    const auto tops = [](const std::vector<std::string>& calls) {
        std::vector<int> found;
        int lines = 0;
        for (const std::string& call : calls) {
            if (!isStaffLine(call) || lines++ % 5 != 0)
                continue;
            std::istringstream words(call);
            std::string word;
            int x = 0, y = 0;
            words >> word >> x >> y;
            found.push_back(y);
        }
        return found;
    };
    // Staff 4, at 1000, would end at 1024, below the 974 units of page 1. It opens page 2, where
    // everything moves up by 1000: tops 1000 to 1600 become 0 to 600.
    EXPECT_EQ(tops(pages[0]), (std::vector<int>{200, 400, 600, 800}));
    EXPECT_EQ(tops(pages[1]), (std::vector<int>{0, 200, 400, 600}));
}

// Ten staves take pages 1 and 2, three staves take page 3. A PartPage pairs the part's index, from
// 0, with the page within that part, from 1; numbers outside 1 to 3 give nullopt.
TEST(ScorePrintoutTest, PageNumbersRunThroughThePartsInOrder) {
    Melody melody;
    MelodyBuilder(melody).part().spacedStaves(10);
    MelodyBuilder(melody).part().spacedStaves(3);
    ASSERT_EQ(ScorePrintout::pageCount(melody), 3);

    using PartPage = ScorePrintout::PartPage;
    EXPECT_EQ(ScorePrintout::partPage(melody, 0), std::nullopt);
    EXPECT_EQ(ScorePrintout::partPage(melody, 1), (PartPage{0, 1}));
    EXPECT_EQ(ScorePrintout::partPage(melody, 2), (PartPage{0, 2}));
    EXPECT_EQ(ScorePrintout::partPage(melody, 3), (PartPage{1, 1}));
    EXPECT_EQ(ScorePrintout::partPage(melody, 4), std::nullopt);
}

TEST(ScorePrintoutTest, EachPartStartsOnANewPageHeadedWithItsNumber) {
    Melody melody;
    MelodyBuilder(melody).part().spacedStaves(10);
    MelodyBuilder(melody).part().spacedStaves(3);

    const auto page1 = renderPage(melody, 1);
    const auto page2 = renderPage(melody, 2);
    const auto page3 = renderPage(melody, 3);

    EXPECT_EQ(std::count(page1.begin(), page1.end(), "text 4 2 \"Part 1\""), 1);
    // The staves carry no symbols, so a header would be the only text here: a part's second page
    // has none.
    EXPECT_EQ(countStarting(page2, "text "), 0);
    EXPECT_EQ(std::count(page3.begin(), page3.end(), "text 4 2 \"Part 2\""), 1);
    // Five staff lines and two closing lines per staff: 8, 2 and 3 staves.
    EXPECT_EQ(countStarting(page1, "line "), 8 * 7);
    EXPECT_EQ(countStarting(page2, "line "), 2 * 7);
    EXPECT_EQ(countStarting(page3, "line "), 3 * 7);
}

TEST(ScorePrintoutTest, LaterPagesStartTheirFirstStaffAtTheTopEdge) {
    Melody melody;
    melody.setStaffWidth(496);
    const Part& part = MelodyBuilder(melody).part().spacedStaves(10).currentPart();
    // The premise of the shift: staff 8 is stored at 9 * 65 = 585. Page 2 subtracts that from both
    // its staves, so 585 becomes 0 and 650 becomes 65.
    ASSERT_EQ(part.staves().at(8).top(), 585);

    const auto page2 = renderPage(melody, 2);

    EXPECT_EQ(page2, concatenated({{"setScale 496 974 2480 3508"},
                                   staffLines(32, 0, 496),
                                   {"line 32 0 32 24", "line 527 0 527 24"},
                                   staffLines(32, 65, 496),
                                   {"line 32 65 32 89", "line 527 65 527 89"}}));
}

// Page 1 of a part is not shifted: the staff stays at 65 and the header goes into the space above
// it, at y 2.
TEST(ScorePrintoutTest, TheFirstPageKeepsTheStoredPositionsBelowTheHeader) {
    Melody melody;
    melody.setStaffWidth(496);
    MelodyBuilder(melody).part().spacedStaves(1);

    EXPECT_EQ(renderPage(melody, 1),
              concatenated({{"setScale 496 974 2480 3508", "text 4 2 \"Part 1\""},
                            staffLines(32, 65, 496),
                            {"line 32 65 32 89", "line 527 65 527 89"}}));
}

// Within a staff the lines come first, then the point symbols, then the continuous ones. The
// closing lines wait for the last staff, because they run from the first top, 65, to the last
// bottom line, 130 + 24 = 154. The last argument of a draw is 1 for the upper staff of a pair and
// 3 for the lower; 2 occurs only inside larger systems.
TEST(ScorePrintoutTest, ASystemOfTwoStavesIsJoinedAtBothEndsAfterItsSymbols) {
    Melody melody;
    melody.setStaffWidth(496);
    Part& part = MelodyBuilder(melody).part(2).spacedStaves(2).currentPart();
    part.staves().at(0).pointObjects().append(
        std::make_unique<FakePoint>("upper", PlacementFlags::Free, 0));
    part.staves().at(0).continuousObjects().append(
        std::make_unique<FakeSpan>("hairpin", PlacementFlags::ExclusiveBelow, 0, 0));
    part.staves().at(1).pointObjects().append(
        std::make_unique<FakePoint>("lower", PlacementFlags::Free, 0));

    EXPECT_EQ(renderPage(melody, 1),
              concatenated({{"setScale 496 974 2480 3508", "text 4 2 \"Part 1\""},
                            staffLines(32, 65, 496),
                            {"text 0 0 \"upper 32 65 65 1\"", "text 0 0 \"hairpin 32 65 65 1\""},
                            staffLines(32, 130, 496),
                            {"text 0 0 \"lower 32 130 65 3\"", "line 32 65 32 154",
                             "line 527 65 527 154"}}));
}

TEST(ScorePrintoutTest, SymbolsGetTheirSystemPositionAndTheDistanceToTheNextStaff) {
    Melody melody;
    melody.setPixelsPerStaff(70);
    Part& part = MelodyBuilder(melody).part(3).spacedStaves(12).currentPart();
    // Staff 6 begins page 2, 80 below staff 5 and 60 above staff 7.
    part.staves().at(6).setTop(500);
    for (int k = 0; k < 12; ++k)
        part.staves().at(k).pointObjects().append(std::make_unique<FakePoint>(
            std::string("s").append(std::to_string(k)), PlacementFlags::Free, 0));

    const auto page1 = renderPage(melody, 1);
    const auto page2 = renderPage(melody, 2);

    // Symbols log their text at 0 0 and the header at 4 2, so this prefix leaves the header out.
    const auto drawn = [](const std::vector<std::string>& calls) {
        std::vector<std::string> texts;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(texts),
                     [](const std::string& call) { return call.starts_with("text 0 0 "); });
        return texts;
    };
    EXPECT_EQ(drawn(page1), (std::vector<std::string>{
                                "text 0 0 \"s0 32 70 70 1\"", "text 0 0 \"s1 32 140 70 2\"",
                                "text 0 0 \"s2 32 210 70 3\"", "text 0 0 \"s3 32 280 70 1\"",
                                "text 0 0 \"s4 32 350 70 2\"", "text 0 0 \"s5 32 420 80 3\""}));
    // Page 2 is moved up by its first staff's top, to the top edge; its last staff is the
    // part's last, whose distance is the melody's.
    EXPECT_EQ(drawn(page2), (std::vector<std::string>{
                                "text 0 0 \"s6 32 0 60 1\"", "text 0 0 \"s7 32 60 70 2\"",
                                "text 0 0 \"s8 32 130 70 3\"", "text 0 0 \"s9 32 200 70 1\"",
                                "text 0 0 \"s10 32 270 70 2\"", "text 0 0 \"s11 32 340 70 3\""}));
}

TEST(ScorePrintoutTest, EveryPartPrintsCompletelyWhateverPartIsCurrent) {
    Melody melody;
    MelodyBuilder(melody).part(3).spacedStaves(12);
    MelodyBuilder(melody).part().spacedStaves(10);
    MelodyBuilder(melody).part(2).spacedStaves(4);
    MelodyBuilder(melody).part(4);
    // The current part is the third one, neither first nor last, so a printout that followed it
    // would miss staves or headers. The last part has no staves and still needs its page.
    melody.setCurrentPart(2);
    const int pages = ScorePrintout::pageCount(melody);
    ASSERT_EQ(pages, 2 + 2 + 1 + 1);

    long staffLineCalls = 0;
    std::vector<std::string> headers;
    for (int page = 1; page <= pages; ++page) {
        const auto calls = renderPage(melody, page);
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(headers),
                     [](const std::string& call) { return call.starts_with("text 4 2 "); });
        staffLineCalls += std::count_if(calls.begin(), calls.end(), isStaffLine);
    }
    EXPECT_EQ(staffLineCalls, 5 * (12 + 10 + 4));
    EXPECT_EQ(headers, (std::vector<std::string>{"text 4 2 \"Part 1\"", "text 4 2 \"Part 2\"",
                                                 "text 4 2 \"Part 3\"", "text 4 2 \"Part 4\""}));
}

// Whole pixels a unit are device width / staff width, rounded down: 2244 / 496 gives 4, and 2244 /
// 4 = 561 units across. When the quotient is 0, as for 880 / 881, or there is no staff width,
// units equal pixels in both directions.
TEST(ScorePrintoutTest, TheStaffWidthFillsThePrintableWidthInWholePixelsPerUnit) {
    const struct {
        const char* name;
        Size device;
        std::int16_t staffWidth;
        const char* scale;
    } cases[] = {
        {"five pixels a unit", A4At300Dpi, 496, "setScale 496 974 2480 3508"},
        {"the part pixel is dropped", {2244, 3300}, 496, "setScale 561 916 2244 3300"},
        {"staff width as wide as the page", {880, 1000}, 880, "setScale 880 277 880 1000"},
        {"staff width one pixel wider: scale 1", {880, 1000}, 881, "setScale 880 1000 880 1000"},
        {"no staff width: scale 1", {880, 1000}, 0, "setScale 880 1000 880 1000"},
        // Read as unsigned, as wide as no page is.
        {"negative staff width: scale 1", {880, 1000}, -496, "setScale 880 1000 880 1000"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        melody.setStaffWidth(row.staffWidth);
        MelodyBuilder(melody).part().spacedStaves(1);
        const auto calls = renderPage(melody, 1, row.device);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), row.scale);
        EXPECT_EQ(countStarting(calls, "setScale"), 1);
    }
}

TEST(ScorePrintoutTest, EveryBandOfAPageDrawsTheWholePage) {
    Melody melody;
    melody.setStaffWidth(496);
    Part& part = MelodyBuilder(melody).part(2).spacedStaves(4).currentPart();
    part.staves().at(3).pointObjects().append(
        std::make_unique<FakePoint>("note", PlacementFlags::Free, 0));
    ScorePrintout printout(melody, 1);
    // The same printout draws the page three times, each on its own surface. The lambda returns
    // the log by value, so it outlives that surface.
    const auto pageInBand = [&](Rect area) {
        RecordingSurface surface(A4At300Dpi);
        printout.renderPage(surface, 1, A4At300Dpi, Band{.area = area});
        return surface.calls();
    };

    const auto whole = pageInBand({0, 0, 2480, 3508});
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(pageInBand({0, 0, 2480, 100}), whole);
    EXPECT_EQ(pageInBand({0, 3400, 2480, 108}), whole);
    // Rendering leaves the count alone; hasMorePages lowers it. Otherwise a page drawn in several
    // bands would use up several pages.
    EXPECT_EQ(printout.pagesRemaining(), 1);
}

// Three staves fill one page, so 2 and 0 are both out of range. The log is wholly empty then,
// without even a setScale.
TEST(ScorePrintoutTest, APagePastTheMelodyDrawsNothing) {
    Melody melody;
    MelodyBuilder(melody).part().spacedStaves(3);

    EXPECT_TRUE(renderPage(melody, 2).empty());
    EXPECT_TRUE(renderPage(melody, 0).empty());
}

// No page is rendered here, so the answers come from the count alone. Each call lowers it and says
// whether any are left: 3 gives 2, 1, 0. At 0 it stays put, so further calls answer false and
// never go negative.
TEST(ScorePrintoutTest, MorePagesFollowWhilePagesRemainAfterThisOne) {
    const struct {
        std::int16_t pagesRemaining;
        std::vector<bool> answers;
    } cases[] = {
        {3, {true, true, false, false}},
        {1, {false, false}},
        {0, {false, false}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.pagesRemaining);
        Melody melody;
        ScorePrintout printout(melody, row.pagesRemaining);
        std::vector<bool> answers;
        for (std::size_t k = 0; k < row.answers.size(); ++k)
            answers.push_back(printout.hasMorePages());
        EXPECT_EQ(answers, row.answers);
        EXPECT_EQ(printout.pagesRemaining(), 0);
    }
}

TEST(ScorePrintoutTest, IsTitledAndAsksForBands) {
    Melody melody;
    const ScorePrintout printout(melody, 1);

    EXPECT_EQ(printout.title(), "Sorven Print");
    EXPECT_EQ(printout.banding(), Banding::Yes);
}
