/*
 * Com port opening is exercised here against pseudo-terminals that take the place of devices. Each
 * test maps port numbers to device paths, sets the slot and interval globals, calls a Module1
 * function and then reads the outcome from g_Port_Error, the port controls of the windows and any
 * boxes or beeps recorded. The map has to be in place before a port is opened, and a recorder has
 * to exist before the call it watches. The globals outlive a test, so the fixture resets them
 * first.
 */
#include "device/LiveReception.h"
#include "device/Module1_ComPort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <functional>

#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "common/SettingsGlobals.h"
#include "device/Form12.h"
#include "device/Form20.h"
#include "device/LinkGlobals.h"
#include "platform/Beep.h"

using serialtest::BoxAnswerer;
using serialtest::mainWindow;
using serialtest::mapPorts;

namespace {

// The number is set first, since opening uses it to find the device; mapPorts must have run by
// then.
void openOn(platform::PDQComm& port, int number) {
    port.setCommPort(number);
    port.setPortOpen(true);
}

class PortOpening : public testing::Test {
protected:
    // Every test starts from slot 0, COM3 registered and no interval. Slots count from 0 while the
    // boxes count from 1, so slot 0 is told as "No_ 1" and slot 4 as "No_ 5".
    void SetUp() override {
        g_Port_Error = 0;
        g_Com_Port = 3;
        g_Dev_Slot = 0;
        g_Dev_Slot_Auto = 0;
        g_Dev_Interval = {};
        g_Dev_Interval_Auto = {};
        g_Device_Interval_Sec = 0;
    }

    // Three separate lines, so that a test can tell which port was opened. The names do not bind
    // them to a use: the converter test puts live behind COM6 and download behind the registered
    // COM2.
    oxisim::PtyPair live;
    oxisim::PtyPair download;
    oxisim::PtyPair adapter;
};

}  // namespace

TEST_F(PortOpening, ByHandOpensTheNumberedPortAloneWithoutReceiveEvents) {
    mapPorts({{3, live.devicePath()}, {4, download.devicePath()}, {5, adapter.devicePath()}});
    Form2& f = mainWindow();
    openOn(*f.reception().PDQComm2, 3);
    // A threshold other than 0 beforehand, so that the 0 expected after the call can only come
    // from the opening itself.
    f.reception().PDQComm2->setRThreshold(4);
    openOn(*Forms::Form12().PDQComm1, 4);
    openOn(*Forms::Form20().PDQComm1, 5);
    // The pairing window's loading loads the registry, which takes the registered port number.
    g_Com_Port = 3;
    // Only entry 2 of the table is filled, so a g_Device_Interval_Sec of 4 shows that the chosen
    // slot's own interval was taken.
    g_Dev_Slot = 2;
    g_Dev_Interval[2] = 4;
    platform::BeepRecorder beeps;

    Module1::Com_Port_Open();

    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_TRUE(f.reception().PDQComm2->portOpen());
    EXPECT_EQ(f.reception().PDQComm2->commPort(), 3);
    EXPECT_EQ(f.reception().PDQComm2->rThreshold(), 0);
    EXPECT_FALSE(Forms::Form12().PDQComm1->portOpen());
    EXPECT_FALSE(Forms::Form20().PDQComm1->portOpen());
    EXPECT_EQ(g_Device_Interval_Sec, 4);
    EXPECT_EQ(beeps.count(), 0);
    // With the threshold at 0 no receive event fires, so the four bytes stay in the input buffer,
    // where the wait counts them.
    ASSERT_TRUE(live.write("SpO2"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return f.reception().PDQComm2->inBufferCount() == 4; }, 3000));
}

TEST_F(PortOpening, AutomaticChoiceTakesTheUsbSerialConverterAndKeepsTheRegisteredNumber) {
    const QString converter = testsupport::pathInProgramFolder("ttyUSB0");
    // The link's name marks the port as a USB serial converter. COM2 and COM5 lead to bare
    // pseudo-terminals, so ending on 6 is a real choice among three mapped ports.
    ASSERT_TRUE(QFile::link(live.devicePath(), converter));
    mapPorts({{2, download.devicePath()}, {5, adapter.devicePath()}, {6, converter}});
    Form2& f = mainWindow();
    openOn(*Forms::Form20().PDQComm1, 5);
    g_Com_Port = 2;
    g_Dev_Slot_Auto = 1;
    // The automatic slot has its own interval table. The by-hand table is all 0 here, so a result
    // of 2 must come from this one.
    g_Dev_Interval_Auto[1] = 2;

    Module1::Com_Port_Auto_Get();

    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_TRUE(f.reception().PDQComm2->portOpen());
    EXPECT_EQ(f.reception().PDQComm2->commPort(), 6);
    EXPECT_EQ(g_Com_Port, 2);
    EXPECT_EQ(g_Device_Interval_Sec, 2);
    // Unlike the by-hand opening, the automatic one leaves the port of Form20 open.
    EXPECT_TRUE(Forms::Form20().PDQComm1->portOpen());

    // Live reception still holds COM6 from the call above, so it has to let go before the download
    // window can open the same port.
    Module1::Com_Port_Auto_Get12();

    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_FALSE(f.reception().PDQComm2->portOpen());
    EXPECT_TRUE(Forms::Form12().PDQComm1->portOpen());
    EXPECT_EQ(Forms::Form12().PDQComm1->commPort(), 6);
    EXPECT_EQ(Forms::Form12().Label5[7].caption(), "Com No　   ： 6");
}

