#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "MemoryDevice.h"
#include "PtyPair.h"
#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "UbixDump.h"
#include "common/ProgramFolders.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/MsgBox.h"
#include "platform/Sound.h"
#include "store/DeviceRecord.h"

// The whole guided measurement against a simulated Ubix oximeter on COM3: the reference is taken
// at 10:00:00, the device's clock starts its recording at 10:00:45, and the registry file ends up
// with 45 s ahead.
TEST(ClockCorrectionEndToEnd, TheDeviceAheadByFortyFiveSecondsIsStoredAsSuch) {
    platform::VirtualClock& clock =
        testsupport::useVirtualClock(QDateTime(QDate(2024, 1, 10), QTime(9, 59, 56, 500)));
    clock.setAdvanceOnDoEvents(false);
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    oxisim::PtyPair link;
    const QString converter = testsupport::pathInProgramFolder("ttyUSB0");
    ASSERT_TRUE(QFile::link(link.devicePath(), converter));
    serialtest::mapPorts({{3, converter}});
    serialtest::mainWindow();
    // A registry whose selected by-hand device has its communication settings, so that the
    // window's save of the new correction is not refused.
    Device_Record = DeviceRegistryRecord{};
    Device_Record.Data_Bits[0] = 8;
    Device_Record.Stop_Bits[0] = 1;
    Device_Record.Parity[0] = store::deviceVariable(QStringLiteral("N"));
    Device_Record.Baud[0] = 9600;
    Device_Record.Com_Port_By_Hand = 1;
    Device_Record.Com_Port = 3;
    Device_Record.Device_Com_Port[0] = 3;
    Device_Record.Maker[0] = store::deviceFixed(QStringLiteral("Ubix"), store::kDeviceNameBytes);
    Device_Record.Model[0] = store::deviceFixed(QStringLiteral("UB-1"), store::kDeviceNameBytes);
    Device_Record.Slot_Auto = 1;
    Device_Record.Maker_Auto[1] =
        store::deviceFixed(QStringLiteral("Ubix"), store::kDeviceNameBytes);
    Device_Record.Model_Auto[1] =
        store::deviceFixed(QStringLiteral("UB-1"), store::kDeviceNameBytes);
    ASSERT_TRUE(store::writeDeviceRecord(testsupport::pathInProgramFolder("Pulse_Model.FIL")));
    g_Clock_Adjust_Mode = 0;
    g_Clock_Offset_Changed = 0;
    Form1& f = Forms::Form1();
    f.showForm(false);
    // The window becomes active, and reads the registry, as soon as it shows.
    QCoreApplication::processEvents();
    // The window read the registry as it became active; the device and its port as the
    // download needs them.
    g_Dev_Maker = QStringLiteral("Ubix");
    g_Dev_Model = QStringLiteral("UB-1");
    g_Dev_Slot_Auto = 1;
    g_Com_Port = 3;
    g_Com_Port_By_Hand = 1;
    if (f.SSPanel1->parentWidget() != f.SSTab2->page(0)) {
        f.clockPanelSetUp();
    }
    platform::SoundRecorder sounds;
    platform::MsgBoxResponder boxes(platform::vbYes);

    f.Command6->click();
    f.Command7[0].click();
    clock.advance(3500 + 10000);
    ASSERT_EQ(g_Clock_Ref_Time[1], QStringLiteral("10:00:00"));
    ASSERT_TRUE(f.Command7[1].isEnabled());

    // Thirty samples at 2 s from 10:00:45 on the device's clock.
    QList<oxisim::DumpSample> samples;
    for (int i = 0; i < 30; ++i) {
        samples.append({95, 70});
    }
    oxisim::MemoryDevice device(
        link, oxisim::ubixImage({{0, QDateTime(QDate(2024, 1, 10), QTime(10, 1, 45)), samples}}),
        oxisim::MemoryDevice::Trigger::Ubix);
    device.setChunks(2048, 0);
    clock.setAdvanceOnDoEvents(true);
    f.Command7[1].click();
    // The download's own waits may already have run the save.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !boxes.requests().empty() && g_Clock_Adjust_Mode == 0; }, 20000));
    EXPECT_EQ(boxes.requests()[0].title, QStringLiteral(" 機器の時計補正"))
        << boxes.requests()[0].prompt.toStdString();
    clock.advance(f.Timer3->interval());

    store::readDeviceRecord(testsupport::pathInProgramFolder("Pulse_Model.FIL"));
    EXPECT_EQ(Device_Record.Clock_Offset_Sec[1], 45);
    EXPECT_EQ(store::deviceRawText(Device_Record.Clock_Offset_Sign[1]), QStringLiteral("＋"));
    EXPECT_EQ(store::deviceRawText(Device_Record.Clock_Ref_Date[1]).trimmed(),
              QStringLiteral("2024/01/10"));
    EXPECT_EQ(g_Clock_Adjust_Mode, 0);
    EXPECT_FALSE(f.SSTab2->visible());
}
