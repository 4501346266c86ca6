#include <gtest/gtest.h>

#include "LiveTestSupport.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "common/WindowRequests.h"
#include "device/ComPortSearch.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "device/LiveControl.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "mainwindow/TestDataPage.h"
#include "platform/Beep.h"
#include "platform/Colors.h"
#include "platform/MsgBox.h"
#include "platform/Timer.h"
#include "store/ParamGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"

using livetest::Dialogs;
using livetest::liveParams;
using livetest::writeParams;

namespace {

const QString kDataSeen = QStringLiteral("Bluetooth_データを確認中 ");

// The live start button on a pseudo-terminal mapped as COM3, with a patient chosen and the
// pre-test panel shown, on the virtual clock.
class LiveStart : public testing::Test {
protected:
    void SetUp() override {
        serialtest::mapPorts({{3, device.devicePath()}});
        writeParams(liveParams("3", "6", "3"));
        livetest::idleLinkOnCom3();
        g_Live_Walk_Start_Time.clear();
        form.Frame4->setVisible(true);
        form.testData().Text2[1].setText(QStringLiteral("山田"));
        form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        form.show();
    }

    // As the live graph does with the first sample of a new link: it shows the check of the
    // first data and clears the connecting mark, once the start waits for the data.
    void confirmDataAfter(int ms) {
        confirm.setInterval(ms);
        QObject::connect(&confirm, &platform::Timer::Tick, [this] {
            if (form.live().SSCommand2->caption() != QStringLiteral("接続中") ||
                !form.Frame15->visible()) {
                return;
            }
            confirm.setEnabled(false);
            form.graph().Label19[12].setVisible(true);
            form.graph().Label19[12].setCaption(kDataSeen);
            g_Connecting = 0;
        });
        confirm.setEnabled(true);
    }

    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2026, 5, 1), QTime(10, 0, 0)));
    oxisim::PtyPair device;
    Form2& form = serialtest::mainWindow();
    platform::Timer confirm;
    Dialogs dialogs;
};

TEST_F(LiveStart, StartResetsOpensThePortAndOffersTheMeasurementOnTheFirstData) {
    g_Live_Ended = 1;
    confirmDataAfter(500);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));

    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
    EXPECT_EQ(form.live().SSCommand2->foreColor(), platform::colour::kRed);
    EXPECT_EQ(g_Run_Mode, 4);
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(form.reception().PDQComm2->commPort(), 3);
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 3);
    EXPECT_TRUE(form.Frame15->visible());
    EXPECT_EQ(g_Live_Ended, 0);
    EXPECT_EQ(g_Live_Start_Flag, 1);
    EXPECT_EQ(g_Walk_Stop_Disabled, 1);
    EXPECT_EQ(g_Live_Sample_No, 0);
    // A continuous measurement of 3 hours at 1 s until the measurement start sizes the test.
    EXPECT_EQ(g_Test_Samples, 10800);
    EXPECT_EQ(g_Continuous_Samples, 10800);
    EXPECT_EQ(int(g_Sample_Spo2.size()), 10800 + 181);
    EXPECT_EQ(int(g_Sample_Time.size()), 10800 + 181);
    EXPECT_EQ(form.Label23[5].caption(), QStringLiteral("〔 Blu_ File 〕"));
    EXPECT_EQ(form.Label15[1].caption(), QStringLiteral("〔  6 分  〕"));
    EXPECT_EQ(form.Label17[24].caption(), QStringLiteral(" 1秒"));
    EXPECT_EQ(form.live().Label31->caption(), QStringLiteral("0"));
    EXPECT_TRUE(form.live().Timer8->enabled());
    EXPECT_TRUE(form.live().Timer9->enabled());
    EXPECT_TRUE(form.VSDraw7[3].visible());
    EXPECT_EQ(form.mousePointer(), platform::Form::DefaultPointer);
    // The adapter was told to drop its old link and restart on the same port before the opening.
    EXPECT_EQ(device.read(15, 10000), QByteArray("+++\r\nATH\r\nATZ\r\n"));
}

