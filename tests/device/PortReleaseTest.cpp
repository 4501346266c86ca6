#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "ByHandOximeter.h"
#include "EventWait.h"
#include "Frames.h"
#include "LiveTestSupport.h"
#include "MemoryDevice.h"
#include "NoninDump.h"
#include "Oximeter.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/MainWindowGlobals.h"
#include "common/ProgramFolders.h"
#include "common/TrendGlobals.h"
#include "common/WindowRequests.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "device/RegistryGlobals.h"
#include "live/LivePanel.h"
#include "live/SampleClock.h"
#include "platform/MsgBox.h"
#include "platform/Timer.h"
#include "store/DeviceRecord.h"

using livetest::Dialogs;

namespace {

QList<oxisim::DumpSample> memorySamples() {
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < 200; ++i) {
        samples.append({90 + i % 5, 70 + i % 7});
    }
    return samples;
}

// The oximeter registry's first row: a WristOx 3150 on COM3, chosen by hand.
void registerMemoryOximeter() {
    ASSERT_TRUE(testsupport::writeByHandOximeter(g_Program_Folder, QStringLiteral("Nonin"),
                                                 QStringLiteral("3150")));
}

const QString kListedRow =
    QStringLiteral("   1  2026/04/30  09:00:00 ～ 09:06:38  00:06:38  2 Sec");

// The live test and the memory download of one program on the simulated oximeter's
// pseudo-terminal, mapped as COM3 and chosen by hand, on the virtual clock.
class PortRelease : public testing::Test {
protected:
    void SetUp() override {
        serialtest::mapPorts({{3, link.devicePath()}});
        livetest::writeParams(livetest::liveParams("1", "1", "1"));
        livetest::idleLinkOnCom3();
        g_Dev_Maker = QStringLiteral("Nonin");
        g_Dev_Model = QStringLiteral("3150");
        g_Clock_Adjust_Mode = 0;
        g_Show_Download_Pending = 0;
        g_Dl_List_Quiet = 0;
        g_Data_File_Invalid = 0;
        const int now = platform::clock().secondsOfDay();
        g_Rx_Time = live::stampText(now);
        live::programSampleClock().reset(now);
        g_Data_Folder = testsupport::programFolder() + QStringLiteral("/data/");
        QDir().mkpath(g_Data_Folder);
        livetest::showLiveScreen(main);
    }

    // The start button until the connection check offers the measurement, the oximeter
    // sending; the caption the button then shows.
    QString startLive() {
        oxisim::Oximeter oximeter(link);
        EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
        // A frame each second of the program's clock, readable before the clock moves on.
        for (int i = 0; i < 600 && main.live().SSCommand2->caption() == QStringLiteral("接続中");
             ++i) {
            if (i % 10 == 0 && main.reception().PDQComm2->portOpen()) {
                oximeter.send(oxisim::continuaValue(95, 70));
            }
            clock.advance(100);
            QCoreApplication::processEvents();
        }
        return main.live().SSCommand2->caption();
    }

    // A whole walk test on the oximeter's stream, one frame a second: the start, the
    // measurement, the walk start when it is asked for, until the test ends by itself and the
    // button is idle again.
    void runWalkTest() {
        int handled = 0;
        const QMetaObject::Connection counted = QObject::connect(
            main.reception().PDQComm2, &platform::PDQComm::OnComm, [&] { ++handled; });
        oxisim::Oximeter oximeter(link);
        EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
        for (int tenth = 0; tenth < 6000; ++tenth) {
            const QString caption = main.live().SSCommand2->caption();
            if (caption == QStringLiteral("開 始") && tenth > 0) {
                break;
            }
            if (caption == QStringLiteral("測定開始") && !main.Label50[46].visible()) {
                EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
            } else if (caption == QStringLiteral("歩行開始")) {
                EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
            }
            if (tenth % 10 == 0 && main.reception().PDQComm2->portOpen() &&
                main.reception().PDQComm2->rThreshold() > 0) {
                const int before = handled;
                if (oximeter.send(oxisim::continuaValue(95, 70))) {
                    testsupport::waitUntil([&] { return handled > before; }, 500);
                }
            }
            clock.advance(100);
        }
        QObject::disconnect(counted);
    }

