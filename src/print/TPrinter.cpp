/*
 * Pairs the chosen printer with its loaded driver and runs print jobs through them. Each job gets
 * its device from the driver and hands spoolDocument a callback to abortProc. The abort dialog is
 * given m_userAbort, and the callback serves window messages and reads that flag to decide whether
 * spooling goes on.
 */
#include "print/TPrinter.h"

#include "platform/Host.h"
#include "platform/ModelessWindow.h"
#include "platform/PrintDevice.h"
#include "platform/PrinterDriver.h"
#include "print/AbortDialog.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"
#include "print/PrinterSetupDialog.h"
#include "print/TPrintout.h"

// m_printer starts empty, so without a default printer setPrinter returns at once and no driver is
// loaded.
TPrinter::TPrinter(PrintHost& printHost) : m_printHost(printHost) {
    setPrinter(m_printHost.defaultPrinter());
}

// Defined here because deleting m_driver needs the complete PrinterDriver type.
TPrinter::~TPrinter() = default;

std::vector<PrinterEntry> TPrinter::systemPrinters() const {
    return m_printHost.printers();
}

void TPrinter::setPrinter(const std::optional<PrinterName>& printer) {
    if (printer == m_printer)
        return;
    // The old driver goes before the new one loads. If loading gives null, m_printer still names
    // the printer but isUsable answers false.
    m_driver.reset();
    m_printer = printer;
    if (m_printer)
        m_driver = m_printHost.loadDriver(*m_printer);
}

void TPrinter::setupDriver(Window owner) {
    if (m_driver)
        m_driver->setup(owner);
}

PrintOutcome TPrinter::print(Host& host, Window parent, TPrintout& printout) {
    const auto report = [&host, &printout](SpoolerStatus status,
                                           const std::optional<FileError>& fileError) {
        std::optional<Message> message = printErrorMessage(printout.title(), status);
        if (!message)
            return;
        if (fileError)
            message->text.append("\n").append(fileError->text());
        host.messages().messageBox(*message);
    };
    // A driver is loaded only for a set printer, so this check also covers the uses of m_printer
    // below.
    if (!isUsable()) {
        report(SpoolerStatus::GeneralError, std::nullopt);
        return PrintOutcome::NotPrinted;
    }
    std::unique_ptr<PrintDevice> device = m_driver->createDevice();
    if (!device)
        return PrintOutcome::NotPrinted;
    AbortDialog abortDialog(m_userAbort, printout.title(), m_printer->device, m_printer->port);
    std::unique_ptr<ModelessWindow> abortWindow = host.dialogs().showModeless(abortDialog, parent);
    if (!abortWindow)
        return PrintOutcome::NotPrinted;
    host.windows().setEnabled(parent, Enabled::No);

    const SpoolerStatus status = spoolDocument(*device, printout, [this] { return abortProc(); });

    host.windows().setEnabled(parent, Enabled::Yes);
    abortWindow.reset();
    // Read before the device is destroyed, since the report needs it afterwards.
    const std::optional<FileError> fileError = device->fileError();
    device.reset();
    report(status, fileError);
    const bool printed = succeeded(status) && !m_userAbort;
    // Cleared after the outcome is worked out, so that a cancelled job does not stop the next one.
    m_userAbort = false;
    return printed ? PrintOutcome::Printed : PrintOutcome::NotPrinted;
}

void TPrinter::setup(Host& host, Window parent) {
    PrinterSetupDialog dialog(*this, systemPrinters());
    static_cast<void>(host.dialogs().runModal(dialog, parent));
}

bool TPrinter::abortProc() {
    // Serving messages can set the flag, so it is read again for the answer.
    if (!m_userAbort)
        m_printHost.processMessages();
    return !m_userAbort;
}