// With the automatic port choice, a port that ComPorts.ini maps is found: no failure box, and
// the test starts on it. A map to a device that is not there is a real failure: it is told and
// nothing starts.
TEST_F(LiveStart, TheAutomaticChoiceTakesTheMappedPortAndWarnsOnlyWhenItIsGone) {
    const QString notFound = QStringLiteral("No_ 1 Com_Port番号 が取得できません。");
    g_Com_Port_By_Hand = 0;
    g_Dev_Slot_Auto = 0;
    confirmDataAfter(500);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    for (const livetest::Shown& s : dialogs.shown) {
        EXPECT_NE(s.text, notFound);
    }
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
    EXPECT_EQ(form.reception().PDQComm2->commPort(), 3);

    form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
    form.reception().PDQComm2->setPortOpen(false);
    g_Connecting = 0;
    serialtest::mapPorts({{3, testsupport::pathInProgramFolder("no-such-tty")}});
    dialogs.shown.clear();
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_GE(dialogs.shown.size(), 1) << "the operator is told";
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
}

TEST_F(LiveStart, WithoutDataTheButtonStaysConnectingAndTheWatchdogRuns) {
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("接続中"));
    EXPECT_EQ(g_Connecting, 1);
    EXPECT_TRUE(form.live().Timer8->enabled());
    EXPECT_TRUE(form.live().Timer9->enabled());
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());

    // Nothing marks the attempt as running any more: a click drops it and lets the port go.
    g_Connecting = 0;
    form.live().Timer11->setEnabled(true);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form.live().SSCommand2->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(form.live().Timer6->enabled());
    EXPECT_FALSE(form.live().Timer8->enabled());
    EXPECT_FALSE(form.live().Timer9->enabled());
    EXPECT_FALSE(form.live().Timer11->enabled());
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 0);
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(g_Alarm2_State, 1);
    EXPECT_FALSE(form.Frame15->visible());
}

TEST_F(LiveStart, GuardsOnlyBeep) {
    platform::BeepRecorder beeps;
    form.Frame4->setVisible(false);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(beeps.count(), 1);

    form.Frame4->setVisible(true);
    g_Connecting = 1;
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(beeps.count(), 2);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_FALSE(Forms::Form20_Loaded());
}

TEST_F(LiveStart, ABlankPatientNameIsAskedFor) {
    form.testData().Text2[1].setText(QStringLiteral("  "));
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("患者名 選択"));
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("[　 名前 を 選択して下さい。  ]  "));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(g_Connecting, 0);
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
}

// A missing or busy port is found by the adapter's link reset, which names the port once; the
// start ends there and the button takes the next click.
TEST_F(LiveStart, AMissingOrBusyPortIsNamedAndTheButtonStaysUsable) {
    const QString warning = QStringLiteral(
        "ComPort番号  3 が "
        "認識できません。|Bluetoothデバイスの装着またはCom_Port番号を確認下さい。");

    serialtest::mapPorts({{3, testsupport::pathInProgramFolder("no-such-tty")}});
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral(" 警告"));
    EXPECT_EQ(dialogs.shown[0].text, warning);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form.live().SSCommand2->foreColor(), 0u);
    EXPECT_FALSE(form.live().Timer6->enabled());
    EXPECT_EQ(g_BT_Port_Error, 0);
    EXPECT_EQ(g_Connecting, 0);

    serialtest::mapPorts({{3, device.devicePath()}});
    platform::PDQComm other;
    other.setCommPort(3);
    other.setPortOpen(true);
    dialogs.shown.clear();
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, warning);
    EXPECT_EQ(g_Connecting, 0);

    other.setPortOpen(false);
    confirmDataAfter(500);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
}

