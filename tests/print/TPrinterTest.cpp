/*
 * Runs whole print jobs against a scripted host and print backend and checks the outcome, the
 * order of the calls and the message shown. A job makes a device, opens the abort dialog, disables
 * the parent window, sends its pages and then undoes these steps in a fixed order. User actions
 * are queued beforehand and take effect while the job is spooling, and failures are set on the
 * backend in advance. Tables of cases build their own host, backend and printer, so that no log,
 * message or failure carries over from row to row.
 */
#include "print/TPrinter.h"

#include "LoggingPrintout.h"
#include "PrintBackend.h"

#include <algorithm>

namespace {

using Log = std::vector<std::string>;
using Step = ScriptedPrintHost::Step;

bool contains(const Log& log, std::string_view line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

// Leaves the buttons at the default of Message; the comparison below covers them as well.
const Message generalError{.owner = std::nullopt,
                           .text = "'Sorven Print' not printed. Error encountered during print..",
                           .caption = "Print Error",
                           .icon = Icon::Stop};

class TPrinterTest : public PrintBackend {
  protected:
    PrintOutcome print(TPrintout& printout) {
        return printer().print(host, Window::Main, printout);
    }
};

} // namespace

TEST_F(TPrinterTest, StartsWithTheSystemsDefaultPrinter) {
    EXPECT_EQ(printer().printer(), laserJet);
    EXPECT_TRUE(printer().isUsable());
    // Creating the printer loads its driver. Job tests call startLog first, and this line is then
    // absent from their logs.
    EXPECT_EQ(host.log(), (Log{"loadDriver HP LaserJet III|HPPCL5A|LPT1:"}));
}

TEST_F(TPrinterTest, AJobDrawsPageAfterPageUnderTheAbortDialog) {
    startLog();
    LoggingPrintout printout(host, 2);

    EXPECT_EQ(print(printout), PrintOutcome::Printed);

    // The messages are processed before each page is drawn and after it ends, which is when Cancel
    // can get through. At the end Main is enabled before the dialog is destroyed, so an enabled
    // window is there when the dialog goes, and the device is deleted last.
    EXPECT_EQ(host.log(),
              (Log{"createDevice HP LaserJet III", "showModeless AbortDialog", "setEnabled Main no",
                   "startDocument \"Sorven Print\"", "startPage", "processMessages",
                   "renderPage 1 0 0 640 480", "endPage", "processMessages", "startPage",
                   "processMessages", "renderPage 2 0 0 640 480", "endPage", "processMessages",
                   "endDocument", "setEnabled Main yes", "destroy AbortDialog", "deleteDevice"}));
    EXPECT_TRUE(host.shownMessages().empty());
}

TEST_F(TPrinterTest, ABandingDeviceTakesEachPageBandByBand) {
    printHost.setBands({{0, 0, 640, 240}, {0, 240, 640, 240}});
    startLog();
    LoggingPrintout printout(host, 1, Banding::Yes);

    EXPECT_EQ(print(printout), PrintOutcome::Printed);

    // Bands are requested until an empty one comes back, and both are drawn as page 1. The empty
    // band finishes the page, so no endPage appears in the log.
    EXPECT_EQ(host.log(),
              (Log{"createDevice HP LaserJet III", "showModeless AbortDialog", "setEnabled Main no",
                   "startDocument \"Sorven Print\"", "startPage", "nextBand 0 0 640 240",
                   "processMessages", "renderPage 1 0 0 640 240", "nextBand 0 240 640 240",
                   "processMessages", "processMessages", "renderPage 1 0 240 640 240",
                   "nextBand empty", "processMessages", "endDocument", "setEnabled Main yes",
                   "destroy AbortDialog", "deleteDevice"}));
}

// Banding takes both sides: the device offers bands here, but the printout did not ask for them
// and gets the full 640 by 480 area with an ordinary endPage.
TEST_F(TPrinterTest, APrintoutWithoutBandingPrintsWholePagesOnABandingDevice) {
    printHost.setBands({{0, 0, 640, 240}, {0, 240, 640, 240}});
    startLog();
    LoggingPrintout printout(host, 1, Banding::No);

    EXPECT_EQ(print(printout), PrintOutcome::Printed);

    EXPECT_TRUE(contains(host.log(), "renderPage 1 0 0 640 480"));
    EXPECT_TRUE(contains(host.log(), "endPage"));
    EXPECT_FALSE(contains(host.log(), "nextBand 0 0 640 240"));
}

TEST_F(TPrinterTest, TheAbortDialogNamesTheJobAndPrinterWhileTheParentIsDisabled) {
    startLog();
    LoggingPrintout printout(host, 1, Banding::No, "Score");
    std::vector<std::string> shown;
    // Starts as true, so the false expected below also proves that the queued step ran.
    bool mainEnabled = true;
    // The dialog exists only during the job, so its texts must be copied out from inside it;
    // afterwards modeless returns null.
    printHost.queueWhileSpooling([&] {
        ScriptedDialog* dialog = host.modeless("AbortDialog");
        // A failed assertion leaves this lambda alone, and the job runs on; the empty list then
        // fails below.
        ASSERT_NE(dialog, nullptr);
        for (const int id : {101, 102, 103})
            shown.push_back(dialog->controls().text(id));
        mainEnabled = host.isEnabled(Window::Main);
    });

    EXPECT_EQ(print(printout), PrintOutcome::Printed);

    EXPECT_EQ(shown, (std::vector<std::string>{"Score", "on the HP LaserJet III Printer",
                                               "connected to LPT1:"}));
    EXPECT_FALSE(mainEnabled);
    EXPECT_TRUE(host.isEnabled(Window::Main));
    EXPECT_EQ(host.modeless("AbortDialog"), nullptr);
}

TEST_F(TPrinterTest, CancelStopsTheJobAfterTheCurrentPage) {
    startLog();
    LoggingPrintout printout(host, 3);
    printHost.queueWhileSpooling([&] { host.modeless("AbortDialog")->click(2); });

    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);

