/*
 * Runs the program from launcher to live measurement against a simulated oximeter, and checks that
 * a live start opens the port after an earlier use or a failed attempt. Each test queues steps on
 * a road::Driver, mostly a condition to wait for and an action to take; they are carried out when
 * run() is called. Results therefore land in locals captured by reference, which are read after
 * run() returns. The fixture's helpers queue the parts both tests share, while LiveStream feeds
 * frames from a timer alongside the steps.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "Frames.h"
#include "LivePatientChoice.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "RoadDriver.h"
#include "ScreenPress.h"
#include "TestFolder.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/LiveReception.h"
#include "live/LivePanel.h"
#include "mainwindow/Form2.h"
#include "mainwindow/TestDataPage.h"
#include "patients/Form9.h"
#include "platform/CredentialStore.h"
#include "platform/Timer.h"
#include "shell/Form11.h"

namespace {

// Indexes into the forms' control arrays. Equal values are unrelated: kNavigatorRegister and
// kRegister are both 0 but pick from SSPanel11 and SSCommand4.
constexpr int kNavigatorRegister = 0;
constexpr int kNavigatorMainWindow = 4;
constexpr int kNavigatorLive = 14;
constexpr int kMainMenu = 2;
constexpr int kMainMenuDownload = 13;
constexpr int kRegister = 0;
constexpr int kCloseRegistration = 4;
constexpr int kCloseDownload = 1;

// The values cycle through 90 to 94 and 70 to 76, so the pair repeats every 35 samples. The last
// one, i = 299, is {94, 75}.
QList<oxisim::DumpSample> memorySamples() {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < 300; ++i) {
        samples.append({90 + i % 5, 70 + i % 7});
    }
    return samples;
}

// The simulated oximeter's live stream: a Continua frame each second of the program's clock
// while the program listens on the port.
class LiveStream {
public:
    // Keeps a reference to the link, so the link must outlive the stream; both tests declare it
    // first for that reason.
    explicit LiveStream(oxisim::PtyPair& link) : m_oximeter(link) {
        QObject::connect(&m_timer, &platform::Timer::Tick, [this, &link] {
            const platform::PDQComm& port = *Forms::Form2().reception().PDQComm2;
            // A tick that finds the port closed or the threshold at 0 sends nothing, and that
            // frame is dropped rather than held for later.
            if (link.isOpen() && port.portOpen() && port.rThreshold() > 0) {
                m_oximeter.send(oxisim::continuaValue(95, 70));
            }
        });
        m_timer.setEnabled(true);
    }

private:
    // Declared before the timer so that it is destroyed after it: no tick can reach an oximeter
    // that is already gone.
    oxisim::Oximeter m_oximeter;
    platform::Timer m_timer{nullptr, 1000, false};
};

// The port name stays COM3 throughout; only the device behind it changes, which lets the second
// test swap a missing device for a working one.
void mapCom3(const QString& device) {
    testsupport::writeProgramFile("ComPorts.ini", ("COM3=" + device + "\n").toUtf8());
}

// A fresh program folder on the default oximeter row (COM3, chosen by hand): the road to the
// next live start after a memory download or after a start without the oximeter.
class PortHoldRoad : public testing::Test {
protected:
    // Installed before the test body calls startProgram, so the program finds the in-memory store
    // from the beginning.
    void SetUp() override {
        platform::CredentialStore::install(std::make_unique<platform::MemoryCredentialStore>());
    }
    void TearDown() override { platform::CredentialStore::install(nullptr); }

    // From the launcher: a patient registered, the live screen, the patient chosen.
    void registerAndChoose(road::Driver& road) {
        // A reference to the form itself, so the steps that capture it stay valid after this
        // function has returned.
        Form11& launcher = Forms::Form11();
        road.then(
            "navigator", [&launcher] { return launcher.Label2->caption() == "4"; },
            [&launcher] { road::press(launcher.SSPanel11[kNavigatorRegister]); });
        road.then(
            "registration window",
            [] { return Forms::Form9_Loaded() && Forms::Form9().isVisible(); }, [] {});
        road.pause(1000);
        road.then("registration", [] {
            Form9& f = Forms::Form9();
            testsupport::typeInto(f.Text2[0], QStringLiteral("P7"));
            testsupport::typeByInputMethod(f.Text2[1], QStringLiteral("港野"));
            testsupport::click(f.SSCommand4[kRegister]);
        });
        // Any KPF file counts as proof of the registration, which works only because the folder
        // starts without one.
        road.then(
            "registered", [] { return !QDir("data").entryList({"*.KPF"}).isEmpty(); },
            [] { road::press(Forms::Form9().Command16[kCloseRegistration]); });
        road.then(
            "launcher", [] { return !Forms::Form9().isVisible(); },
            [&launcher] { road::press(launcher.SSPanel11[kNavigatorLive]); });
        road::chooseFirstLivePatient(road);
        road.then(
            "chosen",
            [] {
                // The name typed at registration must show up in the main window, so a later start
                // acts on this patient.
                return !Forms::Form9().isVisible() &&
                       Forms::Form2().testData().Text2[1].text() == QStringLiteral("港野");
            },
            [] {});
    }

    // "開 始" on the chosen patient: the caption the start settled on and the boxes it showed.
    struct Start {
        // Filled in while the road runs, so the object must outlive run(). Each box is stored as
        // caption|text.
        QString reached;
        QStringList boxes;
    };
    static void start(road::Driver& road, Start& result) {
        // Shared by two steps that run after this function returns. The count is taken at the
        // press, not when queueing, so boxes from an earlier start are left out: with one box
        // already seen, the loop below begins at index 1.
        auto before = std::make_shared<qsizetype>(0);
        road.then("開 始", [&road, before] {
            *before = road.seen.size();
            road::press(*Forms::Form2().live().SSCommand2);
        });
        // "開 始" is also a caption accepted as settled, so without this wait the next step could
        // pass before the press had any effect.
        road.pause(500);
        road.then(
            "settled",
            [] {
                const QString caption = Forms::Form2().live().SSCommand2->caption();
                return g_Connecting == 0 && (caption == QStringLiteral("測定開始") ||
                                             caption == QStringLiteral("開 始"));
            },
            [&road, &result, before] {
                result.reached = Forms::Form2().live().SSCommand2->caption();
                for (qsizetype i = *before; i < road.seen.size(); ++i) {
                    result.boxes << road.seen[i].caption + u'|' + road.seen[i].text;
                }
            });
    }
};

}  // namespace

TEST_F(PortHoldRoad, AfterAMemoryDownloadTheNextLiveStartOpensThePort) {
    oxisim::PtyPair link;
    mapCom3(link.devicePath());
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    auto memory = std::make_unique<oxisim::MemoryDevice>(
        link,
        oxisim::wristOxDump({{2, QDateTime(QDate(2026, 4, 30), QTime(9, 0, 0)), memorySamples()}}),
        oxisim::MemoryDevice::Trigger::Nonin);
    memory->setChunks(2048, 0);
    // Stays empty during the download, so the memory device and the live stream do not both serve
    // the link.
    std::unique_ptr<LiveStream> stream;
    road::Driver road(clock);
    Form11& launcher = Forms::Form11();
    int listed = 0;
    Start live;

    // The memory download from the main window's menu, the window closed.
    road.then(
        "navigator", [&launcher] { return launcher.Label2->caption() == "4"; },
        [&launcher] { road::press(launcher.SSPanel11[kNavigatorMainWindow]); });
    road.then(
        "main window", [] { return Forms::Form2().isModalShown(); }, [] {});
    road.pause(1000);
    road.then("その他項目", [] { road::press(Forms::Form2().SSPanel2[kMainMenu]); });
    road.pause(500);
    road.then("ダウンロード", [] { road::press(Forms::Form2().SSPanel2[kMainMenuDownload]); });
    road.then(
        "download window", [] { return Forms::Form12_Loaded() && Forms::Form12().isModalShown(); },
        [] {});
    road.pause(1000);
    road.then("press download", [] { road::press(*Forms::Form12().SSCommand10); });
    road.then(
        "memory listed",
        [&memory] {
            // Both parts are needed: the caption alone could match before the download begins, and
            // dumpSent() alone says nothing about the program having finished with the data.
            return memory->dumpSent() &&
                   Forms::Form12().SSCommand10->caption() == QStringLiteral("ダウンロード");
        },
        [&listed] {
            // Read before the window is closed, while the list still belongs to the open form.
            listed = Forms::Form12().List1->listCount();
            road::press(Forms::Form12().Command1[kCloseDownload]);
        });
    road.then(
        "download closed", [] { return !Forms::Form12().isVisible(); },
        [&memory] {
            // The memory device leaves the link here, well before "oximeter on" puts the live
            // stream on it.
            memory.reset();
            // Back to the launcher by the window frame's close button, which the window
            // manager draws, not the window.
            Forms::Form2().close();
        });
    road.then(
        "launcher", [] { return !Forms::Form2().isVisible(); }, [] {});
    registerAndChoose(road);
    road.then("oximeter on", [&] { stream = std::make_unique<LiveStream>(link); });
    start(road, live);
    // A road that gets stuck ends the test here and names the step, so the checks below don't
    // judge results that were never filled in.
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    EXPECT_GT(listed, 0) << "the memory was downloaded";
    EXPECT_EQ(live.reached, QStringLiteral("測定開始"));
    EXPECT_TRUE(live.boxes.isEmpty()) << live.boxes.join(u'\n').toStdString();
}

TEST_F(PortHoldRoad, AStartWithoutTheOximeterThenAStartOnItOpensThePort) {
    const QString absent = testsupport::pathInProgramFolder(QStringLiteral("no-oximeter"));
    mapCom3(absent);
    platform::VirtualClock& clock =
        road::startProgram(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    road::Driver road(clock);
    // Created partway along the road, and declared before the stream so that the stream is
    // destroyed first.
    std::unique_ptr<oxisim::PtyPair> link;
    std::unique_ptr<LiveStream> stream;
    Start failed;
    Start live;

    registerAndChoose(road);
    start(road, failed);
    road.then("simulator started", [&] {
        link = std::make_unique<oxisim::PtyPair>();
        // The mapping changes while the program is running, so the second start succeeds only if
        // the new device is picked up without a restart.
        mapCom3(link->devicePath());
        stream = std::make_unique<LiveStream>(*link);
    });
    start(road, live);
    ASSERT_TRUE(road.run(60000)) << road.stuckAt().toStdString();

    // Without the device the start says the port cannot be found and stays ready.
    EXPECT_EQ(failed.reached, QStringLiteral("開 始"));
    // An assertion rather than an expectation, because the next check indexes boxes[0].
    ASSERT_EQ(failed.boxes.size(), 1) << failed.boxes.join(u'\n').toStdString();
    EXPECT_TRUE(failed.boxes[0].contains(QStringLiteral("ComPort番号  3 が 認識できません。")))
        << failed.boxes[0].toStdString();
    EXPECT_EQ(live.reached, QStringLiteral("測定開始"));
    // The box from the failed start is not counted here, since start() collects only what appeared
    // after its own press.
    EXPECT_TRUE(live.boxes.isEmpty()) << live.boxes.join(u'\n').toStdString();
}
