#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class PrinterDriver;

/// A printer as the print job addresses it: the device, the driver that runs it and the
/// port it is connected to.
struct PrinterName {
    std::string device;
    std::string driver;
    std::string port;

    friend bool operator==(const PrinterName&, const PrinterName&) = default;
};

/// One device of the system's printer list, with every port it can print on.
struct PrinterEntry {
    std::string device;
    std::string driver;
    std::vector<std::string> ports;

    friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

/// The print backend: the system's printers and their drivers, and the message pump that
/// keeps the application served while a job spools.
class PrintHost {
  public:
    virtual ~PrintHost() = default;

    /// The printers the system knows, in the system's order.
    [[nodiscard]] virtual std::vector<PrinterEntry> printers() const = 0;
    /// The printer the system prints on unless the user chooses another; none when no
    /// printer is configured.
    [[nodiscard]] virtual std::optional<PrinterName> defaultPrinter() const = 0;
    /// Loads the printer's driver and takes the printer's current settings; null when the
    /// printer is unknown or its driver does not load, which makes it unusable.
    [[nodiscard]] virtual std::unique_ptr<PrinterDriver> loadDriver(const PrinterName& printer) = 0;
    /// Dispatches every message waiting for the application's windows, then returns.
    virtual void processMessages() = 0;
};