    const Log& log = host.log();
    // Page 1 is finished although the job is cancelled. The document is then aborted in place of
    // being ended, so it is one or the other, not both.
    EXPECT_TRUE(contains(log, "renderPage 1 0 0 640 480"));
    EXPECT_FALSE(contains(log, "renderPage 2 0 0 640 480"));
    EXPECT_TRUE(contains(log, "abortDocument"));
    EXPECT_FALSE(contains(log, "endDocument"));
    // Once Cancel is pressed, no more messages are dispatched for the job.
    EXPECT_EQ(std::count(log.begin(), log.end(), "processMessages"), 1);
    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages()[0].text, "'Sorven Print' not printed. Printing canceled..");
    EXPECT_TRUE(host.isEnabled(Window::Main));

    // The cancel belonged to that job: the next one prints whole.
    LoggingPrintout again(host, 3);
    EXPECT_EQ(print(again), PrintOutcome::Printed);
    // Still the one message from the cancelled job: messages add up over both.
    EXPECT_EQ(host.shownMessages().size(), 1u);
}

TEST_F(TPrinterTest, ClosingTheAbortDialogFromItsFrameIsCancelToo) {
    startLog();
    LoggingPrintout printout(host, 2);
    printHost.queueWhileSpooling([&] { host.modeless("AbortDialog")->closeByUser(); });

    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);

    EXPECT_FALSE(contains(host.log(), "renderPage 2 0 0 640 480"));
    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages()[0].text, "'Sorven Print' not printed. Printing canceled..");
}

TEST_F(TPrinterTest, CancelStopsTheJobAfterTheCurrentBand) {
    printHost.setBands({{0, 0, 640, 240}, {0, 240, 640, 240}});
    startLog();
    LoggingPrintout printout(host, 2, Banding::Yes);
    printHost.queueWhileSpooling([&] { host.modeless("AbortDialog")->click(2); });

    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);

    const Log& log = host.log();
    EXPECT_TRUE(contains(log, "renderPage 1 0 0 640 240"));
    // With bands the job stops within a page: the lower half of page 1 is not drawn.
    EXPECT_FALSE(contains(log, "renderPage 1 0 240 640 240"));
    EXPECT_TRUE(contains(log, "abortDocument"));
    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages()[0].text, "'Sorven Print' not printed. Printing canceled..");
}

