#pragma once

#include "platform/testing/ScriptedHost.h"
#include "platform/testing/ScriptedPrintHost.h"
#include "print/TPrinter.h"

#include <gtest/gtest.h>

#include <memory>

/// A laser printer on two ports, the default printer unless a test says otherwise.
inline const PrinterName laserJet{"HP LaserJet III", "HPPCL5A", "LPT1:"};

/// The scripted host and print backend with the abort dialog's resource texts, and a
/// printer object made when a test first asks for it, so that the test can set the
/// backend up before.
class PrintBackend : public testing::Test {
  protected:
    PrintBackend() {
        printHost.setPrinters({{laserJet.device, laserJet.driver, {"LPT1:", "LPT2:"}}});
        printHost.setDefaultPrinter(laserJet);
        host.setFormTexts("AbortDialog",
                          {{101, "%s"}, {102, "on the %s Printer"}, {103, "connected to %s"}});
    }

    TPrinter& printer() {
        if (!m_printer)
            m_printer = std::make_unique<TPrinter>(printHost);
        return *m_printer;
    }

    /// The log from this point on.
    void startLog() {
        static_cast<void>(printer());
        host.clearLog();
    }

    ScriptedHost host;
    ScriptedPrintHost printHost{host.callLog()};

  private:
    std::unique_ptr<TPrinter> m_printer;
};
