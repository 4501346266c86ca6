#include <gtest/gtest.h>

#include <algorithm>

#include "LinkRead.h"
#include "LiveTestSupport.h"
#include "PtyPair.h"
#include "ScreenPress.h"
#include "SerialTestSupport.h"
#include "common/LiveGlobals.h"
#include "common/SettingsGlobals.h"
#include "device/LinkGlobals.h"
#include "device/LiveReception.h"
#include "graphs/GraphPanel.h"
#include "live/LivePanel.h"
#include "platform/Beep.h"
#include "platform/MsgBox.h"
#include "store/ShownSeries.h"

namespace {

using serialtest::mainWindow;
using serialtest::mapPorts;

// The adapter's reset: escape, hang up, escape, reset.
const QByteArray kResetSequence("+++\r\nATH\r\n+++\r\nATZ\r\n");

// The live port open on a pseudo-terminal, on a virtual clock whose waits run on by themselves.
class LinkReset : public testing::Test {
protected:
    void SetUp() override {
        mapPorts({{3, device.devicePath()}});
        g_Com_Port = 3;
        g_Dev_Slot = 0;
        form.reception().PDQComm2->setCommPort(3);
        form.reception().PDQComm2->setPortOpen(true);
        ASSERT_TRUE(form.reception().PDQComm2->portOpen());
        livetest::showLiveScreen(form);
        // The link labels and the reconnect label as a running live test shows them.
        form.Frame15->setVisible(true);
        form.graph().Label19[12].setVisible(true);
        form.graph().Label19[15].setVisible(true);
        form.Label50[1].setVisible(true);
    }

    // What the program sent: `expected` bytes, then whatever else follows within a short time.
    QByteArray sent(qsizetype expected = 0) {
        return testsupport::sentThenQuiet(device, expected, 200);
    }

    oxisim::PtyPair device;
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2024, 5, 1), QTime(10, 0, 0)));
    Form2& form = mainWindow();
    platform::BeepRecorder beeps;
};

TEST_F(LinkReset, ResetSendsTheAdapterSequenceWithItsWaits) {
    form.graph().Label19[12].setCaption(QStringLiteral("歩行開始まで 2分00秒"));
    g_Live_Sample_No = 30;
    const QDateTime before = clock.now();
    ASSERT_TRUE(testsupport::click(form.graph().Label19[12]));
    EXPECT_EQ(sent(kResetSequence.size()), kResetSequence);
    EXPECT_EQ(before.msecsTo(clock.now()), 4500);
    EXPECT_EQ(form.graph().Label19[12].caption(), QStringLiteral("Bluetooth_データをリセット中"));
    EXPECT_EQ(form.graph().Label19[12].backColor(), 0xFFFFFFu);
    EXPECT_EQ(g_Live_Sample_No, 30);
    EXPECT_EQ(form.mousePointer(), platform::Form::DefaultPointer);
}

TEST_F(LinkReset, ResetDuringTheFirstDataCheckRestartsIt) {
    form.graph().Label19[12].setCaption(QStringLiteral(" Bluetooth_データを確認中"));
    g_Live_Sample_No = 30;
    g_Window_Samples = 25;
    form.live().Check_Good_Count = 7;
    form.graph().VSDraw1->drawLine(0, 0, 10, 10);
    ASSERT_TRUE(testsupport::click(form.graph().Label19[12]));
    EXPECT_EQ(g_Live_Sample_No, 20);
    EXPECT_EQ(g_Window_Samples, 0);
    EXPECT_EQ(form.live().Check_Good_Count, 0);
    EXPECT_EQ(form.graph().VSDraw1->backColor(), 0xC0C0FFu);
    EXPECT_EQ(form.graph().VSDraw2->backColor(), 0xC0C0FFu);
    EXPECT_EQ(sent(kResetSequence.size()), kResetSequence);
}

