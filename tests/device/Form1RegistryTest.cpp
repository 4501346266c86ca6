/*
 * Checks how the registry window reads, interprets and rewrites its binary device file.
 * registryFixture builds a record, writeRegistry encodes it to disk and registryWindow hands out
 * the window on a clock set to 2016/05/31. Para_get2 then spreads the file over the g_ globals,
 * the labels of this window and those of Form12, and Para_put2 stores the registry again. The file
 * has to be written before the reading; results are checked as globals, captions or exact byte
 * positions.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "SerialTestSupport.h"
#include "TestFolder.h"
#include "common/ProgramFolders.h"
#include "common/SettingsGlobals.h"
#include "device/Form1.h"
#include "device/Form12.h"
#include "device/LinkGlobals.h"
#include "device/RegistryGlobals.h"
#include "platform/Colors.h"
#include "store/DeviceRecord.h"
#include "store/RecordIO.h"

namespace {

constexpr int kRegistrySlot = 3;
constexpr int kRegistryAutoSlot = 2;

// A registry with by-hand row 3 and automatic row 2 selected. Parity letters and signs of one
// fixed length, so offsets are known: E2 = 6421 + 6401, E3 = E2 + 156 + 11 * 4.
DeviceRegistryRecord registryFixture(const char* maker, qint16 rxMode) {
    DeviceRegistryRecord record;
    record.Com_Port_By_Hand = 1;
    record.Slot = kRegistrySlot;
    // Differs from the row's own port 7, so the test can tell which of the two the reading takes
    // for a by-hand row.
    record.Com_Port = 9;
    record.Device_Com_Port[kRegistrySlot] = 7;
    record.Maker[kRegistrySlot] = store::deviceFixed(maker, store::kDeviceNameBytes);
    record.Model[kRegistrySlot] = store::deviceFixed("3150", store::kDeviceNameBytes);
    record.Memo[kRegistrySlot] = store::deviceFixed("病棟用", store::kDeviceMemoBytes);
    record.Rx_Mode[kRegistrySlot] = rxMode;
    record.Baud[kRegistrySlot] = 9600;
    record.Data_Bits[kRegistrySlot] = 8;
    record.Stop_Bits[kRegistrySlot] = 1;
    record.Interval_Sec[kRegistrySlot] = 4;
    record.Parity.fill(store::deviceVariable("N"));
    // E here against N in the by-hand table: the settings text 9600,N,8,1 shows that the by-hand
    // row was used.
    record.Parity_Auto.fill(store::deviceVariable("E"));
    record.Clock_Offset_Sign.fill(store::deviceVariable("±"));
    record.Slot_Auto = kRegistryAutoSlot;
    record.Interval_Sec_Auto[kRegistryAutoSlot] = 2;
    record.Clock_Valid_Days = 30;
    // On 2016/05/31 these dates are exactly 30 days old and still valid; row 0, one day older, is
    // past the limit.
    record.Clock_Ref_Date.fill(store::deviceFixed("2016/05/01", 10));
    record.Clock_Ref_Date[0] = store::deviceFixed("2016/04/30", 10);
    record.Clock_Ref_Date[1] = store::deviceFixed("Reset", 10);
    record.Clock_Offset_Sec[kRegistryAutoSlot] = 65;
    record.Clock_Offset_Sign[kRegistryAutoSlot] = store::deviceVariable("＋");
    // Bytes nobody owns.
    record.Reserved_Words_Auto[4] = 0x5A5A;
    // The length 4 is given because the second byte is zero and would end a plain C string.
    record.Maker_Names_Auto[0] = QByteArray("\xFF\x00zz", 4) + QByteArray(16, ' ');
    return record;
}

void writeRegistry(const DeviceRegistryRecord& record) {
    testsupport::writeProgramFile("Pulse_Model.FIL", store::encodeDeviceRecord(record));
}

Form1& registryWindow() {
    testsupport::useVirtualClock(QDateTime(QDate(2016, 5, 31), QTime(12, 0, 0)));
    g_Program_Folder = testsupport::programFolder() + QStringLiteral("/");
    serialtest::mainWindow();
    return Forms::Form1();
}

}  // namespace

TEST(Form1Registry, ReadingFillsTheSelectedDeviceAndTheDownloadLines) {
    writeRegistry(registryFixture("Nonin", 1));
    Form1& registry = registryWindow();
    registry.Para_get2();
    EXPECT_EQ(g_Com_Port_By_Hand, 1);
    EXPECT_EQ(g_Dev_Slot, kRegistrySlot);
    EXPECT_EQ(g_Com_Port, 7);
    EXPECT_EQ(g_Row_Com_Port[kRegistrySlot], 7);
    EXPECT_EQ(g_Dev_Maker, "Nonin");
    EXPECT_EQ(g_Dev_Model, "3150");
    EXPECT_EQ(g_Dev_Rx_Mode[kRegistrySlot], 1);
    EXPECT_EQ(g_Device_Interval_Sec, 4);
    EXPECT_EQ(g_Dev_Slot_Auto, kRegistryAutoSlot);
    EXPECT_EQ(g_Dev_Interval_Auto[kRegistryAutoSlot], 2);
    EXPECT_EQ(g_Clock_Valid_Days, 30);
    EXPECT_EQ(g_Clock_Offset_Sec[kRegistryAutoSlot], 65);
    EXPECT_EQ(g_Clock_Offset_Sign[kRegistryAutoSlot], "＋");
    Form12& download = Forms::Form12();
    EXPECT_EQ(download.PDQComm1->settings(), "9600,N,8,1");
    EXPECT_EQ(download.Label5[1].caption(), "ComPort番号： 7  (任意選択)");
    EXPECT_EQ(download.Label5[6].caption(), "機器 No    ： 4");
    EXPECT_EQ(download.Label5[8].caption(), "Maker名    ： Nonin");
    EXPECT_EQ(download.Label5[9].caption(), "機種名　   ： 3150");
    EXPECT_EQ(download.Label5[10].caption(), "メモ　　   ： 病棟用");
    EXPECT_EQ(download.Label5[11].caption(), "受信形態   ： 機種別対応");
    // 31 days old with 30 valid days is red; a reset row shows its text.
    EXPECT_EQ(registry.Label6[0].caption(), "2016/04/30  ±00:00:00");
    EXPECT_EQ(registry.Label6[0].foreColor(), platform::colour::kRed);
    EXPECT_EQ(registry.Label6[1].caption(), "Reset");
    EXPECT_EQ(registry.Label6[1].foreColor(), platform::colour::kBlack);
    EXPECT_EQ(registry.Label6[kRegistryAutoSlot].caption(), "2016/05/01  ＋00:01:05");
    EXPECT_EQ(registry.Label6[kRegistryAutoSlot].foreColor(), platform::colour::kBlack);
}

// The maker is matched as NONIN or Nonin alike. Reception form 0 gives 3 for Nonin and Ubix, form
// 1 gives 18 and 10. Masimo, or Nonin with form 2, leaves both globals as they were.
TEST(Form1Registry, TheReceiveThresholdFollowsMakerAndReceptionForm) {
    struct Case {
        const char* maker;
        qint16 rxMode;
        int threshold;
        int makerKind;
    };
    const Case cases[] = {
        {"NONIN", 1, 18, 1}, {"Nonin", 1, 18, 1}, {"Nonin", 0, 3, 1},  {"Masimo", 1, 99, 7},
        {"Ubix", 1, 10, 0},  {"Ubix", 0, 3, 0},   {"Nonin", 2, 99, 7},
    };
    for (const Case& c : cases) {
        writeRegistry(registryFixture(c.maker, c.rxMode));
        // Values that none of the matching cases produce, so 99 and 7 afterwards mean that nothing
        // was assigned.
        g_Rx_Threshold = 99;
        g_Rx_Maker_Kind = 7;
        registryWindow().Para_get2();
        EXPECT_EQ(g_Rx_Threshold, c.threshold) << c.maker << " " << c.rxMode;
        EXPECT_EQ(g_Rx_Maker_Kind, c.makerKind) << c.maker << " " << c.rxMode;
    }
}

// No registry is written here. The maker is set beforehand so that the empty text is seen to come
// from the reading, and the handler is called directly instead of waiting for the clock.
TEST(Form1Registry, AMissingRegistryStopsTheReadingWithoutEndingTheTimer) {
    Form1& registry = registryWindow();
    g_Dev_Maker = QStringLiteral("Ubix");
    registry.Timer9->setEnabled(true);
    registry.Timer9_Timer();
    // No settings text can be made of an empty row; the reading ends there.
    EXPECT_FALSE(registry.Timer9->enabled());
    EXPECT_EQ(g_Dev_Maker, "");
}

// A tick of Timer3 writes the file only when g_Clock_Offset_Changed is set; it then clears the
// flag, stops the timer and hides the panel.
TEST(Form1Registry, ANewCorrectionIsSavedOverTheFileAndReadBack) {
    const DeviceRegistryRecord stored = registryFixture("Ubix", 1);
    writeRegistry(stored);
    Form1& registry = registryWindow();
    registry.Para_get2();
    // The registry as the window stores it: the correction is the only change after this.
    registry.Para_put2();
    const QByteArray before = testsupport::readProgramFile("Pulse_Model.FIL");
    registry.SSTab2->setVisible(true);
    g_Clock_Ref_Date[5] = "2016/05/30";
    g_Clock_Offset_Sec[5] = 3600;
    g_Clock_Offset_Sign[5] = "－";
    g_Clock_Offset_Changed = 1;
    registry.Timer3->setEnabled(true);

    registry.Timer3_Timer();

    const QByteArray after = testsupport::readProgramFile("Pulse_Model.FIL");
    // The correction replaces fields of fixed size in place, so the file length must not change.
    ASSERT_EQ(after.size(), before.size());
    // This makes 12822. Row 5 has its date at 12822 + 50 = 12872, its seconds at 12822 + 110 + 20
    // = 12952, behind eleven 10-byte dates, and its sign text at 13000, two bytes into a 4-byte
    // entry.
    const int e2 = 6421 + 6401;
    const int sign5 = e2 + 156 + 5 * 4 + 2;
    QByteArray expected = before;
    expected.replace(e2 + 5 * 10, 10, "2016/05/30");
    // 3600 is 0x0E10, stored in four bytes with the low byte first.
    expected.replace(e2 + 110 + 5 * 4, 4, QByteArray("\x10\x0E\x00\x00", 4));
    expected.replace(sign5, 2, store::deviceVariable("－"));
    EXPECT_EQ(after, expected);
    EXPECT_EQ(g_Clock_Offset_Changed, 0);
    EXPECT_FALSE(registry.Timer3->enabled());
    EXPECT_FALSE(registry.SSTab2->visible());
    EXPECT_EQ(registry.Label6[5].caption(), "2016/05/30  －01:00:00");

    // Nothing new: nothing written.
    testsupport::writeProgramFile("Pulse_Model.FIL", before);
    registry.Timer3->setEnabled(true);
    registry.Timer3_Timer();
    EXPECT_EQ(testsupport::readProgramFile("Pulse_Model.FIL"), before);
    EXPECT_FALSE(registry.Timer3->enabled());
}
