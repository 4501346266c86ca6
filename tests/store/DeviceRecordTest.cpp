/*
 * Checks that the device registry record keeps its content when it is encoded, decoded and stored
 * in a file. Its parity and clock sign texts vary in length while the whole record does not, so
 * the fields behind them have no fixed offset, and the tests look at the encoded bytes as well as
 * at the decoded fields. The last two tests work through the global Device_Record, which the file
 * calls fill and store, so each sets the fields it relies on first.
 */
#include <gtest/gtest.h>

#include <QByteArray>

#include "TestFolder.h"
#include "store/DeviceRecord.h"
#include "store/RecordIO.h"

namespace {

// Gives the stored bytes of a variable-length text without padding: "N" takes one byte and "＋"
// two, and the offsets in the first test are built on that.
QByteArray deviceRecordBytes(const char* text) {
    return store::deviceVariable(QString::fromUtf8(text));
}

}  // namespace

// Each of the three arrays holds 11 texts, so one more byte per text moves everything behind that
// array by 11. In the third case "N" moves e1 from 6410 to 6421, "E" puts e2 at 6421 + 6401 =
// 12822, and the two-byte sign puts e3 at 12822 + 200 = 13022.
TEST(DeviceRecord, OffsetsBehindVariableTextsMoveWithTheirLength) {
    struct Case {
        const char* parity;
        const char* parityAuto;
        const char* sign;
        // Where Slot_Auto begins, directly behind the Parity texts.
        int e1;
        // Where Clock_Ref_Date begins; the length of the Parity_Auto texts counts here too.
        int e2;
        // Where Clock_Valid_Days begins, behind all three groups of variable texts.
        int e3;
    };
    // Two-byte sign "＋" in code page 932.
    const Case cases[] = {
        {"", "", "", 6410, 6410 + 6390, 6410 + 6390 + 178},
        {"N", "", "", 6421, 6421 + 6390, 6421 + 6390 + 178},
        {"N", "E", "＋", 6421, 6421 + 6401, 6421 + 6401 + 200},
    };
    for (const Case& c : cases) {
        DeviceRegistryRecord record;
        record.Parity.fill(deviceRecordBytes(c.parity));
        record.Parity_Auto.fill(deviceRecordBytes(c.parityAuto));
        record.Clock_Offset_Sign.fill(deviceRecordBytes(c.sign));
        record.Slot_Auto = 7;
        record.Com_Port_Auto = 3;
        record.Clock_Ref_Date[0] = store::deviceFixed("2016/05/10", store::kDeviceDateBytes);
        record.Com_Port_By_Hand = 1;
        record.Clock_Valid_Days = 30;
        record.Interval_Sec_Auto[10] = 4;
        const QByteArray bytes = store::encodeDeviceRecord(record);
        // Longer texts use up the zero tail instead of lengthening the record, so the size is the
        // same in every case.
        ASSERT_EQ(bytes.size(), store::kDeviceRecordLength);
        const store::RecordReader reader(bytes);
        EXPECT_EQ(reader.i16(c.e1), 7) << c.parity;
        EXPECT_EQ(reader.i16(c.e1 + 2), 3) << c.parity;
        EXPECT_EQ(reader.bytes(c.e2, 10), "2016/05/10") << c.parity;
        EXPECT_EQ(reader.i16(c.e2 + 154), 1) << c.parity;
        EXPECT_EQ(reader.i16(c.e3), 30) << c.parity;
        // Interval_Sec_Auto has two-byte elements from e3 + 24 on, so element 10 lies 20 bytes
        // further and ends at e3 + 46, where the zero tail begins.
        EXPECT_EQ(reader.i16(c.e3 + 24 + 20), 4) << c.parity;
        EXPECT_EQ(bytes.mid(c.e3 + 46), QByteArray(store::kDeviceRecordLength - c.e3 - 46, '\0'));
    }
}

