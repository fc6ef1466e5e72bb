/*
 * Plays a printer for tests: loadDriver makes a Driver, whose createDevice makes a Device, and
 * both reach the log and the test's settings through a reference to the host. A device's surface
 * takes its size when the device is made, while bands and failures are looked up at each call and
 * so can change during a job. Destroying a driver or a device is logged too.
 */
#include "platform/testing/ScriptedPrintHost.h"

#include "platform/PrinterDriver.h"
#include "platform/testing/CallLog.h"

#include <utility>

class ScriptedPrintHost::Device final : public PrintDevice {
  public:
    explicit Device(ScriptedPrintHost& host) : m_host(host), m_surface(host.m_pageSize) {
        m_host.m_lastSurface = &m_surface;
    }

    ~Device() override {
        // A device made later may have taken over the pointer; it is cleared only while it still
        // refers to this surface.
        if (m_host.m_lastSurface == &m_surface)
            m_host.m_lastSurface = nullptr;
        m_host.m_log.add("deleteDevice");
    }

    [[nodiscard]] Size pageSize() const override { return m_host.m_pageSize; }
    [[nodiscard]] bool printsInBands() const override { return !m_host.m_bands.empty(); }

    SpoolerStatus startDocument(std::string_view name) override {
        return step(Step::StartDocument, callLine("startDocument", quoted(name)));
    }

    SpoolerStatus startPage() override {
        // Each page goes through the bands from the first again.
        m_band = 0;
        return step(Step::StartPage, "startPage");
    }

    SpoolerStatus nextBand(Band& band) override {
        const auto& bands = m_host.m_bands;
        // With two bands set, the first two calls return them and the third returns an empty one;
        // m_band then stays at 2 until the next page.
        band = m_band < bands.size() ? Band{.area = bands[m_band++]} : Band{};
        const Rect& area = band.area;
        return step(Step::NextBand,
                    area.isEmpty() ? std::string("nextBand empty")
                                   : callLine("nextBand", area.x, area.y, area.width, area.height));
    }

    SpoolerStatus endPage() override { return step(Step::EndPage, "endPage"); }
    SpoolerStatus endDocument() override { return step(Step::EndDocument, "endDocument"); }
    void abortDocument() override { m_host.m_log.add("abortDocument"); }
    [[nodiscard]] Surface& surface() override { return m_surface; }

  private:
    SpoolerStatus step(Step which, std::string line) {
        m_host.m_log.add(std::move(line));
        // The count is raised before the lookup, so the first call is occurrence 1. A failure
        // queued for NextBand with occurrence 2 hits the second call on each device, and the band
        // has already been filled in by then.
        const auto found = m_host.m_failures.find({which, ++m_calls[which]});
        return found == m_host.m_failures.end() ? SpoolerStatus::Ok : found->second;
    }

    ScriptedPrintHost& m_host;
    RecordingSurface m_surface;
    std::map<Step, int> m_calls;
    std::size_t m_band = 0;
};

class ScriptedPrintHost::Driver final : public PrinterDriver {
  public:
    Driver(ScriptedPrintHost& host, std::string device)
        : m_host(host), m_device(std::move(device)) {}
    ~Driver() override { m_host.m_log.add(callLine("unloadDriver", m_device)); }

    void setup(Window owner) override {
        m_host.m_log.add(callLine("driverSetup", m_device, windowName(owner)));
    }

    std::unique_ptr<PrintDevice> createDevice() override {
        m_host.m_log.add(callLine("createDevice", m_device));
        // Reading the flag clears it, so a single createDevice call fails.
        if (std::exchange(m_host.m_failNextDevice, false))
            return nullptr;
        return std::make_unique<Device>(m_host);
    }

  private:
    ScriptedPrintHost& m_host;
    std::string m_device;
};

ScriptedPrintHost::ScriptedPrintHost(CallLog& log) : m_log(log) {}

ScriptedPrintHost::~ScriptedPrintHost() = default;

void ScriptedPrintHost::failStep(Step step, int occurrence, SpoolerStatus status) {
    m_failures[{step, occurrence}] = status;
}

void ScriptedPrintHost::queueWhileSpooling(std::function<void()> user) {
    m_user.push_back(std::move(user));
}

std::unique_ptr<PrinterDriver> ScriptedPrintHost::loadDriver(const PrinterName& printer) {
    m_log.add("loadDriver " + printer.device + '|' + printer.driver + '|' + printer.port);
    if (m_failingDrivers.contains(printer.device))
        return nullptr;
    return std::make_unique<Driver>(*this, printer.device);
}

void ScriptedPrintHost::processMessages() {
    m_log.add("processMessages");
    if (m_user.empty())
        return;
    // Taken off the queue before it runs, so an action that calls processMessages itself gets the
    // next action and not this one again.
    const std::function<void()> user = std::move(m_user.front());
    m_user.pop_front();
    user();
}
