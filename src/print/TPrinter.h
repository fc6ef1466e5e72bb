#pragma once

#include "platform/PrintHost.h"
#include "platform/Window.h"

#include <memory>
#include <optional>
#include <vector>

class Host;
class PrinterDriver;
class TPrintout;

enum class PrintOutcome { Printed, NotPrinted };

/// The printer object: the chosen printer with its loaded driver and settings, the print
/// job and the printer selection dialog. The main window makes one at start-up.
class TPrinter {
  public:
    /// Starts with the system's default printer.
    explicit TPrinter(PrintHost& printHost);
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;
    ~TPrinter();

    /// None when no printer is set.
    [[nodiscard]] const std::optional<PrinterName>& printer() const { return m_printer; }
    /// False when no printer is set or its driver did not load.
    [[nodiscard]] bool isUsable() const { return m_driver != nullptr; }
    /// The printers the system knows, for the selection dialog.
    [[nodiscard]] std::vector<PrinterEntry> systemPrinters() const;

    /// Makes `printer` current, unloading the old driver and loading the new one with its
    /// current settings; nothing changes when device, driver and port are all the same.
    void setPrinter(const std::optional<PrinterName>& printer);
    /// The current printer's own setup dialog over `owner`, when the printer is usable.
    void setupDriver(Window owner);

    /// Prints the printout with the abort dialog over `parent`, which is disabled meanwhile.
    /// Failures are reported to the user, except a device or abort dialog that cannot be
    /// made; Cancel in the abort dialog stops the job after the current page or band.
    [[nodiscard]] PrintOutcome print(Host& host, Window parent, TPrintout& printout);
    /// Runs the printer selection dialog over `parent`.
    void setup(Host& host, Window parent);

  private:
    /// Keeps the application's windows served while the job spools; false once the user
    /// has pressed Cancel.
    bool abortProc();

    PrintHost& m_printHost;
    std::optional<PrinterName> m_printer;
    std::unique_ptr<PrinterDriver> m_driver;
    bool m_userAbort = false;
};
