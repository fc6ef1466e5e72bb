#pragma once

class Melody;

/// The printer that Print and Printer Setup use. The editor can run without one; the commands
/// then do nothing.
class PrinterObject {
  public:
    virtual ~PrinterObject() = default;

    /// Prints the whole melody on the chosen printer.
    virtual void print(const Melody& melody) = 0;
    /// Lets the user choose the printer and set it up.
    virtual void setup() = 0;
};