TEST_F(TPrinterTest, ASpoolerErrorEndsTheJobWithItsMessage) {
    const struct {
        const char* name;
        Step step;
        // Counts the calls of that step from 1, so EndPage with 2 fails at the end of the second
        // page.
        int occurrence;
        SpoolerStatus status;
        const char* text;
        // A failing EndPage comes after the drawing and a failing StartPage before it. That is why
        // EndPage 2 and StartPage 3 both leave two pages drawn.
        int pagesDrawn;
        // Decides whether abortDocument is expected: when StartDocument itself fails there is no
        // document to abort.
        bool documentStarted;
    } cases[] = {
        {"out of memory at the start", Step::StartDocument, 1, SpoolerStatus::OutOfMemory,
         "'Sorven Print' not printed. Out of memory.", 0, false},
        {"out of disk on page 2", Step::EndPage, 2, SpoolerStatus::OutOfDisk,
         "'Sorven Print' not printed. Out of disk space.", 2, true},
        {"stopped in the print queue", Step::EndPage, 1, SpoolerStatus::AbortedInPrintManager,
         "'Sorven Print' not printed. Printing aborted in Print Manager..", 1, true},
        {"page 3 does not start", Step::StartPage, 3, SpoolerStatus::GeneralError,
         "'Sorven Print' not printed. Error encountered during print..", 2, true},
        {"an error of the backend's own", Step::StartPage, 2, SpoolerStatus(-9), nullptr, 1, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedHost log;
        ScriptedPrintHost backend(log.callLog());
        // Set before the printer is created, because the printer takes the default when it is
        // constructed.
        backend.setDefaultPrinter(laserJet);
        backend.failStep(row.step, row.occurrence, row.status);
        TPrinter printer(backend);
        LoggingPrintout printout(log, 3);

        EXPECT_EQ(printer.print(log, Window::Main, printout), PrintOutcome::NotPrinted);

        const Log& lines = log.log();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("renderPage"); }),
            row.pagesDrawn);
        EXPECT_EQ(contains(lines, "abortDocument"), row.documentStarted);
        EXPECT_FALSE(contains(lines, "endDocument"));
        EXPECT_TRUE(log.isEnabled(Window::Main));
        EXPECT_TRUE(contains(lines, "destroy AbortDialog"));
        // A status without a text ends the job in the same way but shows no message box. The row
        // stops here, as there is no message to index.
        if (row.text == nullptr) {
            EXPECT_TRUE(log.shownMessages().empty());
            continue;
        }
        ASSERT_EQ(log.shownMessages().size(), 1u);
        const Message& message = log.shownMessages()[0];
        EXPECT_EQ(message.text, row.text);
        EXPECT_EQ(message.caption, "Print Error");
        EXPECT_EQ(message.icon, Icon::Stop);
        EXPECT_EQ(message.owner, std::nullopt);
    }
}

TEST_F(TPrinterTest, AFailedEndOfTheDocumentIsReported) {
    // Both pages have gone through by then, yet the job counts as not printed because the document
    // was not completed.
    printHost.failStep(Step::EndDocument, 1, SpoolerStatus::OutOfDisk);
    LoggingPrintout printout(host, 2);

    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);

    ASSERT_EQ(host.shownMessages().size(), 1u);
    EXPECT_EQ(host.shownMessages()[0].text, "'Sorven Print' not printed. Out of disk space.");
}

TEST_F(TPrinterTest, AnUnusablePrinterReportsTheGeneralError) {
    const struct {
        const char* name;
        std::optional<PrinterName> defaultPrinter;
        bool driverLoads;
    } cases[] = {
        {"no printer configured", std::nullopt, true},
        {"the driver does not load", laserJet, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedHost log;
        ScriptedPrintHost backend(log.callLog());
        backend.setDefaultPrinter(row.defaultPrinter);
        // The failure must be in place before the printer is constructed, which is when the driver
        // is loaded.
        if (!row.driverLoads)
            backend.failDriver(laserJet.device);
        TPrinter printer(backend);
        LoggingPrintout printout(log, 1);
        // Drops what construction logged, so that the log compared below holds the print call
        // alone.
        log.clearLog();

        EXPECT_FALSE(printer.isUsable());
        EXPECT_EQ(printer.print(log, Window::Main, printout), PrintOutcome::NotPrinted);

        EXPECT_EQ(log.shownMessages(), (std::vector<Message>{generalError}));
        // The message box is the sole entry: an unusable printer is noticed before any device,
        // dialog or document is made.
        EXPECT_EQ(log.log(), (Log{"messageBox \"" + generalError.text + "\""}));
    }
}

TEST_F(TPrinterTest, ADeviceOrAbortDialogThatCannotBeMadeEndsTheJobSilently) {
    startLog();
    LoggingPrintout printout(host, 1);
    printHost.failNextDevice();
    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);
    // Without a device there is nothing to undo, so the log stops at the attempt.
    EXPECT_EQ(host.log(), (Log{"createDevice HP LaserJet III"}));

    host.clearLog();
    host.failNextModeless();
    EXPECT_EQ(print(printout), PrintOutcome::NotPrinted);
    // Here the device already exists and has to be deleted again. Main was not yet disabled, so no
    // setEnabled appears.
    EXPECT_EQ(host.log(), (Log{"createDevice HP LaserJet III", "showModeless AbortDialog (fails)",
                               "deleteDevice"}));
    EXPECT_TRUE(host.shownMessages().empty());
}
