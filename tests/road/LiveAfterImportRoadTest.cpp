/*
 * Drives the program through a whole session as queued steps, each a name, an optional condition
 * and an action, which the closing run works through under a virtual clock. One simulated serial
 * link serves both halves: first a device that hands over a stored recording, then a live stream.
 * The test passes when the live button changes its caption to the measuring start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DayRoads.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "TestFolder.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/CredentialStore.h"

namespace {

const road::Patient kImportPatient{"R5", "浜田 道子", "昭和", "40", "11", "2", "152", "48", true};

class LiveAfterImportRoad : public testing::Test {
protected:
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }
};

}  // namespace

// A patient registered, the oximeter's memory downloaded into the main window, which shows it
// as the registered patient's data, the window left by its menu: the live test of the navigator
// then starts, whatever page layout the download left.
TEST_F(LiveAfterImportRoad, TheLiveTestStartsAfterADownloadShownForARegisteredPatient) {
    oxisim::PtyPair link;
    // Written before the program starts, so that COM3 already leads to the simulated link.
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + link.devicePath() + "\n").toUtf8());
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 6, 2), QTime(9, 0, 0)));
    road::Driver road(clock);
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < 600; ++i) {
        // SpO2 cycles through 90 to 95 and pulse through 70 to 78: sample 6 is 90/76, sample 599
        // is 95/75.
        samples.append({90 + i % 6, 70 + i % 9});
    }
    // Both devices stay empty until their steps create them. The steps capture these locals by
    // reference, so they must outlive the run.
    std::unique_ptr<oxisim::MemoryDevice> memory;
    std::unique_ptr<road::LiveStream> stream;

    road::registerPatient(road, kImportPatient);
    road.then("memory on", [&] {
        memory = std::make_unique<oxisim::MemoryDevice>(
            link,
            oxisim::wristOxDump({{2, QDateTime(QDate(2026, 6, 1), QTime(15, 0, 0)), samples}}),
            oxisim::MemoryDevice::Trigger::Nonin);
        memory->setChunks(2048, 0);
    });
    road::downloadFirstRecording(road, memory);
    road::leaveMainWindow(road);
    road.then("oximeter on", [&] {
        // The memory device goes before the stream is made, as both use the same link.
        memory.reset();
        stream = std::make_unique<road::LiveStream>(link, road, [](int) {
            return std::pair{96, 72};
        });
    });
    road.then("navigator", road::launcherIdle,
              [] { road::press(Forms::Form11().SSPanel11[road::kNavigatorLive]); });
    road::chooseLivePatient(road, kImportPatient.name);
    road.then(
        "chosen",
        [] {
            // The list being hidden is not enough: the name must also have reached the test data
            // page before the button is pressed.
            return !Forms::Form9().isVisible() &&
                   Forms::Form2().testData().Text2[1].text() == kImportPatient.name;
        },
        [] {
            EXPECT_TRUE(Forms::Form2().live().SSCommand2->isEnabled());
            road::press(*Forms::Form2().live().SSCommand2);
        });
    // No action here: the condition itself is the check, and a caption that never comes leaves the
    // road stuck at this step.
    road.then(
        "measure start",
        [] { return Forms::Form2().live().SSCommand2->caption() == QStringLiteral("測定開始"); },
        [] {});
    EXPECT_TRUE(road.run(30000)) << road.stuckAt().toStdString();
}
