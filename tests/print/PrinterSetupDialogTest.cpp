/*
 * Plays the user in the Printer Setup dialog and checks which printer is left afterwards and which
 * drivers were loaded on the way. A script is queued first, setup runs it while the dialog is
 * open, and the test then reads the printer and the host's log. In the scripts, control 100 is the
 * printer list, 101 the Setup button, 1 OK and 2 Cancel.
 */
#include "print/PrinterSetupDialog.h"

#include "PrintBackend.h"

#include <algorithm>

namespace {

using Log = std::vector<std::string>;

// Shares device and driver with the fixture's laserJet; the port alone makes it another printer.
const PrinterName laserJetOnLpt2{"HP LaserJet III", "HPPCL5A", "LPT2:"};
const PrinterName epson{"Epson FX-80", "EPSON9", "COM1:"};

class PrinterSetupDialogTest : public PrintBackend {
  protected:
    PrinterSetupDialogTest() {
        printHost.setPrinters({{laserJet.device, laserJet.driver, {"LPT1:", "LPT2:"}},
                               {epson.device, epson.driver, {"COM1:"}}});
    }

    /// Runs Printer Setup with the user's part played by `user`.
    void setup(const std::function<void(ScriptedDialog&)>& user) {
        // The script has to be queued before the dialog runs. It has finished when setup returns,
        // so it may capture the test's locals by reference.
        host.queueDialog(user);
        printer().setup(host, Window::Main);
    }
};

} // namespace

TEST_F(PrinterSetupDialogTest, ListsEveryPortOfEveryPrinterWithTheCurrentOneSelected) {
    printHost.setDefaultPrinter(laserJetOnLpt2);
    std::vector<std::string> entries;
    // Neither a row nor the -1 of an empty selection, so a script that did not run shows up as -2.
    int selected = -2;

    setup([&](ScriptedDialog& dialog) {
        entries = dialog.controls().entries(100);
        selected = dialog.controls().selection(100);
    });

    EXPECT_EQ(entries,
              (std::vector<std::string>{
                  "HP LaserJet III on LPT1:", "HP LaserJet III on LPT2:", "Epson FX-80 on COM1:"}));
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(std::find(host.log().begin(), host.log().end(), "runModal PRINTERSETUP") !=
                host.log().end());
}

TEST_F(PrinterSetupDialogTest, NothingIsSelectedWithoutAPrinter) {
    printHost.setDefaultPrinter(std::nullopt);
    int selected = -2;

    setup([&](ScriptedDialog& dialog) { selected = dialog.controls().selection(100); });

    EXPECT_EQ(selected, -1);
}

TEST_F(PrinterSetupDialogTest, OkMakesTheSelectionThePrinter) {
    startLog();

    setup([](ScriptedDialog& dialog) {
        dialog.select(100, 2);
        dialog.click(1);
    });

    EXPECT_EQ(printer().printer(), epson);
    EXPECT_TRUE(printer().isUsable());
    // Comparing the whole log also fixes the order: the old driver is unloaded before the new one
    // is loaded.
    EXPECT_EQ(host.log(), (Log{"runModal PRINTERSETUP", "unloadDriver HP LaserJet III",
                               "loadDriver Epson FX-80|EPSON9|COM1:"}));
}

TEST_F(PrinterSetupDialogTest, OkOnTheSamePrinterKeepsItsDriverAndSettings) {
    startLog();

    setup([](ScriptedDialog& dialog) { dialog.click(1); });

    EXPECT_EQ(printer().printer(), laserJet);
    EXPECT_EQ(host.log(), (Log{"runModal PRINTERSETUP"}));
}

TEST_F(PrinterSetupDialogTest, AnotherPortOfTheSameDeviceIsAnotherPrinter) {
    startLog();

    setup([](ScriptedDialog& dialog) {
        // Row 1 has the same driver as the current row 0, yet the driver is unloaded and loaded
        // again, because it is loaded for a port.
        dialog.select(100, 1);
        dialog.click(1);
    });

    EXPECT_EQ(printer().printer(), laserJetOnLpt2);
    EXPECT_EQ(host.log(), (Log{"runModal PRINTERSETUP", "unloadDriver HP LaserJet III",
                               "loadDriver HP LaserJet III|HPPCL5A|LPT2:"}));
}