    // The download window's "ダウンロード" on the simulated memory until it lists it; the
    // first row listed.
    QString download(Form12& form) {
        oxisim::MemoryDevice device(
            link,
            oxisim::wristOxDump(
                {{2, QDateTime(QDate(2026, 4, 30), QTime(9, 0, 0)), memorySamples()}}),
            oxisim::MemoryDevice::Trigger::Nonin);
        device.setChunks(2048, 0);
        form.show();
        EXPECT_TRUE(testsupport::click(*form.SSCommand10));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return device.dumpSent() &&
                       form.SSCommand10->caption() == QStringLiteral("ダウンロード");
            },
            20000));
        return form.List1->listCount() > 0 ? form.List1->list(0) : QString();
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair link;
    Form2& main = serialtest::mainWindow();
    Dialogs dialogs;
    platform::MsgBoxResponder boxes{platform::vbOK};
};

}  // namespace

TEST_F(PortRelease, AStartThatFailedLeavesNoPortOpenAndTheNextStartOnTheSimulatorRuns) {
    serialtest::mapPorts({{3, testsupport::pathInProgramFolder("no-such-tty")}});
    EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
    ASSERT_GE(dialogs.shown.size(), 1);
    EXPECT_FALSE(main.reception().PDQComm2->portOpen());
    EXPECT_FALSE(Forms::Form20().PDQComm1->portOpen());

    serialtest::mapPorts({{3, link.devicePath()}});
    dialogs.shown.clear();
    EXPECT_EQ(startLive(), QStringLiteral("測定開始"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown[0].text.toStdString();
}

TEST_F(PortRelease, AStartGivenUpWhileConnectingReleasesThePort) {
    EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
    ASSERT_EQ(main.live().SSCommand2->caption(), QStringLiteral("接続中"));
    g_Connecting = 0;
    EXPECT_TRUE(testsupport::click(*main.live().SSCommand2));
    ASSERT_EQ(main.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(main.reception().PDQComm2->portOpen());
    platform::PDQComm other;
    other.setCommPort(3);
    EXPECT_NO_THROW(other.setPortOpen(true)) << "the port is free for another window";
}

TEST_F(PortRelease, AfterADownloadTheLiveStartOpensThePort) {
    Form12& form = Forms::Form12();
    EXPECT_EQ(download(form), kListedRow);
    EXPECT_TRUE(testsupport::click(form.Command1[1]));
    EXPECT_FALSE(form.PDQComm1->portOpen());

    // The download cleared the patient shown; the launcher's live entry enables the start and
    // the clinician chooses the patient of the test.
    main.Frame27->setEnabled(true);
    main.live().SSCommand2->setEnabled(true);
    livetest::showLiveScreen(main);
    EXPECT_EQ(startLive(), QStringLiteral("測定開始"));
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.requests().empty());
}

TEST_F(PortRelease, AfterAWalkTestTheDownloadWindowOpensAndDownloads) {
    dialogs.endAnswers = {1, 1};
    runWalkTest();
    ASSERT_EQ(main.live().SSCommand2->caption(), QStringLiteral("開 始"));
    ASSERT_EQ(QDir(g_Data_Folder).entryList({QStringLiteral("*.KPF")}).size(), 1) << "saved";
    EXPECT_FALSE(main.reception().PDQComm2->portOpen());

    // The registry holds the memory oximeter, which the menu's download reads again; the main
    // window from the launcher's history entry, its menu's "ダウンロード".
    registerMemoryOximeter();
    bool listedInWindow = false;
    QString listed;
    QTimer inWindow;
    QObject::connect(&inWindow, &QTimer::timeout, [&] {
        if (Forms::Form12_Loaded() && Forms::Form12().isModalShown() && !listedInWindow) {
            listedInWindow = true;
            listed = download(Forms::Form12());
            EXPECT_TRUE(testsupport::click(Forms::Form12().Command1[1]));
        }
    });
    inWindow.start(5);
    main.show();
    main.Frame4->setVisible(false);
    ASSERT_TRUE(testsupport::click(main.SSPanel2[2]));
    ASSERT_TRUE(main.Frame9[main.SSTab1->tab() + 4].visible());
    ASSERT_TRUE(testsupport::click(main.SSPanel2[3 + 5 * main.SSTab1->tab()]));
    EXPECT_TRUE(listedInWindow);
    EXPECT_EQ(listed, kListedRow);
}
