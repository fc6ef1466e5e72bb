/*
 * Plays a printer without one: a backend loads drivers, a driver creates devices, and a device
 * reports its bands and a status for each step. Tests set bands and failures on the backend
 * beforehand, and queue user actions that run while messages are processed during spooling.
 */
#include "platform/testing/ScriptedPrintHost.h"

#include "platform/PrinterDriver.h"
#include "platform/testing/ScriptedHost.h"

#include <gtest/gtest.h>

namespace {

const PrinterName printer{"HP LaserJet III", "HPPCL5A", "LPT1:"};

} // namespace

TEST(ScriptedPrintHostTest, DevicesHandOutTheBandsOfEachPageThenAnEmptyOne) {
    ScriptedHost log;
    ScriptedPrintHost backend(log.callLog());
    backend.setBands({{0, 0, 640, 240}, {0, 240, 640, 240}});
    auto driver = backend.loadDriver(printer);
    ASSERT_NE(driver, nullptr);
    auto device = driver->createDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->printsInBands());

    std::vector<Rect> bands;
    for (int page = 0; page < 2; ++page) {
        EXPECT_EQ(device->startPage(), SpoolerStatus::Ok);
        // Declared outside the loop body because the condition reads it after each pass. The empty
        // band ends a page, and startPage() begins the list again, so two pages give 2 * 3 = 6
        // entries.
        Band band;
        do {
            EXPECT_EQ(device->nextBand(band), SpoolerStatus::Ok);
            bands.push_back(band.area);
        } while (!band.area.isEmpty());
    }

    const std::vector<Rect> onePage{{0, 0, 640, 240}, {0, 240, 640, 240}, {}};
    std::vector<Rect> twoPages = onePage;
    twoPages.insert(twoPages.end(), onePage.begin(), onePage.end());
    EXPECT_EQ(bands, twoPages);
}

TEST(ScriptedPrintHostTest, QueuedFailuresCountTheCallsOfEachDevice) {
    ScriptedHost log;
    ScriptedPrintHost backend(log.callLog());
    // The count is kept for each device: in both jobs the second endPage() fails, while the first
    // and third succeed.
    backend.failStep(ScriptedPrintHost::Step::EndPage, 2, SpoolerStatus::OutOfDisk);
    auto driver = backend.loadDriver(printer);

    for (int job = 0; job < 2; ++job) {
        SCOPED_TRACE(job);
        auto device = driver->createDevice();
        // No bands were set on this backend.
        EXPECT_FALSE(device->printsInBands());
        EXPECT_EQ(device->endPage(), SpoolerStatus::Ok);
        EXPECT_EQ(device->endPage(), SpoolerStatus::OutOfDisk);
        EXPECT_EQ(device->endPage(), SpoolerStatus::Ok);
    }
}

TEST(ScriptedPrintHostTest, DriversAndDevicesFailWhenTold) {
    ScriptedHost log;
    ScriptedPrintHost backend(log.callLog());
    // This failure is tied to one printer's name, while failNextDevice() is used up by the first
    // createDevice() of whichever driver comes next.
    backend.failDriver("Epson FX-80");
    backend.failNextDevice();

    EXPECT_EQ(backend.loadDriver({"Epson FX-80", "EPSON9", "COM1:"}), nullptr);
    auto driver = backend.loadDriver(printer);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->createDevice(), nullptr);
    EXPECT_NE(driver->createDevice(), nullptr);
    EXPECT_EQ(backend.lastSurface(), nullptr);
}

TEST(ScriptedPrintHostTest, EachDispatchOfMessagesPlaysTheNextUserAction) {
    ScriptedHost log;
    ScriptedPrintHost backend(log.callLog());
    std::vector<int> acted;
    backend.queueWhileSpooling([&] { acted.push_back(1); });
    backend.queueWhileSpooling([&] { acted.push_back(2); });

    // The third pass finds no action left and just logs its line.
    for (int k = 0; k < 3; ++k)
        backend.processMessages();

    EXPECT_EQ(acted, (std::vector<int>{1, 2}));
    EXPECT_EQ(log.log(), (std::vector<std::string>(3, "processMessages")));
}