TEST_F(PrinterSetupDialogTest, SetupChoosesThePrinterAndOpensItsDriversDialog) {
    startLog();
    bool stillOpen = false;

    setup([&](ScriptedDialog& dialog) {
        dialog.select(100, 2);
        dialog.click(101);
        stillOpen = dialog.isOpen();
        dialog.click(1);
    });

    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(printer().printer(), epson);
    // Setup has already switched the printer, so the OK that follows finds it current and adds no
    // second load.
    EXPECT_EQ(host.log(), (Log{"runModal PRINTERSETUP", "unloadDriver HP LaserJet III",
                               "loadDriver Epson FX-80|EPSON9|COM1:",
                               "driverSetup Epson FX-80 CurrentDialog"}));
}

TEST_F(PrinterSetupDialogTest, SetupOnAPrinterWhoseDriverDoesNotLoadOpensNoDialog) {
    printHost.failDriver(epson.device);
    startLog();

    setup([](ScriptedDialog& dialog) {
        dialog.select(100, 2);
        dialog.click(101);
        dialog.click(1);
    });

    // The choice stands although its driver is missing; isUsable is what tells the two states
    // apart.
    EXPECT_EQ(printer().printer(), epson);
    EXPECT_FALSE(printer().isUsable());
    EXPECT_EQ(
        std::count(host.log().begin(), host.log().end(), "driverSetup Epson FX-80 CurrentDialog"),
        0);
}

TEST_F(PrinterSetupDialogTest, CancelAfterSetupReturnsToThePreviousPrinter) {
    const struct {
        const char* name;
        std::function<void(ScriptedDialog&)> cancel;
    } cases[] = {
        {"Cancel button", [](ScriptedDialog& dialog) { dialog.click(2); }},
        {"closed from the frame", [](ScriptedDialog& dialog) { dialog.closeByUser(); }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        ScriptedHost log;
        ScriptedPrintHost backend(log.callLog());
        // The current laser printer is left out of this list. Cancel therefore has to restore it
        // from its remembered name, not from a row.
        backend.setPrinters({{epson.device, epson.driver, {"COM1:"}}});
        backend.setDefaultPrinter(laserJet);
        TPrinter printer(backend);
        log.queueDialog([&](ScriptedDialog& dialog) {
            dialog.select(100, 0);
            dialog.click(101);
            row.cancel(dialog);
        });

        printer.setup(log, Window::Main);

        EXPECT_EQ(printer.printer(), laserJet);
        EXPECT_TRUE(printer.isUsable());
        // Setup had put the other driver in place, so cancelling must load the previous one again,
        // and that load is the last thing logged.
        EXPECT_EQ(log.log().back(), "loadDriver HP LaserJet III|HPPCL5A|LPT1:");
    }
}

TEST_F(PrinterSetupDialogTest, CancelWithoutAPrinterBeforeLeavesNone) {
    printHost.setDefaultPrinter(std::nullopt);

    setup([](ScriptedDialog& dialog) {
        dialog.select(100, 0);
        dialog.click(101);
        dialog.click(2);
    });

    // Row 0 was made the printer by Setup, and Cancel takes it back to no printer at all.
    EXPECT_EQ(printer().printer(), std::nullopt);
    EXPECT_FALSE(printer().isUsable());
}

TEST_F(PrinterSetupDialogTest, OkWithNothingSelectedKeepsThePrinter) {
    // An empty list gives OK no row to take, which must not be read as a choice of no printer.
    printHost.setPrinters({});

    setup([](ScriptedDialog& dialog) { dialog.click(1); });

    EXPECT_EQ(printer().printer(), laserJet);
    EXPECT_TRUE(printer().isUsable());
}
