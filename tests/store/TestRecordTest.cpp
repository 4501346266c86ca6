/*
 * Checks the conversion between a record's raw bytes and its decoded fields in both directions.
 * Random bytes are decoded and encoded again to show that nothing is lost, even from short input,
 * while a writer places known values at fixed offsets to show which field each one feeds. The last
 * test edits two decoded fields and expects no other bytes to differ.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "store/RecordIO.h"
#include "store/TestRecord.h"

using store::kTestRecordLength;

namespace {
QByteArray randomTestRecord() {
    QByteArray bytes(kTestRecordLength, '\0');
    // The fixed seed gives the same bytes on each call, so a failing offset can be reproduced.
    QRandomGenerator rng(99);
    for (char& b : bytes) {
        b = static_cast<char>(rng.bounded(256));
    }
    return bytes;
}
}  // namespace

TEST(TestRecord, DecodeEncodeKeepsEveryByte) {
    const QByteArray original = randomTestRecord();
    EXPECT_EQ(store::encodeTestRecord(store::decodeTestRecord(original)), original);
}

TEST(TestRecord, AShortRecordWrittenBackKeepsEveryByteItHad) {
    // Cuts inside a text, a double, an i16 and the last field, and one between fields.
    for (const int cut : {10, 1251, 1257, 14177, 1262}) {
        const QByteArray original = randomTestRecord().left(cut);
        QByteArray expected = original;
        // Encoding yields a full-length record, so a cut at 10 must come back as those 10 bytes
        // followed by zeros.
        expected.resize(kTestRecordLength, '\0');
        EXPECT_EQ(store::encodeTestRecord(store::decodeTestRecord(original)), expected)
            << "cut at " << cut;
    }
}

TEST(TestRecord, FieldsSitAtTheirOffsets) {
    QByteArray bytes = randomTestRecord();
    store::RecordWriter w(bytes);
    w.setText(0, 24, QString::fromUtf8("髙橋　①"));                // Patient_Name
    w.setText(2162 + 10, 10, "item2");                             // Item_2
    w.setText(5370 + 10 * 19, 10, QString::fromUtf8("06分10秒"));  // Lap_Time_30
    w.setF64(2502 + 8 * 89, 4.5);                                  // Borg_Chest[89]
    w.setI32(1264 + 4 * 10, -7);                                   // Rest_Marker_Start[10]
    w.setI16(14176, 321);                                          // Window_First

    const store::Test_Record r = store::decodeTestRecord(bytes);
    EXPECT_EQ(r.Patient_Name.trimmed(), QString::fromUtf8("髙橋　①"));
    EXPECT_EQ(r.Item_2.trimmed(), "item2");
    EXPECT_EQ(r.Lap_Time_30.trimmed(), QString::fromUtf8("06分10秒"));
    EXPECT_EQ(r.Borg_Chest[89], 4.5);
    EXPECT_EQ(r.Rest_Marker_Start[10], -7);
    EXPECT_EQ(r.Window_First, 321);
}

TEST(TestRecord, ChangedFieldsOnlyAreRewritten) {
    const QByteArray original = randomTestRecord();
    store::Test_Record r = store::decodeTestRecord(original);
    r.Window_First = 5;
    r.Item_7 = "x";
    const QByteArray saved = store::encodeTestRecord(r);
    for (int i = 0; i < kTestRecordLength; ++i) {
        // Window_First takes the last two bytes, from 14176, and Item_7 the ten from 9544 to 9553.
        const bool changed = (i >= 14176) || (i >= 9544 && i < 9554);
        if (!changed) {
            ASSERT_EQ(saved[i], original[i]) << "byte " << i;
        }
    }
    // The nine spaces show that a shorter text overwrites the whole field, leaving no old bytes
    // behind it.
    EXPECT_EQ(saved.mid(9544, 10), QByteArray("x         "));
}
