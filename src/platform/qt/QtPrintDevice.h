#pragma once

#include "platform/PrintDevice.h"
#include "platform/qt/QtSurface.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>

#include <memory>
#include <optional>
#include <string>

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
    /// Makes a PDF file on pages of `layout`. The document is kept in memory and replaces the
    /// file at `path` (the exact bytes of its name) in one step when it ends; a dropped or
    /// failed document leaves the file as it was.
    QtPrintDevice(std::string path, const QPageLayout& layout);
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
    [[nodiscard]] std::optional<FileError> fileError() const override { return m_fileError; }

  private:
    /// The printer's own account of the job.
    [[nodiscard]] SpoolerStatus printerStatus() const;

    std::string m_path;
    QByteArray m_document;
    QBuffer m_documentBuffer;
    std::unique_ptr<QPdfWriter> m_pdf;
    QPrinter* m_printer = nullptr;
    QPagedPaintDevice& m_device;
    std::optional<FileError> m_fileError;
    QPainter m_painter;
    std::optional<QtSurface> m_surface;
    int m_pagesStarted = 0;
    bool m_documentOpen = false;
};
