#pragma once

#include "platform/PrintHost.h"

#include <QList>
#include <QPrinterInfo>

#include <functional>

class FileHost;
class MessageHost;
class QPageLayout;
class QtWindowHost;

/// The print backend on Qt's printing support: the printers Qt knows (through CUPS on
/// Linux), each listed as its queue name on its location, or on "CUPS" when it has none,
/// and after them a printer that writes a PDF file, "PDF on FILE:", which asks for the
/// file's name at each job. "&Setup" opens Qt's page setup dialog for either.
///
/// The system's default printer is the default; without one the PDF printer is.
class QtPrintHost final : public PrintHost {
  public:
    enum class PdfPrinter { Listed, Omitted };
    using SystemPrinters = std::function<QList<QPrinterInfo>()>;

    static const PrinterName PdfFile;

    /// `systemPrinters` answers the printers to list, the system's unless a test says
    /// otherwise. Dialogs are owned by the windows of `windows`; the PDF printer asks for
    /// its file through `files`, and whether to replace one that exists through `messages`.
    QtPrintHost(const QtWindowHost& windows, FileHost& files, MessageHost& messages,
                PdfPrinter pdfPrinter = PdfPrinter::Listed,
                SystemPrinters systemPrinters = &QPrinterInfo::availablePrinters);

    /// The PDF printer's page until its setup changes it: A4, or Letter where the locale
    /// measures in inches, upright, with margins of 10 mm.
    [[nodiscard]] static QPageLayout defaultPdfLayout();

    [[nodiscard]] std::vector<PrinterEntry> printers() const override;
    [[nodiscard]] std::optional<PrinterName> defaultPrinter() const override;
    [[nodiscard]] std::unique_ptr<PrinterDriver> loadDriver(const PrinterName& printer) override;
    void processMessages() override;

  private:
    const QtWindowHost& m_windows;
    FileHost& m_files;
    MessageHost& m_messages;
    PdfPrinter m_pdfPrinter;
    SystemPrinters m_systemPrinters;
};