// The port is taken by another program after the adapter's reset: the port routine and then
// the start's own opening report it with the slot and port numbers.
TEST_F(LiveStart, APortTakenAfterTheAdapterResetGoesToTheFailurePath) {
    platform::MsgBoxResponder boxes(platform::vbOK);
    platform::PDQComm other;
    bool taken = false;
    QObject::connect(form.live().Timer6, &platform::Timer::Tick, [&] {
        if (!taken) {
            taken = true;
            other.setCommPort(3);
            other.setPortOpen(true);
        }
    });
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));

    ASSERT_TRUE(taken);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("Com Port番号"));
    EXPECT_EQ(boxes.requests()[0].prompt, device::portFailureMessage(8005, 0, 3));
    EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(QStringLiteral("No_ 1 Com Port番号  3")));
    ASSERT_EQ(dialogs.count(QStringLiteral("MS_Form2")), 1) << "the port routine's own box";
    const device::FailureBox routine = device::portOpenFailure(8005, 0, 3);
    EXPECT_EQ(dialogs.shown[0].caption, routine.caption);
    EXPECT_EQ(dialogs.shown[0].text, routine.line0 + u'|' + routine.line1);
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("開 始"));
    EXPECT_EQ(form.live().SSCommand2->foreColor(), platform::syscolor::kButtonText);
    EXPECT_FALSE(form.live().Timer6->enabled());
    EXPECT_FALSE(form.live().Timer8->enabled());
    EXPECT_FALSE(form.live().Timer9->enabled());
    EXPECT_FALSE(form.Frame15->visible());
    EXPECT_EQ(g_Live_Ended, 1);
    EXPECT_EQ(g_Alarm2_State, 1);
    EXPECT_TRUE(form.SSPanel2[1].enabled());
    EXPECT_TRUE(form.SSPanel2[4].enabled());
    // Not left for dead: the next click starts again.
    EXPECT_EQ(g_Connecting, 0);
    other.setPortOpen(false);
    confirmDataAfter(500);
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
}

TEST_F(LiveStart, TheStartFollowsTheBorgAndDeviceSettings) {
    auto p = liveParams("3", "6", "3");
    p.Borg_Chest_Mode = 1;
    p.Borg_Legs_Mode = 0;
    writeParams(p);
    g_Borg_Chest_Mode = 1;
    g_Borg_Legs_Mode = 0;
    g_Borg_Scale_Max = 0;
    g_Dev_Rx_Mode[0] = 1;
    ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
    EXPECT_EQ(form.live().Label70[12].foreColor(), 0xC00000u);
    EXPECT_FALSE(form.live().Label70[0].visible()) << "values 11 to 20 on a scale of 10";
    EXPECT_FALSE(form.Label50[2].visible());
    EXPECT_TRUE(form.testData().Frame49[1].enabled());
}

}  // namespace

// The start leaves no result of the previous test, and the header names this test's patient
// whether or not the patient was registered before it.
TEST_F(LiveStart, TheStartClearsTheResultsAndTheHeaderNamesThisTestsPatient) {
    for (const int pretest : {0, 1}) {
        SCOPED_TRACE(pretest);
        form.live().SSCommand2->setCaption(QStringLiteral("開 始"));
        g_Connecting = 0;
        if (form.reception().PDQComm2->portOpen()) {
            form.reception().PDQComm2->setPortOpen(false);
        }
        g_File_Is_Pretest = pretest;
        form.Label11[1].setCaption(QStringLiteral("名前 ：  前の患者"));
        form.Label11[4].setCaption(QStringLiteral("検査日 ：  2026/04/30"));
        form.Label17[0].setCaption(QStringLiteral("97"));
        form.Label17[49].setVisible(true);
        confirmDataAfter(500);
        ASSERT_TRUE(testsupport::click(*form.live().SSCommand2));
        ASSERT_EQ(form.live().SSCommand2->caption(), QStringLiteral("測定開始"));
        EXPECT_EQ(form.Label17[0].caption(), QStringLiteral("---"));
        EXPECT_FALSE(form.Label17[49].visible());
        EXPECT_EQ(form.Label11[1].caption(),
                  QStringLiteral("名前 ：  ") + form.testData().Text2[1].text().trimmed());
        EXPECT_EQ(form.Label11[4].caption(), QStringLiteral("検査日 ："));
    }
    g_File_Is_Pretest = 0;
}
