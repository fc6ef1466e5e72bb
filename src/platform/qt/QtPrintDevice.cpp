/*
 * Paints a print job with one QPainter, either on the caller's QPrinter or on a QPdfWriter that
 * fills a buffer in memory; m_printer is null in the PDF case. startDocument begins the painter
 * and makes the surface, startPage moves on to each further page, and endDocument ends the painter
 * and then writes the PDF to its path. Statuses come from the printer's state, while a PDF job is
 * Ok unless a step of its own fails.
 */
#include "platform/qt/QtPrintDevice.h"

#include "platform/AtomicFile.h"
#include "platform/qt/Latin1.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <limits>
#include <span>
#include <utility>

namespace {

// Fits a device measure into the 16 bits of a Size: 40000 becomes 32767 and a negative value 0,
// instead of wrapping round.
std::int16_t pixels(int value) {
    return std::int16_t(std::clamp<int>(value, 0, std::numeric_limits<std::int16_t>::max()));
}

/// A writer into the buffer, which it fills from its start.
std::unique_ptr<QPdfWriter> pdfWriter(QBuffer& output, const QPageLayout& layout) {
    output.open(QIODevice::WriteOnly);
    auto writer = std::make_unique<QPdfWriter>(&output);
    writer->setResolution(QtPrintDevice::PdfResolution);
    writer->setPageLayout(layout);
    writer->setCreator(QStringLiteral("SORVEN"));
    return writer;
}

} // namespace

QtPrintDevice::QtPrintDevice(QPrinter& printer) : m_printer(&printer), m_device(printer) {}

// The initialisers depend on the order of the members: the buffer wraps m_document, the writer
// needs the buffer, and m_device refers to the writer.
QtPrintDevice::QtPrintDevice(std::string path, const QPageLayout& layout)
    : m_path(std::move(path)), m_documentBuffer(&m_document),
      m_pdf(pdfWriter(m_documentBuffer, layout)), m_device(*m_pdf) {}

QtPrintDevice::~QtPrintDevice() {
    if (m_documentOpen)
        abortDocument();
}

Size QtPrintDevice::pageSize() const {
    return Size{pixels(m_device.width()), pixels(m_device.height())};
}

SpoolerStatus QtPrintDevice::startDocument(std::string_view name) {
    if (m_printer)
        m_printer->setDocName(latin1(name));
    else
        m_pdf->setTitle(latin1(name));
    if (!m_painter.begin(&m_device))
        return SpoolerStatus::GeneralError;
    // Set only once the painter has begun, so a failed start leaves the destructor nothing to
    // abort.
    m_documentOpen = true;
    m_surface.emplace(m_painter);
    return printerStatus();
}

SpoolerStatus QtPrintDevice::startPage() {
    // Qt's devices open their first page with the document and each later one with newPage.
    if (m_pagesStarted++ > 0 && !m_device.newPage())
        return SpoolerStatus::GeneralError;
    return printerStatus();
}

SpoolerStatus QtPrintDevice::nextBand(Band& band) {
    band = Band{};
    return printerStatus();
}

SpoolerStatus QtPrintDevice::endPage() {
    return printerStatus();
}

SpoolerStatus QtPrintDevice::endDocument() {
    // Cleared before the steps that can fail, so the destructor does not abort a document that has
    // already ended.
    m_documentOpen = false;
    // Ending the painter completes the PDF in m_document, so the bytes may be read only after
    // this.
    if (!m_painter.end())
        return SpoolerStatus::GeneralError;
    if (m_pdf) {
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(m_document.constData()),
                              static_cast<std::size_t>(m_document.size()));
        m_fileError = writeFileAtomically(m_path, bytes);
        if (m_fileError) {
            const int error = m_fileError->errorNumber;
            // A used-up quota counts as a full disk; other errors are general, with the details
            // kept in m_fileError.
            return error == ENOSPC || error == EDQUOT ? SpoolerStatus::OutOfDisk
                                                      : SpoolerStatus::GeneralError;
        }
    }
    return printerStatus();
}

void QtPrintDevice::abortDocument() {
    m_documentOpen = false;
    // The printer is told before the painter ends, because ending the painter is what finishes a
    // job normally. A PDF is simply never written to its path.
    if (m_printer)
        m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
}

Surface& QtPrintDevice::surface() {
    assert(m_surface && "the document has not been started");
    return *m_surface;
}

SpoolerStatus QtPrintDevice::printerStatus() const {
    if (m_printer == nullptr)
        return SpoolerStatus::Ok;
    switch (m_printer->printerState()) {
    case QPrinter::Idle:
    case QPrinter::Active:
        return SpoolerStatus::Ok;
    case QPrinter::Aborted:
        return SpoolerStatus::AbortedInPrintManager;
    case QPrinter::Error:
        return SpoolerStatus::GeneralError;
    }
    return SpoolerStatus::GeneralError;
}
