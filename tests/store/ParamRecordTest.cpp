/*
 * Checks the fixed-length parameter record by decoding bytes into the struct and encoding the
 * struct back. Random bytes serve as the starting record, so a field that is moved, re-encoded or
 * padded by mistake shows up as a differing byte. The tests then place known values at literal
 * offsets, change single fields, and read a record that ends early.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "store/ParamRecord.h"
#include "store/RecordIO.h"

using store::kParamRecordLength;

namespace {
QByteArray randomRecord() {
    QByteArray bytes(kParamRecordLength, '\0');
    // The fixed seed gives the same bytes on each run, so a failing byte index can be reproduced.
    QRandomGenerator rng(1234);
    for (char& b : bytes) {
        b = static_cast<char>(rng.bounded(256));
    }
    return bytes;
}
}  // namespace

TEST(ParamRecord, DecodeEncodeKeepsEveryByte) {
    const QByteArray original = randomRecord();
    EXPECT_EQ(store::encodeParamRecord(store::decodeParamRecord(original)), original);
}

TEST(ParamRecord, FieldsSitAtTheirOffsets) {
    QByteArray bytes = randomRecord();
    store::RecordWriter w(bytes);
    w.setI16(0, 93);                                          // Spo2_Base_Line
    w.setI16(19490, 2);                                       // Walk_Start_Mode
    w.setI16(19494, 110);                                     // Pulse_Ref_2
    w.setText(19390, 100, QString::fromUtf8("3.2*年齢"));     // Ref_Dist_Formula_Female
    // Names are 20 bytes each from offset 12, so entry 1 fills bytes 32 to 51.
    w.setText(12 + 20, 20, QString::fromUtf8("リハビリ科"));  // Department_Names[1]

    const store::Param_Record p = store::decodeParamRecord(bytes);
    EXPECT_EQ(p.Spo2_Base_Line, 93);
    EXPECT_EQ(p.Walk_Start_Mode, 2);
    EXPECT_EQ(p.Pulse_Ref_2, 110);
    EXPECT_EQ(p.Ref_Dist_Formula_Female.trimmed(), QString::fromUtf8("3.2*年齢"));
    EXPECT_EQ(p.Department_Names[1].trimmed(), QString::fromUtf8("リハビリ科"));
}

TEST(ParamRecord, ChangingOneFieldChangesOnlyItsBytes) {
    const QByteArray original = randomRecord();
    store::Param_Record p = store::decodeParamRecord(original);
    p.Walk_Start_Mode = 1;
    p.Department_Names[2] = "ABC";
    const QByteArray saved = store::encodeParamRecord(p);
    ASSERT_EQ(saved.size(), kParamRecordLength);
    for (int i = 0; i < kParamRecordLength; ++i) {
        // The two-byte mode sits at 19490 and 19491; name 2 starts at 12 + 2 * 20 = 52 and ends
        // before 72.
        const bool inChanged = (i >= 19490 && i < 19492) || (i >= 52 && i < 72);
        if (!inChanged) {
            ASSERT_EQ(saved[i], original[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(saved.mid(52, 20), QByteArray("ABC                 "));
}

TEST(ParamRecord, ShortRecordReadsAsFarAsItGoes) {
    QByteArray bytes(3, '\0');
    // Three bytes hold the whole first number and one spare byte, so everything later must decode
    // as missing and the encoder must still give the full length.
    store::RecordWriter(bytes).setI16(0, 95);
    const store::Param_Record p = store::decodeParamRecord(bytes);
    EXPECT_EQ(p.Spo2_Base_Line, 95);
    EXPECT_EQ(p.Walk_Start_Mode, 0);
    EXPECT_EQ(store::encodeParamRecord(p).size(), kParamRecordLength);
}