// No converter and no port the map file names with its device there: a real failure, told.
TEST_F(PortOpening, AutomaticChoiceWithoutAnOximeterPortTellsTheRow) {
    mapPorts({{3, testsupport::pathInProgramFolder("no-such-tty")}});
    Form2& f = mainWindow();
    g_Dev_Slot_Auto = 4;
    BoxAnswerer boxes;
    platform::BeepRecorder beeps;

    Module1::Com_Port_Auto_Get();

    EXPECT_EQ(g_Port_Error, platform::PDQComm::errInvalidPort);
    EXPECT_FALSE(f.reception().PDQComm2->portOpen());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, " Com Port番号の自動取得");
    EXPECT_EQ(boxes.shown[0].line0, "No_ 5 Com_Port番号 が取得できません。");
    EXPECT_EQ(boxes.shown[0].okCaption, "OK");
    EXPECT_EQ(beeps.count(), 2);

    Module1::Com_Port_Auto_Get12();

    EXPECT_EQ(g_Port_Error, platform::PDQComm::errInvalidPort);
    EXPECT_FALSE(Forms::Form12().PDQComm1->portOpen());
    EXPECT_EQ(Forms::Form12().Label5[7].caption(), "Com No　   ： 0");
    // The recorder spans both calls, so the second failure is the entry at index 1.
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].line0, "No_ 5 の Com_Port番号 が取得できません。");
    EXPECT_EQ(boxes.shown[1].line1, "USBﾄﾞﾝｸﾞﾙ 、接続ケーブル 及び 通信設定を確認して下さい。");
    EXPECT_FALSE(boxes.shown[1].noVisible);
}

// A port set by hand in the map file (the simulated oximeter's pseudo-terminal) is the automatic
// choice when no converter is there: it opens without a failure box.
TEST_F(PortOpening, AutomaticChoiceTakesAPortTheMapFileNames) {
    mapPorts({{3, live.devicePath()}});
    Form2& f = mainWindow();
    BoxAnswerer boxes;

    Module1::Com_Port_Auto_Get();

    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_TRUE(f.reception().PDQComm2->portOpen());
    EXPECT_EQ(f.reception().PDQComm2->commPort(), 3);

    Module1::Com_Port_Auto_Get12();

    EXPECT_EQ(g_Port_Error, 0);
    EXPECT_TRUE(Forms::Form12().PDQComm1->portOpen());
    EXPECT_EQ(Forms::Form12().Label5[7].caption(), "Com No　   ： 3");
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Closed while the pseudo-terminal still exists: live is destroyed with the fixture, after the
    // test body.
    Forms::Form12().PDQComm1->setPortOpen(false);
}

TEST_F(PortOpening, ABusyOrMissingPortIsNamedInTheFailureBox) {
    mapPorts({{3, live.devicePath()}, {4, download.devicePath()}});
    const QString busyOrMissing = "は既に使用済み、又は存在しない番号です。";
    const struct {
        const char* name;
        int comPort;
        bool holdElsewhere;
        std::function<void()> open;
        int failure;
        QString line0;
    } cases[] = {
        {"busy", 3, true, Module1::Com_Port_Open, platform::PDQComm::errPortBusy,
         "No_ 1 Com Port番号  3 " + busyOrMissing},
        {"missing", 9, false, Module1::Com_Port_Open, platform::PDQComm::errInvalidPort,
         "No_ 1 Com Port番号  9 " + busyOrMissing},
        {"download port busy", 3, true, Module1::Com_Port_Open12, platform::PDQComm::errPortBusy,
         "機器 No_1 ComPort番号 3 は使用済み、または存在しない番号です。"},
    };
    Form2& f = mainWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that the hold on a port belongs to one case: COM3 is taken
        // in the first case and again in the third.
        platform::PDQComm elsewhere;
        if (c.holdElsewhere) {
            openOn(elsewhere, c.comPort);
        }
        g_Com_Port = c.comPort;
        // New recorders for each case keep the expected counts at one box and two beeps; shared
        // ones would add up over the cases.
        BoxAnswerer boxes;
        platform::BeepRecorder beeps;

        c.open();

        EXPECT_EQ(g_Port_Error, c.failure);
        EXPECT_FALSE(f.reception().PDQComm2->portOpen());
        EXPECT_FALSE(Forms::Form12().PDQComm1->portOpen());
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].line0, c.line0);
        EXPECT_TRUE(boxes.shown[0].okVisible);
        EXPECT_EQ(boxes.shown[0].okCaption, "OK");
        EXPECT_FALSE(boxes.shown[0].noVisible);
        EXPECT_EQ(beeps.count(), 2);
    }
}

// A port number of 0 is refused before anything else changes: the download port, which a
// successful by-hand opening closes, stays open.
TEST_F(PortOpening, NoRegisteredPortFailsWithoutTouchingAnyPort) {
    mapPorts({{4, download.devicePath()}});
    mainWindow();
    openOn(*Forms::Form12().PDQComm1, 4);
    g_Com_Port = 0;
    // SetUp leaves the interval table at 0, so taking over the slot's interval would turn this 7
    // into 0.
    g_Device_Interval_Sec = 7;
    BoxAnswerer boxes;

    Module1::Com_Port_Open();

    EXPECT_EQ(g_Port_Error, platform::PDQComm::errInvalidPort);
    EXPECT_TRUE(Forms::Form12().PDQComm1->portOpen());
    EXPECT_EQ(g_Device_Interval_Sec, 7);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].caption, " Com Port番号");
    EXPECT_EQ(boxes.shown[0].line0,
              "No_ 1 Com Port番号  0 は既に使用済み、又は存在しない番号です。");
}
