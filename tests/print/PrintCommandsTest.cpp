/*
 * Runs the print commands against the scripted host and print backend and judges them by what
 * those recorded: log lines, surface calls and shown messages. The backend has to be set up before
 * the command runs, and startLog clears what the setup logged.
 */
#include "print/PrintCommands.h"

#include "MelodyBuilder.h"
#include "PrintBackend.h"

#include <algorithm>

namespace {

// Counts whole lines, so "startPage" does not match a longer line that begins with it.
long count(const std::vector<std::string>& lines, std::string_view line) {
    return std::count(lines.begin(), lines.end(), line);
}

} // namespace

using PrintCommandsTest = PrintBackend;

// Each part begins a new page. On A4 the parts of 10 and 3 staves take 2 + 1 pages. On the low
// page, 10 staves go 1 + 2 + 2 + 2 + 2 + 1, six pages, and 3 staves go 1 + 2, two more.
TEST_F(PrintCommandsTest, PrintSendsEveryPageOfTheMelodyToThePrinter) {
    struct Row {
        const char* name;
        Size page;
        long pages;
    };
    // Staves 65 apart: eight to an A4 page; a page of 480 pixels is 133 units high and holds
    // staff 0 at 65 below the header, and two staves on each later page.
    const Row rows[] = {
        {"eight staves to a page", {2480, 3508}, 3},
        {"as many staves as the page holds", {640, 480}, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Melody melody;
        melody.setStaffWidth(496);
        MelodyBuilder(melody).part().spacedStaves(10);
        MelodyBuilder(melody).part().spacedStaves(3);
        printHost.setPageSize(row.page);
        startLog();

        printMelody(printer(), melody, host);

        const auto& log = host.log();
        EXPECT_EQ(count(log, "startDocument \"Sorven Print\""), 1);
        EXPECT_EQ(count(log, "startPage"), row.pages);
        EXPECT_EQ(count(log, "endPage"), row.pages);
        EXPECT_EQ(count(log, "endDocument"), 1);
        EXPECT_TRUE(host.shownMessages().empty());
    }
}

// Each band gets the drawing of the whole page, so the calls recorded for both must be equal.
TEST_F(PrintCommandsTest, PrintDrawsEachBandOfABandingPrinter) {
    Melody melody;
    melody.setStaffWidth(496);
    MelodyBuilder(melody).part().spacedStaves(2);
    printHost.setBands({{0, 0, 640, 240}, {0, 240, 640, 240}});
    startLog();
    std::vector<std::vector<std::string>> bands;
    // Clearing after each take keeps the first band's calls out of the second.
    const auto takeBand = [&] {
        bands.push_back(printHost.lastSurface()->calls());
        printHost.lastSurface()->clearCalls();
    };
    // The first dispatch of each band comes before it is drawn, the second after.
    printHost.queueWhileSpooling([] {});
    printHost.queueWhileSpooling(takeBand);
    printHost.queueWhileSpooling([] {});
    printHost.queueWhileSpooling(takeBand);

    printMelody(printer(), melody, host);

    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0], bands[1]);
    EXPECT_EQ(count(bands[0], "text 4 2 \"Part 1\""), 1);
    // A banding printer's page is finished by its bands, without endPage.
    EXPECT_EQ(count(host.log(), "endPage"), 0);
}

// The default printer is removed before printer() first creates the printer object.
TEST_F(PrintCommandsTest, PrintWithoutAPrinterShowsTheGeneralError) {
    printHost.setDefaultPrinter(std::nullopt);
    Melody melody;
    MelodyBuilder(melody).part().spacedStaves(1);

    printMelody(printer(), melody, host);

    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages()[0].text,
              "'Sorven Print' not printed. Error encountered during print..");
}

TEST_F(PrintCommandsTest, PrinterSetupRunsTheSelectionDialogOverTheMainWindow) {
    startLog();
    // The answer must be waiting before the dialog runs.
    host.queueDialogResult(2);

    printerSetup(printer(), host);

    EXPECT_EQ(host.log(), (std::vector<std::string>{"runModal PRINTERSETUP"}));
}