TEST(DeviceRecord, EveryByteSurvivesAReadAndAWrite) {
    DeviceRegistryRecord record;
    record.Parity.fill(deviceRecordBytes("N"));
    record.Parity_Auto.fill(deviceRecordBytes("O"));
    record.Clock_Offset_Sign.fill(deviceRecordBytes("±"));
    record.Maker[10] = store::deviceFixed("予備の機器", store::kDeviceNameBytes);
    QByteArray bytes = store::encodeDeviceRecord(record);
    // Bytes no code page maps, zeros inside texts and reserved words, where nobody writes.
    bytes[24 + 3] = char(0xFF);
    bytes[344 + 5] = '\0';
    bytes[6278 + 20] = char(0x5A);
    bytes[6421 + 4 + 17] = char(0x81);
    // Comparing bytes, not fields, shows that decoding keeps the raw content; a trip through
    // decoded text could not give back an unmappable byte such as 0xFF.
    const QByteArray again = store::encodeDeviceRecord(store::decodeDeviceRecord(bytes));
    EXPECT_EQ(again, bytes);
    EXPECT_EQ(store::deviceText(store::decodeDeviceRecord(bytes).Maker[10]), "予備の機器");
}

TEST(DeviceRecord, BytesBehindTheLastFieldSurviveAReadAndAWrite) {
    DeviceRegistryRecord record;
    record.Parity.fill(deviceRecordBytes("N"));
    QByteArray bytes = store::encodeDeviceRecord(record);
    // The content ends 11 bytes after the empty layout's 13024.
    bytes[13040] = 'x';
    bytes[13089] = char(0xA5);
    EXPECT_EQ(store::encodeDeviceRecord(store::decodeDeviceRecord(bytes)), bytes);
}

TEST(DeviceRecord, ARecordWhoseTextCountsOverrunCanBeWrittenAgain) {
    DeviceRegistryRecord stored;
    stored.Slot = 4;
    const QByteArray good = store::encodeDeviceRecord(stored);
    struct Case {
        int count;
        const char* what;
    };
    // The first parity text's count at 6410: past the record's end, and inside it but leaving
    // the fields behind it no room.
    for (const Case c : {Case{30000, "past the end"}, Case{600, "no room behind"}}) {
        QByteArray bytes = good;
        store::RecordWriter(bytes).setI16(6410, qint16(c.count));
        DeviceRegistryRecord record = store::decodeDeviceRecord(bytes);
        EXPECT_EQ(record.Slot, 4) << c.what;
        EXPECT_TRUE(record.Parity[0].isEmpty()) << c.what;
        record.Slot = 5;
        const QByteArray written = store::encodeDeviceRecord(record);
        ASSERT_EQ(written.size(), store::kDeviceRecordLength) << c.what;
        EXPECT_EQ(store::decodeDeviceRecord(written).Slot, 5) << c.what;
    }
}

TEST(DeviceRecord, MissingOrEmptyFilesReadAsZeros) {
    for (const bool exists : {false, true}) {
        const QString path = testsupport::pathInProgramFolder("Pulse_Model.FIL");
        if (exists) {
            testsupport::writeProgramFile("Pulse_Model.FIL", {});
        }
        // Stale values in the global record show that the read clears it, rather than leaving it
        // alone when there is nothing to load.
        Device_Record.Slot = 5;
        Device_Record.Parity[0] = "N";
        Device_Record.Clock_Valid_Days = 30;
        store::readDeviceRecord(path);
        EXPECT_EQ(Device_Record.Slot, 0);
        EXPECT_TRUE(Device_Record.Parity[0].isEmpty());
        EXPECT_EQ(Device_Record.Clock_Valid_Days, 0);
        EXPECT_EQ(store::deviceText(Device_Record.Maker[0]), "");
    }
}

TEST(DeviceRecord, ARecordThatDoesNotFitLeavesTheFileAsItWas) {
    const QString path = testsupport::pathInProgramFolder("Pulse_Model.FIL");
    Device_Record = DeviceRegistryRecord{};
    Device_Record.Slot = 2;
    ASSERT_TRUE(store::writeDeviceRecord(path));
    const QByteArray before = testsupport::readProgramFile("Pulse_Model.FIL");
    Device_Record.Memo[0] = store::deviceFixed("メモ", store::kDeviceMemoBytes);
    // Eleven texts of 10 bytes add 110 bytes to the empty layout's 13024, more than the record can
    // take, so the write must fail as a whole and the new memo must not reach the file either.
    Device_Record.Parity.fill(QByteArray(10, 'N'));
    EXPECT_FALSE(store::writeDeviceRecord(path));
    EXPECT_EQ(testsupport::readProgramFile("Pulse_Model.FIL"), before);
    store::readDeviceRecord(path);
    EXPECT_EQ(Device_Record.Slot, 2);
}