TEST_F(LinkReset, ResetRefusedWhileWaitingOrTooEarly) {
    struct Case {
        const char* caption;
        int samples;
    } cases[] = {{"測定待機中", 30}, {"歩行開始まで 2分00秒", 11}};
    for (const Case& c : cases) {
        form.graph().Label19[12].setCaption(QString::fromUtf8(c.caption));
        g_Live_Sample_No = c.samples;
        ASSERT_TRUE(testsupport::click(form.graph().Label19[12]));
        EXPECT_EQ(form.graph().Label19[12].caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(g_Live_Sample_No, c.samples);
        EXPECT_TRUE(sent().isEmpty()) << c.caption;
    }
}

TEST_F(LinkReset, LinkCheckSendsItsTextAndTurnsTheLabelRed) {
    ASSERT_TRUE(testsupport::click(form.graph().Label19[15]));
    const QByteArray check("TushinChek\r\n");
    EXPECT_EQ(sent(check.size()), check);
    EXPECT_EQ(form.reception().PDQComm2->settings(), QStringLiteral("9600,N, 8, 1"));
    EXPECT_EQ(form.reception().PDQComm2->rThreshold(), 4);
    EXPECT_EQ(form.graph().Label19[15].backColor(), 0x8080FFu);
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(LinkReset, ReconnectReopensThePort) {
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
    form.Frame1[9].setVisible(true);
    form.live().Label34[0].setCaption("97");
    g_Rx_Watchdog = 30;
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    const QByteArray reconnect("ATZ\r\n");
    EXPECT_EQ(sent(reconnect.size()), reconnect);
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(form.Label50[1].caption(), QStringLiteral("<<<   接続中  >>>"));
    EXPECT_FALSE(form.Frame1[9].visible());
    EXPECT_TRUE(form.live().Label34[0].caption().isEmpty());
    EXPECT_EQ(g_Rx_Watchdog, -2);

    // Offered no longer: a further click does nothing.
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(form.Label50[1].caption(), QStringLiteral("<<<   接続中  >>>"));
}

TEST_F(LinkReset, ReconnectReopensAPortAFailureClosedAndNamesAMissingDevice) {
    platform::MsgBoxResponder boxes(platform::vbOK);
    form.reception().PDQComm2->setPortOpen(false);
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));

    // The oximeter is there: the closed port is opened again, with nothing sent to it first.
    // Called as the watchdog calls it: the label is on screen only inside a live test, which this
    // fixture does not run; the re-plug road reaches the same reopen through the live screen.
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(form.Label50[1].caption(), QStringLiteral("<<<   接続中  >>>"));
    EXPECT_TRUE(sent().isEmpty());

    // The oximeter's path is gone: the box names the port, and the reconnect stays offered.
    form.reception().PDQComm2->setPortOpen(false);
    mapPorts({{3, testsupport::pathInProgramFolder(QStringLiteral("unplugged"))}});
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral("Com Port番号"));
    EXPECT_TRUE(boxes.requests()[0].prompt.startsWith(
        QStringLiteral("No_ 1 Com Port番号  3　は 既に使用済み、又は存在しない番号です。\r\r")));
    EXPECT_EQ(form.Label50[1].caption(), QStringLiteral("<<<　 再接続  >>>"));

    // Without a port number nothing is touched: the missing-port text.
    g_Com_Port = 0;
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_TRUE(boxes.requests()[1].prompt.startsWith(
        QStringLiteral("No_ 1 Com Port番号  0　は 既に使用済み、又は存在しない番号です。\r\r")));
    EXPECT_FALSE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(beeps.count(), 2);
}

// The operator reads the failure box for a minute while the watchdog goes on: its reconnects
// meanwhile show no second box over the first.
TEST_F(LinkReset, AReconnectFailureBoxIsNeverStackedOnItself) {
    form.reception().PDQComm2->setPortOpen(false);
    mapPorts({{3, testsupport::pathInProgramFolder(QStringLiteral("unplugged"))}});
    form.live().SSCommand2->setCaption(QStringLiteral("測定中"));
    form.live().Label34[0].setCaption(QStringLiteral("97"));
    g_Rx_Error_Wait_Sec = 10;
    g_Rx_Watchdog = 30;
    form.live().Timer9->setEnabled(true);
    int open = 0;
    int deepest = 0;
    platform::MsgBoxResponder boxes([&](const platform::MsgBoxRequest&) {
        deepest = std::max(deepest, ++open);
        if (open == 1) {
            clock.advance(60000);
        }
        --open;
        return platform::vbOK;
    });
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
    // The watchdog's own reconnect calls the label's handler itself; no press is involved.
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(boxes.requests().size(), 1u);

    // While the end of the test asks its questions, the watchdog's reconnect shows nothing
    // over them.
    form.live().Live_End_Running = 1;
    form.Label50[1].setCaption(QStringLiteral("<<<　 再接続  >>>"));
    // Again the watchdog's own call.
    ASSERT_TRUE(testsupport::click(form.Label50[1]));
    EXPECT_EQ(boxes.requests().size(), 1u);
    form.live().Live_End_Running = 0;

    // Plugged in again on the same path, the next reconnect of the watchdog opens it.
    mapPorts({{3, device.devicePath()}});
    clock.advance(30000);
    EXPECT_TRUE(form.reception().PDQComm2->portOpen());
    EXPECT_EQ(boxes.requests().size(), 1u);
    form.live().Timer9->setEnabled(false);
}

}  // namespace
