#pragma once

#include "platform/PrintDevice.h"
#include "platform/qt/QtSurface.h"

#include <QPainter>
#include <QString>

#include <memory>
#include <optional>

class QPageLayout;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

/// A print job on a printer Qt knows, or into a PDF file. Neither prints in bands. The
/// printable area is the page inside its margins; drawings may still reach into the
/// margins.
class QtPrintDevice final : public PrintDevice {
  public:
    /// PDF pages have the dots of a laser printer, so that one-pixel lines print as such.
    static constexpr int PdfResolution = 300;

    /// Prints on `printer`, with its settings; the printer must outlive the device.
    explicit QtPrintDevice(QPrinter& printer);
    /// Writes the PDF file at `path` on pages of `layout`. A dropped document leaves no file.
    QtPrintDevice(const QString& path, const QPageLayout& layout);
    ~QtPrintDevice() override;

    [[nodiscard]] Size pageSize() const override;
    [[nodiscard]] bool printsInBands() const override { return false; }
    /// Fails when the printer cannot start the job or the file cannot be written.
    [[nodiscard]] SpoolerStatus startDocument(std::string_view name) override;
    [[nodiscard]] SpoolerStatus startPage() override;
    /// Answers the end of the page at once.
    [[nodiscard]] SpoolerStatus nextBand(Band& band) override;
    [[nodiscard]] SpoolerStatus endPage() override;
    [[nodiscard]] SpoolerStatus endDocument() override;
    void abortDocument() override;
    [[nodiscard]] Surface& surface() override;

  private:
    /// The printer's own account of the job.
    [[nodiscard]] SpoolerStatus printerStatus() const;

    std::unique_ptr<QPdfWriter> m_pdf;
    QPrinter* m_printer = nullptr;
    QPagedPaintDevice& m_device;
    QString m_path;
    QPainter m_painter;
    std::optional<QtSurface> m_surface;
    int m_pagesStarted = 0;
    bool m_documentOpen = false;
};
