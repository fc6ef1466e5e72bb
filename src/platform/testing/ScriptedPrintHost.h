#pragma once

#include "platform/PrintDevice.h"
#include "platform/PrintHost.h"
#include "platform/testing/RecordingSurface.h"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CallLog;

/// The print backend of the editor's tests: the printers the test lists, drivers that load
/// unless told not to, and devices that draw on a RecordingSurface and answer every step
/// with success unless the test queued an error for it. Every call is logged in the
/// shared call log, so that one sequence shows the order of a job:
///
///   "loadDriver HP LaserJet III|HPPCL5A|LPT1:", "unloadDriver HP LaserJet III",
///   "driverSetup HP LaserJet III CurrentDialog", "createDevice HP LaserJet III",
///   "startDocument \"Sorven Print\"", "startPage", "nextBand 0 0 640 240", "nextBand empty",
///   "endPage", "endDocument", "abortDocument", "deleteDevice", "processMessages".
///
/// The host and the log must outlive the drivers and devices it makes.
class ScriptedPrintHost final : public PrintHost {
  public:
    /// The device steps that a test can make fail.
    enum class Step { StartDocument, StartPage, NextBand, EndPage, EndDocument };

    explicit ScriptedPrintHost(CallLog& log);
    ~ScriptedPrintHost() override;

    void setPrinters(std::vector<PrinterEntry> printers) { m_printers = std::move(printers); }
    void setDefaultPrinter(std::optional<PrinterName> printer) { m_default = std::move(printer); }
    /// The drivers of this device do not load.
    void failDriver(std::string device) { m_failingDrivers.insert(std::move(device)); }
    /// The next device context cannot be made.
    void failNextDevice() { m_failNextDevice = true; }
    /// 640 x 480 unless set.
    void setPageSize(Size size) { m_pageSize = size; }
    /// Devices print every page in these bands, then answer an empty one; with none (the
    /// default) they print whole pages.
    void setBands(std::vector<Rect> bands) { m_bands = std::move(bands); }
    /// The `occurrence`th call (from 1) of the step, counted per device, answers `status`.
    void failStep(Step step, int occurrence, SpoolerStatus status);
    /// What the user does while the job dispatches the application's messages: each call of
    /// processMessages runs the next queued action, if any.
    void queueWhileSpooling(std::function<void()> user);

    /// The drawing surface of the device made last; null before the first.
    [[nodiscard]] RecordingSurface* lastSurface() const { return m_lastSurface; }

    [[nodiscard]] std::vector<PrinterEntry> printers() const override { return m_printers; }
    [[nodiscard]] std::optional<PrinterName> defaultPrinter() const override { return m_default; }
    [[nodiscard]] std::unique_ptr<PrinterDriver> loadDriver(const PrinterName& printer) override;
    void processMessages() override;

  private:
    class Driver;
    class Device;

    CallLog& m_log;
    std::vector<PrinterEntry> m_printers;
    std::optional<PrinterName> m_default;
    std::set<std::string, std::less<>> m_failingDrivers;
    bool m_failNextDevice = false;
    Size m_pageSize{640, 480};
    std::vector<Rect> m_bands;
    std::map<std::pair<Step, int>, SpoolerStatus> m_failures;
    std::deque<std::function<void()>> m_user;
    RecordingSurface* m_lastSurface = nullptr;
};
