/*
 * Checks the printout that sets all parts of a melody below each other in systems: its names, bar
 * numbers, braces and brackets, and how the systems fall onto pages. Most tests fill a melody
 * through buildQuartet, render pages onto a RecordingSurface and count or pick out calls from the
 * log. Here pageStarts gives system indices, and its page height must match what A4At300Dpi yields
 * in units, since the tests use both for the same pages.
 */
#include "print/ScoreSheetPrintout.h"

#include "MelodyBuilder.h"
#include "platform/testing/RecordingSurface.h"
#include "symbols/ClefsBeatsBars.h"
#include "symbols/NotesAndRests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr Size A4At300Dpi{2480, 3508};
/// An A4 page at 300 dots per inch is 974 units high.
constexpr int A4Height = 974;

/// A quartet of a violin, a viola, and a piano on a grand staff, `rows` systems each, two
/// measures of quarters a system.
void buildQuartet(Melody& melody, int rows) {
    melody.setStaffWidth(496);
    MelodyBuilder build(melody);
    const std::vector<std::pair<const char*, std::int16_t>> parts{
        {"Violin", 1}, {"Viola", 1}, {"Piano", 2}};
    for (const auto& [name, multiplicity] : parts) {
        build.part(multiplicity, name);
        // A part needs `multiplicity` staves for each system, so 3 rows give the violin 3 staves
        // and the piano 6. All parts then fill the same number of systems.
        for (int s = 0; s < rows * multiplicity; ++s) {
            build.staff();
            build.add(std::make_unique<Clef>(Clef::Treble, 0, 0));
            for (int n = 0; n < 8; ++n) {
                build.add(std::make_unique<Note>(std::int16_t(60 + 50 * n), 12, 64, 0));
                // A bar follows the fourth and the eighth note, at 85 + 150 = 235 and 85 + 350 =
                // 435, each 25 to the right of its note.
                if (n % 4 == 3)
                    build.add(std::make_unique<Bar>(std::int16_t(85 + 50 * n), Bar::SingleBar));
            }
        }
    }
}

std::vector<std::string> renderPage(const Melody& melody, int pageNumber) {
    RecordingSurface surface(A4At300Dpi);
    ScoreSheetPrintout printout(melody);
    printout.renderPage(surface, pageNumber, A4At300Dpi,
                        Band{.area = {0, 0, A4At300Dpi.width, A4At300Dpi.height}});
    return surface.calls();
}

/// The texts drawn, in order.
std::vector<std::string> texts(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& call : calls)
        if (call.starts_with("text "))
            out.push_back(call.substr(call.find('"')));
    return out;
}

long countStarting(const std::vector<std::string>& calls, std::string_view prefix) {
    return std::count_if(calls.begin(), calls.end(),
                         [prefix](const std::string& call) { return call.starts_with(prefix); });
}

/// The lowest y of any line drawn.
int lowestLine(const std::vector<std::string>& calls) {
    // y grows downwards, so the lowest line has the greatest y. Texts and polygons are not looked
    // at, and a log without lines gives 0.
    int lowest = 0;
    for (const std::string& call : calls) {
        if (!call.starts_with("moveTo ") && !call.starts_with("lineTo "))
            continue;
        std::istringstream words(call);
        std::string word;
        int x = 0;
        int y = 0;
        words >> word >> x >> y;
        lowest = std::max(lowest, y);
    }
    return lowest;
}

TEST(ScoreSheetPrintoutTest, EachSystemStartsWithTheNamesTheBracketTheBraceAndItsBarNumber) {
    Melody melody;
    buildQuartet(melody, 3);
    const std::vector<std::string> calls = renderPage(melody, 1);
    // Per system: the three names, then its bar number; two measures a system.
    EXPECT_EQ(texts(calls),
              (std::vector<std::string>{"\"Violin\"", "\"Viola\"", "\"Piano\"", "\"1\"",
                                        "\"Violin\"", "\"Viola\"", "\"Piano\"", "\"3\"",
                                        "\"Violin\"", "\"Viola\"", "\"Piano\"", "\"5\""}));
    // The brace of the grand staff and the bracket's line and two hooks, in each system.
    EXPECT_EQ(countStarting(calls, "fillPolygon"), 3 * 4);
}

// The bracket needs more than one part. A grand staff alone therefore fills one polygon, its
// brace, and a single staff none.
TEST(ScoreSheetPrintoutTest, ASinglePartHasNoBracketAndAGrandStaffItsBrace) {
    const struct {
        const char* name;
        std::int16_t multiplicity;
        long polygons;
    } cases[] = {{"one staff", 1, 0}, {"a grand staff", 2, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Melody melody;
        MelodyBuilder(melody)
            .part(row.multiplicity, "Solo")
            .spacedStaves(row.multiplicity)
            .add(std::make_unique<Note>(std::int16_t(60), 12, 64, 0));
        EXPECT_EQ(countStarting(renderPage(melody, 1), "fillPolygon"), row.polygons);
    }
}

TEST(ScoreSheetPrintoutTest, APageTakesTheSystemsThatFitAndNoStaffIsCut) {
    Melody melody;
    buildQuartet(melody, 12);
    // Four staves 65 apart, the last one's 24 and 16 above and below: 251 units a system, three
    // to a page (four would need 1008).
    const std::vector<int> starts = ScoreSheetPrintout::pageStarts(melody, A4Height);
    EXPECT_EQ(starts, (std::vector<int>{0, 3, 6, 9}));
    // Page numbers count from 1 up to the number of starts. The name "Piano" is drawn once a
    // system, so three of them show that the page holds three whole systems.
    for (std::size_t page = 1; page <= starts.size(); ++page) {
        SCOPED_TRACE(page);
        const std::vector<std::string> calls = renderPage(melody, int(page));
        EXPECT_LE(lowestLine(calls), A4Height);
        EXPECT_EQ(countStarting(texts(calls), "\"Piano\""), 3);
    }
    EXPECT_TRUE(renderPage(melody, 5).empty());
}

TEST(ScoreSheetPrintoutTest, ASystemTallerThanAPageStillGetsOne) {
    Melody melody;
    buildQuartet(melody, 2);
    // The distance is changed after the staves were built and still counts. Four staves 400 apart
    // span 1200 units, more than the 974 of a page, yet each system gets a page of its own and
    // none is dropped.
    melody.setPixelsPerStaff(400);
    EXPECT_EQ(ScoreSheetPrintout::pageStarts(melody, A4Height), (std::vector<int>{0, 1}));
}

TEST(ScoreSheetPrintoutTest, TheJobEndsAfterTheLastPage) {
    Melody melody;
    buildQuartet(melody, 12);
    RecordingSurface surface(A4At300Dpi);
    ScoreSheetPrintout printout(melody);
    int pages = 0;
    do {
        ++pages;
        printout.renderPage(surface, pages, A4At300Dpi,
                            Band{.area = {0, 0, A4At300Dpi.width, A4At300Dpi.height}});
    } while (printout.hasMorePages() && pages < 100);
    EXPECT_EQ(pages, 4);
}

} // namespace
