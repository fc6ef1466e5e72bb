#pragma once

#include "platform/Dialog.h"
#include "platform/PrintHost.h"

#include <optional>
#include <vector>

class TPrinter;

/// "Select Printer": every port of every printer the system knows as "device on port" in a
/// drop-down list. OK makes the selection the printer; Setup does so too and then opens
/// the driver's own setup dialog; Cancel goes back to the printer of the dialog's opening.
class PrinterSetupDialog final : public Dialog {
  public:
    static constexpr int PrinterList = 100;
    static constexpr int OkButton = 1;
    static constexpr int CancelButton = 2;
    static constexpr int SetupButton = 101;

    PrinterSetupDialog(TPrinter& printer, const std::vector<PrinterEntry>& printers);

    [[nodiscard]] std::string_view resourceName() const override { return "PRINTERSETUP"; }
    void initialize(DialogControls& controls) override;
    [[nodiscard]] std::optional<int> command(DialogControls& controls, int id,
                                             Notification notification) override;
    [[nodiscard]] int closedByUser() override;

  private:
    /// Makes the selected entry the printer; with none selected the printer stays.
    void takeSelection(const DialogControls& controls);
    [[nodiscard]] int cancel();

    TPrinter& m_printer;
    /// One per list entry, in list order.
    std::vector<PrinterName> m_entries;
    std::optional<PrinterName> m_remembered;
};
