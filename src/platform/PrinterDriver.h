#pragma once

#include "platform/Window.h"

#include <memory>

class PrintDevice;

/// A printer's driver, loaded, with the printer's settings (paper, orientation, resolution,
/// ...). Deleting it unloads the driver and frees the settings.
class PrinterDriver {
  public:
    virtual ~PrinterDriver() = default;

    /// Runs the driver's own setup dialog over `owner`; it starts from the settings and
    /// keeps the user's changes in them.
    virtual void setup(Window owner) = 0;
    /// The device context of a new print job with the settings, or null when it cannot be
    /// made (the user cancelled the choice of an output file, the device is gone).
    [[nodiscard]] virtual std::unique_ptr<PrintDevice> createDevice() = 0;
};
