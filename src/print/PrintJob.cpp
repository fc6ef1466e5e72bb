/*
 * Drives a printout through the device page by page, each page whole or in bands, and passes the
 * first failing status up to the caller. A cancel travels the same way, as a status made from the
 * abort procedure's answer.
 */
#include "print/PrintJob.h"

#include "print/TPrintout.h"

namespace {

/// A step that handed something to the spooler, which asks the abort procedure while it
/// works and stops the job when told to.
SpoolerStatus spooled(SpoolerStatus status, const AbortProcedure& abortProcedure) {
    // A spooler error comes first: the abort procedure is then not asked, and the error is not
    // replaced by Canceled.
    if (!succeeded(status) || abortProcedure())
        return status;
    return SpoolerStatus::Canceled;
}

SpoolerStatus printPage(PrintDevice& device, TPrintout& printout, int pageNumber, bool inBands,
                        const AbortProcedure& abortProcedure) {
    const SpoolerStatus started = device.startPage();
    if (!succeeded(started))
        return started;
    const Size pageSize = device.pageSize();
    if (!inBands) {
        // The answer is ignored here; a no takes effect in spooled, after the page is handed over.
        abortProcedure();
        printout.renderPage(device.surface(), pageNumber, pageSize,
                            Band{.area = {0, 0, pageSize.width, pageSize.height}});
        return spooled(device.endPage(), abortProcedure);
    }
    Band band;
    SpoolerStatus status = device.nextBand(band);
    // An empty band marks the end of the page, so endPage is not called on this path.
    while (succeeded(status) && !band.area.isEmpty()) {
        abortProcedure();
        printout.renderPage(device.surface(), pageNumber, pageSize, band);
        status = spooled(device.nextBand(band), abortProcedure);
    }
    return status;
}

} // namespace

SpoolerStatus spoolDocument(PrintDevice& device, TPrintout& printout,
                            const AbortProcedure& abortProcedure) {
    const bool inBands = printout.banding() == Banding::Yes && device.printsInBands();
    SpoolerStatus status = device.startDocument(printout.title());
    if (!succeeded(status))
        return status;
    for (int pageNumber = 1;; ++pageNumber) {
        status = printPage(device, printout, pageNumber, inBands, abortProcedure);
        if (!succeeded(status) || !printout.hasMorePages())
            break;
    }
    if (!succeeded(status)) {
        // Only a started document gets here; a failed startDocument has returned before.
        device.abortDocument();
        return status;
    }
    return device.endDocument();
}
