/*
 * Checks reading and writing of numbers and code page 932 texts at byte offsets in a record. The
 * writer changes a QByteArray in place, the reader takes values out of one, and the overlay writes
 * a field only if its value differs from what the record already reads as. The expected bytes are
 * spelled out, so a matching error in reader and writer cannot hide. Short records get special
 * attention: missing numbers read as 0, and writes past the end lengthen the record.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRandomGenerator>
#include <algorithm>
#include <limits>
#include <utility>

#include "store/RecordIO.h"

using store::RecordReader;
using store::RecordWriter;

TEST(RecordIO, NumbersAreLittleEndian) {
    struct Case {
        int kind;  // 2, 4 or 8 bytes: I16, I32, F64
        // A double holds each 16-bit and 32-bit integer exactly, so one type serves all three
        // widths.
        double value;
        QByteArray bytes;
    };
    const Case cases[] = {
        {2, 0x1234, QByteArray("\x34\x12", 2)},
        {2, -2, QByteArray("\xFE\xFF", 2)},
        {2, -32768, QByteArray("\x00\x80", 2)},
        {4, -123456789, QByteArray("\xEB\x32\xA4\xF8", 4)},
        {4, 2147483647, QByteArray("\xFF\xFF\xFF\x7F", 4)},
        {8, -1.5, QByteArray("\x00\x00\x00\x00\x00\x00\xF8\xBF", 8)},
        {8, 0.1, QByteArray("\x9A\x99\x99\x99\x99\x99\xB9\x3F", 8)},
        {8, -std::numeric_limits<double>::infinity(),
         QByteArray("\x00\x00\x00\x00\x00\x00\xF0\xFF", 8)},
    };
    // An odd offset is unaligned for all three widths, so the access must work byte by byte or by
    // copying.
    const int offset = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "-byte " << c.value);
        QByteArray record(16, '\0');
        RecordWriter writer(record);
        if (c.kind == 2) {
            writer.setI16(offset, static_cast<qint16>(c.value));
        } else if (c.kind == 4) {
            writer.setI32(offset, static_cast<qint32>(c.value));
        } else {
            writer.setF64(offset, c.value);
        }
        EXPECT_EQ(record.mid(offset, c.kind), c.bytes);
        EXPECT_EQ(record.size(), 16);

        const RecordReader reader(record);
        const double read = c.kind == 2   ? reader.i16(offset)
                            : c.kind == 4 ? reader.i32(offset)
                                          : reader.f64(offset);
        EXPECT_EQ(read, c.value);
    }
}

TEST(RecordIO, TextsRoundTripInFixedFields) {
    QByteArray record(30, '\0');
    RecordWriter writer(record);
    // Five double-byte characters fill the ten bytes exactly, leaving no room for padding. The
    // next text needs four of six bytes and gets two blanks, and the last one is cut to four.
    writer.setText(0, 10, QString::fromUtf8("ペディオン"));
    writer.setText(10, 6, QString::fromUtf8("山田"));
    writer.setText(16, 4, QString::fromUtf8("ABCDEF"));

    EXPECT_EQ(record.mid(10, 6), QByteArray("\x8E\x52\x93\x63  "));
    EXPECT_EQ(record.mid(16, 4), QByteArray("ABCD"));
    const RecordReader reader(record);
    EXPECT_EQ(reader.text(0, 10), QString::fromUtf8("ペディオン"));
    EXPECT_EQ(reader.text(10, 6), QString::fromUtf8("山田"));
    EXPECT_EQ(reader.text(16, 4), "ABCD");
    EXPECT_EQ(reader.text(20, 10), "");  // never written: zero bytes
    // Raw bytes ignore field borders: this takes the last character of the first field and the
    // first of the second.
    EXPECT_EQ(reader.bytes(8, 4), QByteArray("\x83\x93\x8E\x52"));
}

TEST(RecordIO, WritesLeaveEveryOtherByteAsRead) {
    QByteArray original(64, '\0');
    QRandomGenerator random(932);
    for (char& byte : original) {
        byte = static_cast<char>(random.bounded(256));
    }
    QByteArray record = original;
    RecordWriter writer(record);
    writer.setI16(1, -7);
    writer.setI32(5, 100000);
    writer.setF64(13, 36.5);
    // The two half-width characters take one byte each, and the other six bytes of the field are
    // filled with blanks, so all eight count as written.
    writer.setText(30, 8, QString::fromUtf8("ｶﾀ"));
    writer.setBytes(50, QByteArray("\x01\x02", 2));

    // Marks the bytes the five writes own, as start and length; every byte outside them must match
    // the original.
    bool inField[64] = {};
    for (auto [from, n] : {std::pair{1, 2}, {5, 4}, {13, 8}, {30, 8}, {50, 2}}) {
        std::fill(inField + from, inField + from + n, true);
    }
    ASSERT_EQ(record.size(), original.size());
    for (int i = 0; i < 64; ++i) {
        if (!inField[i]) {
            EXPECT_EQ(record[i], original[i]) << "byte " << i;
        }
    }
    const RecordReader reader(record);
    EXPECT_EQ(reader.i16(1), -7);
    EXPECT_EQ(reader.i32(5), 100000);
    EXPECT_EQ(reader.f64(13), 36.5);
    EXPECT_EQ(reader.text(30, 8), QString::fromUtf8("ｶﾀ"));
}

TEST(RecordIO, AShortRecordReadsAsFarAsItGoes) {
    const QByteArray record(
        "\x05\x00"
        "ABC",
        5);
    const RecordReader reader(record);
    EXPECT_EQ(reader.i16(0), 5);
    // The number needs bytes 2 to 5 but the record ends after byte 4. A partly present number
    // reads as 0 and is not put together from the bytes that exist.
    EXPECT_EQ(reader.i32(2), 0);  // partly present
    EXPECT_EQ(reader.i16(4), 0);
    EXPECT_EQ(reader.f64(0), 0.0);
    EXPECT_EQ(reader.i16(40), 0);
    EXPECT_EQ(reader.i16(-1), 0);
    EXPECT_EQ(reader.text(2, 10), "ABC");  // present bytes of a partly present text
    EXPECT_EQ(reader.text(8, 4), "");
    EXPECT_EQ(reader.bytes(3, 4), QByteArray("BC"));
    EXPECT_EQ(reader.bytes(5, 1), QByteArray());

    // Braces are needed here: with parentheses the line would declare a function.
    const RecordReader empty{QByteArray()};
    EXPECT_EQ(empty.i32(0), 0);
    EXPECT_EQ(empty.text(0, 10), "");
}

// Fields whose bytes mix ASCII with double-byte, half-width, damaged and zero bytes: the texts
// are what code page 932 gives for them, whichever byte the field starts with or ends at.
TEST(RecordIO, TextFieldsReadTheSameWhateverBytesTheyHold) {
    // Stands for a byte that cannot be decoded. A damaged pair costs just its lead byte: in 81 AD
    // the 81 becomes this character and AD is then read by itself as a half-width one.
    const QString bad(QChar(0xFFFD));
    struct Case {
        QByteArray field;  // a 12-byte field, zero-padded
        QString raw;       // up to the first zero byte, blanks kept
        QString text;      // the same without outer U+0020 blanks
    };
    const Case cases[] = {
        {"", "", ""},
        {"   ", "   ", ""},
        {" AB\x83\x79"
         "CD ",
         QStringLiteral(" ABペCD "), QStringLiteral("ABペCD")},
        {"\x83\x79 AB", QStringLiteral("ペ AB"), QStringLiteral("ペ AB")},
        {"\x83\x5C\x83\x5C", QStringLiteral("ソソ"), QStringLiteral("ソソ")},  // ASCII trail bytes
        {"5\\~", QStringLiteral("5\\~"), QStringLiteral("5\\~")},
        {" \xB6\xC0\xB6\xC5 ", QStringLiteral(" ｶﾀｶﾅ "), QStringLiteral("ｶﾀｶﾅ")},
        {"\x81\x40"
         "A\x81\x40",
         QStringLiteral("　A　"), QStringLiteral("　A　")},
        {"\xF0\x40", QString(QChar(0xE000)), QString(QChar(0xE000))},  // user-defined row
        {"\t\x7F", QStringLiteral("\t\x7F"), QStringLiteral("\t\x7F")},
        {QByteArray("AB\0CD", 5), "AB", "AB"},
        {QByteArray("\x83\x79\0\x83\x79", 5), QStringLiteral("ペ"), QStringLiteral("ペ")},
        {QByteArray("A\x83\0B", 4), "A" + bad, "A" + bad},  // a zero cuts a double-byte
        {"A\x80\xA0\xFD\xFE\xFF", "A" + bad + bad + bad + bad + bad,
         "A" + bad + bad + bad + bad + bad},
        {"\x81\xAD"
         "A",
         bad + QStringLiteral("ｭA"), bad + QStringLiteral("ｭA")},
        {"\xEC\x40 ", bad + "@ ", bad + "@"},
        {"ABCDEFGHIJK\x83", "ABCDEFGHIJK" + bad, "ABCDEFGHIJK" + bad},  // cut at the field end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toHex().constData());
        // The field starts at 2, behind "12", and is followed by a double-byte character. A read
        // that runs over would pick that up, above all where the field's twelfth byte is a lead
        // byte waiting for its partner.
        QByteArray record = "12" + c.field + QByteArray(12 - c.field.size(), '\0') + "\x83\x79";
        const RecordReader reader(record);
        EXPECT_EQ(reader.rawText(2, 12), c.raw);
        EXPECT_EQ(reader.text(2, 12), c.text);
        // The same field where the record ends inside it.
        record.truncate(2 + c.field.size());
        // Here the record ends where the padding would begin, and the texts must be the same as
        // with the zeros present.
        const RecordReader cut(record);
        EXPECT_EQ(cut.rawText(2, 12), c.raw);
        EXPECT_EQ(cut.text(2, 12), c.text);
    }
}

TEST(RecordIO, AWriteBeyondAShortRecordLengthensItWithZeros) {
    QByteArray record("\x01\x02\x03\x04", 4);
    RecordWriter writer(record);
    // The four-byte number goes to bytes 6 to 9, so the record grows from 4 to 10 bytes, with
    // zeros in the gap at 4 and 5.
    writer.setI32(6, 1);
    EXPECT_EQ(record, QByteArray("\x01\x02\x03\x04\x00\x00\x01\x00\x00\x00", 10));
}

TEST(RecordOverlay, RewritesOnlyChangedFieldsAndKeepsUnwrittenZeros) {
    // A text field never written (zeros), one holding a byte no code page maps, and numbers.
    QByteArray record(32, '\0');
    // This byte decodes to the replacement character and could not be encoded back, so rewriting
    // the field would lose it.
    record[10] = '\xFD';
    store::RecordWriter(record).setI16(20, 7);
    const QByteArray before = record;

    // The old values come from a separate copy, so they stay the same while the overlay changes
    // the record.
    store::RecordReader old(before);
    store::RecordOverlay overlay(record);
    overlay.text(0, 10, old.rawText(0, 10));    // unchanged: stays zero bytes
    overlay.text(10, 10, old.rawText(10, 10));  // unchanged: odd byte kept
    overlay.i16(20, 7);
    EXPECT_EQ(record, before);

    overlay.i16(20, -1);
    // Once the text differs, the whole field is rewritten: two letters and eight blanks where
    // zeros were.
    overlay.text(0, 10, "AB");
    EXPECT_EQ(record.mid(0, 10), QByteArray("AB        "));
    EXPECT_EQ(record.mid(10, 10), before.mid(10, 10));
    EXPECT_EQ(store::RecordReader(record).i16(20), -1);
}

TEST(RecordOverlay, AShortRecordKeepsTheBytesOfItsCutFieldAndTakesChangedOnes) {
    // The i16 at 2 has one byte in the record and reads as 0; the text at 4 is missing.
    QByteArray record("\x01\x02\x03", 3);
    store::RecordOverlay overlay(record);
    // Low byte first, 0x0201 is the bytes 01 02 that are already there, so nothing is written.
    overlay.i16(0, 0x0201);
    overlay.i16(2, 0);
    // A missing text reads as empty, so an empty value is no change and the record must not grow
    // for it.
    overlay.text(4, 4, "");
    EXPECT_EQ(record, QByteArray("\x01\x02\x03", 3));
    // A real change beyond the end lengthens the record to 10 bytes: 3 to 7 become zeros, then "Z"
    // and a blank, while the cut field's byte 03 stays.
    overlay.text(8, 2, "Z");
    EXPECT_EQ(record, QByteArray("\x01\x02\x03\0\0\0\0\0Z ", 10));
}
