/*
 * Notes the page number and the band's area in the log, leaving the surface and page size unused.
 */
#include "LoggingPrintout.h"

#include "platform/Surface.h"
#include "platform/testing/CallLog.h"
#include "platform/testing/ScriptedHost.h"

void LoggingPrintout::renderPage(Surface&, int pageNumber, Size, const Band& band) {
    const Rect& area = band.area;
    m_log.note(callLine("renderPage", pageNumber, area.x, area.y, area.width, area.height));
}
