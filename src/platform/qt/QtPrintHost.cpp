/*
 * Lists the system's printers and the PDF printer, and makes a driver for the one chosen. A driver
 * holds the settings between jobs, changes them in setup, and makes one QtPrintDevice for each
 * job. Printers are known to callers by Latin-1 names, which entryOf makes from Qt's and
 * loadDriver matches against the system's list again. That list is asked for anew at each call, so
 * nothing here goes stale when printers come and go.
 */
#include "platform/qt/QtPrintHost.h"

#include "platform/FileHost.h"
#include "platform/OverwriteQuestion.h"
#include "platform/PrinterDriver.h"
#include "platform/qt/QtPrintDevice.h"
#include "platform/qt/QtWindowHost.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

#include <filesystem>

namespace {

/// The editor's texts are Latin-1.
std::string text(const QString& string) {
    return string.toLatin1().toStdString();
}

// The entry has exactly one port, which is why defaultPrinter can take the front one unchecked.
PrinterEntry entryOf(const QPrinterInfo& info) {
    const QString location = info.location();
    return PrinterEntry{text(info.printerName()),
                        text(info.makeAndModel()),
                        {location.isEmpty() ? std::string("CUPS") : text(location)}};
}

/// A printer Qt knows, with its settings in a QPrinter.
class QtPrinterDriver final : public PrinterDriver {
  public:
    QtPrinterDriver(const QtWindowHost& windows, const QPrinterInfo& info)
        : m_windows(windows), m_printer(info, QPrinter::HighResolution) {}

    void setup(Window owner) override {
        // The dialog writes accepted settings straight into m_printer, so its result needs no
        // check.
        QPageSetupDialog dialog(&m_printer, m_windows.widget(owner));
        dialog.exec();
    }

    std::unique_ptr<PrintDevice> createDevice() override {
        if (!m_printer.isValid())
            return nullptr;
        // The device keeps a pointer to m_printer, so this driver must outlive it.
        return std::make_unique<QtPrintDevice>(m_printer);
    }

  private:
    const QtWindowHost& m_windows;
    QPrinter m_printer;
};

/// The PDF file printer: its settings are the page layout.
class QtPdfDriver final : public PrinterDriver {
  public:
    QtPdfDriver(const QtWindowHost& windows, FileHost& files, MessageHost& messages)
        : m_windows(windows), m_files(files), m_messages(messages),
          m_layout(QtPrintHost::defaultPdfLayout()) {}

    void setup(Window owner) override {
        // The dialog edits only a QPrinter, so the layout is lent to a temporary one and copied
        // back if the user accepts; a cancelled dialog leaves m_layout as it was.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageLayout(m_layout);
        QPageSetupDialog dialog(&printer, m_windows.widget(owner));
        if (dialog.exec() == QDialog::Accepted)
            m_layout = printer.pageLayout();
    }

    /// Asks for the file, and before replacing one that exists asks as the editor's other
    /// commands do; anything but Yes ends the job with the file untouched.
    std::unique_ptr<PrintDevice> createDevice() override {
        std::optional<std::string> path =
            m_files.chooseFileToSave({.title = "Print to File", .filter = "*.pdf"});
        if (!path)
            return nullptr;
        // As the editor's own files do, a name typed without extension gets the chooser's.
        if (!std::filesystem::path(*path).has_extension())
            *path += ".pdf";
        // Asked after the extension is added, so the question concerns the file that would really
        // be replaced: for "tune" it is tune.pdf, while "tune.v2" has an extension and stays as
        // typed.
        if (askBeforeReplacing(m_messages, *path) == WriteConsent::Withheld)
            return nullptr;
        // The writer takes its own copy of the layout, so a later setup affects only later jobs.
        return std::make_unique<QtPrintDevice>(std::move(*path), m_layout);
    }

  private:
    const QtWindowHost& m_windows;
    FileHost& m_files;
    MessageHost& m_messages;
    QPageLayout m_layout;
};

} // namespace

const PrinterName QtPrintHost::PdfFile{"PDF", "PDF", "FILE:"};

QtPrintHost::QtPrintHost(const QtWindowHost& windows, FileHost& files, MessageHost& messages,
                         PdfPrinter pdfPrinter, SystemPrinters systemPrinters)
    : m_windows(windows), m_files(files), m_messages(messages), m_pdfPrinter(pdfPrinter),
      m_systemPrinters(std::move(systemPrinters)) {}

QPageLayout QtPrintHost::defaultPdfLayout() {
    // Whatever is not metric counts as inches, the British system as well as the American.
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::vector<PrinterEntry> QtPrintHost::printers() const {
    std::vector<PrinterEntry> entries;
    for (const QPrinterInfo& info : m_systemPrinters())
        entries.push_back(entryOf(info));
    if (m_pdfPrinter == PdfPrinter::Listed)
        entries.push_back(PrinterEntry{PdfFile.device, PdfFile.driver, {PdfFile.port}});
    return entries;
}

std::optional<PrinterName> QtPrintHost::defaultPrinter() const {
    for (const QPrinterInfo& info : m_systemPrinters()) {
        if (!info.isDefault())
            continue;
        // Goes through entryOf so that the default is named exactly as printers() lists it.
        const PrinterEntry entry = entryOf(info);
        return PrinterName{entry.device, entry.driver, entry.ports.front()};
    }
    if (m_pdfPrinter == PdfPrinter::Listed)
        return PdfFile;
    return std::nullopt;
}

std::unique_ptr<PrinterDriver> QtPrintHost::loadDriver(const PrinterName& printer) {
    // When the PDF printer is omitted its name gets no special treatment and is looked up among
    // the system's queues.
    if (printer == PdfFile && m_pdfPrinter == PdfPrinter::Listed)
        return std::make_unique<QtPdfDriver>(m_windows, m_files, m_messages);
    for (const QPrinterInfo& info : m_systemPrinters()) {
        // Both sides are in Latin-1 form, so a queue name that lost characters in the conversion
        // still matches. Driver and port are not compared, and the first queue with the name wins.
        if (text(info.printerName()) == printer.device)
            return std::make_unique<QtPrinterDriver>(m_windows, info);
    }
    return nullptr;
}

void QtPrintHost::processMessages() {
    // Handles the events that are pending and returns without waiting for more. Handlers of the
    // editor's windows can therefore run inside this call.
    QCoreApplication::processEvents();
}
