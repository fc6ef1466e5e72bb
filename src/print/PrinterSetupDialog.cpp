/*
 * Lets the user pick a printer and applies the choice directly to the printer object, which also
 * loads its driver. The printer set at opening is remembered, so that Cancel or closing the window
 * can put it back after Setup has switched to another.
 */
#include "print/PrinterSetupDialog.h"

#include "platform/DialogControls.h"
#include "print/PrintStrings.h"
#include "print/TPrinter.h"

#include <string>

PrinterSetupDialog::PrinterSetupDialog(TPrinter& printer, const std::vector<PrinterEntry>& printers)
    : m_printer(printer) {
    for (const PrinterEntry& entry : printers) {
        // A printer with two ports becomes two entries; one without ports is not listed.
        for (const std::string& port : entry.ports)
            m_entries.push_back(PrinterName{entry.device, entry.driver, port});
    }
}

void PrinterSetupDialog::initialize(DialogControls& controls) {
    m_remembered = m_printer.printer();
    int current = -1;
    for (std::size_t k = 0; k < m_entries.size(); ++k) {
        const PrinterName& entry = m_entries[k];
        // The list must keep this order, since takeSelection uses the selected position as an
        // index into m_entries.
        controls.addString(PrinterList, entry.device + std::string(printStrings::On) + entry.port);
        // The current printer is found by what the list shows of it.
        if (current < 0 && m_remembered && entry.device == m_remembered->device &&
            entry.port == m_remembered->port)
            current = int(k);
    }
    // Stays -1 when no printer is set or the current one is not in the list.
    controls.setSelection(PrinterList, current);
}

std::optional<int> PrinterSetupDialog::command(DialogControls& controls, int id,
                                               Notification notification) {
    if (notification != Notification::Clicked)
        return std::nullopt;
    switch (id) {
    case OkButton:
        takeSelection(controls);
        return OkButton;
    case SetupButton:
        // The selection is applied first because setupDriver works on the current printer. The
        // dialog then stays open.
        takeSelection(controls);
        m_printer.setupDriver(Window::CurrentDialog);
        return std::nullopt;
    case CancelButton:
        return cancel();
    default:
        return std::nullopt;
    }
}

int PrinterSetupDialog::closedByUser() {
    return cancel();
}

void PrinterSetupDialog::takeSelection(const DialogControls& controls) {
    const int selected = controls.selection(PrinterList);
    if (selected < 0 || std::size_t(selected) >= m_entries.size())
        return;
    m_printer.setPrinter(m_entries[std::size_t(selected)]);
}

int PrinterSetupDialog::cancel() {
    m_printer.setPrinter(m_remembered);
    return CancelButton;
}
