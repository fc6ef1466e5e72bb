/*
 * Prints a melody to a PDF file through the same spooling path as a printer, with no dialogs, and
 * turns the spooler's status into an exit status and a line of error text.
 */
#include "print/qt/PdfExport.h"

#include "platform/qt/PaintingApplication.h"
#include "platform/qt/QtPrintDevice.h"
#include "platform/qt/QtPrintHost.h"
#include "print/PrintError.h"
#include "print/PrintJob.h"
#include "print/ScorePrintout.h"
#include "print/ScoreSheetPrintout.h"

#include <QGuiApplication>
#include <QPageLayout>

#include <memory>

namespace {

constexpr int Written = 0;
constexpr int NotWritten = 1;

} // namespace

int exportPdf(const Melody& melody, const std::filesystem::path& path, std::ostream& err,
              PdfContent content) {
    // Held until the function returns, and declared first so that it outlives the device and
    // printouts, as Qt needs an application object for painting text.
    const std::unique_ptr<QGuiApplication> application = paintingApplication();
    QtPrintDevice device(path.string(), QtPrintHost::defaultPdfLayout());
    ScorePrintout parts(melody, ScorePrintout::pageCount(melody));
    ScoreSheetPrintout score(melody);
    // The two printouts are sibling types, so one branch is cast to give the conditional a common
    // type.
    TPrintout& printout = content == PdfContent::Score ? static_cast<TPrintout&>(score) : parts;
    // Nobody can press Cancel on the command line.
    const SpoolerStatus status = spoolDocument(device, printout, [] { return true; });
    if (succeeded(status))
        return Written;
    // The device's own file error is preferred as the more specific; the status text is the
    // fallback, with a fixed phrase when the status has none.
    if (const std::optional<FileError> error = device.fileError()) {
        err << error->text() << "\n";
        return NotWritten;
    }
    const std::optional<std::string> reason = printErrorText(printout.title(), status);
    err << path.string() << ": " << reason.value_or("cannot be written") << "\n";
    return NotWritten;
}
