/*
 * Checks the steps that take a received record apart and turn it into readings. The link number
 * comes off the front, readLine finds the first complete line and its two fields, fieldKind tells
 * button codes from readings, and takeValues merges readings into an RxValues that is carried from
 * record to record. Because of that carried state a field can set its value, replace it with 255
 * for no value, or leave the earlier one standing, and a count decides when a reading of 100 is
 * taken over.
 */
#include "live/LiveRecord.h"

#include <gtest/gtest.h>

using namespace live;

namespace {

// A record as the frame reader hands it over, less its link mark.
QString line(const QString& spo2, const QString& pulse) {
    // With three-character fields 17 characters stand before the first LF; the second LF is what
    // remains once the line is taken off.
    return "SpO2=" + spo2 + " HR=" + pulse + "  \n\n";
}

}  // namespace

TEST(LiveRecord, LinkNumberIsReadOnlyWhereItStands) {
    EXPECT_EQ(linkNumber("LINK#001\n\nSpO2=097 HR=072  \n"), 1);
    EXPECT_EQ(linkNumber("LINK#006\n\n"), 6);
    // The tick's empty record and the "0" left after a refused link keep the previous number.
    EXPECT_EQ(linkNumber(""), std::nullopt);
    EXPECT_EQ(linkNumber("0"), std::nullopt);
    EXPECT_EQ(linkNumber("LINK#x1a\n\n"), std::nullopt);
    // Both ends of the accepted range, 1 to 6; the loop below tries the numbers just outside it.
    for (const int n : {1, 6}) {
        EXPECT_TRUE(linkAccepted(n)) << n;
    }
    for (const int n : {0, 7, -1}) {
        EXPECT_FALSE(linkAccepted(n)) << n;
    }
}

TEST(LiveRecord, KindsOfRecord) {
    struct Case {
        QString body;
        LineKind kind;
        int lfPos;
        QString spo2, pulse;
    };
    // lfPos counts from one, so an LF after 17 characters gives 18, and 0 means that no line was
    // found. Where two lines arrive the first one decides, even if it holds only dashes.
    const Case cases[] = {
        {line("097", "072"), LineKind::Line, 18, "097", "072"},
        {"SpO2=--- HR=---  \nSpO2=096 HR=071  \n", LineKind::Line, 18, "---", "---"},
        {"", LineKind::Empty, 0, "", ""},
        {"     ", LineKind::Empty, 0, "", ""},
        // A short line, a line without its LF, frame bytes the reader did not translate.
        {"SpO2=97 HR=72  \n", LineKind::Other, 0, "", ""},
        {"SpO2=097 HR=072  ", LineKind::Other, 0, "", ""},
        {QString::fromLatin1("\x02\x61\x10\x80\n"), LineKind::Other, 0, "", ""},
        // Only blanks are trimmed: a leading LF is no line.
        {"\n" + line("097", "072"), LineKind::Other, 0, "", ""},
    };
    for (const Case& c : cases) {
        const RecordLine r = readLine(c.body);
        EXPECT_EQ(r.kind, c.kind) << c.body.toStdString();
        EXPECT_EQ(r.lfPos, c.lfPos) << c.body.toStdString();
        EXPECT_EQ(r.spo2Field, c.spo2) << c.body.toStdString();
        EXPECT_EQ(r.pulseField, c.pulse) << c.body.toStdString();
    }
}

TEST(LiveRecord, TheRestAfterTheLineIsWhatTheTextReaderGoesOnWith) {
    const QString two = "SpO2=097 HR=072  \nSpO2=096 HR=071  \n";
    // The cut falls right behind the first LF, so a line that ends in two of them leaves one.
    EXPECT_EQ(restAfterLine(two), "SpO2=096 HR=071  \n");
    EXPECT_EQ(restAfterLine(line("097", "072")), "\n");
    // A dropped line leaves the rest without the blanks around the record.
    EXPECT_EQ(restAfterLine(two + "   "), "SpO2=096 HR=071  \n   ");
    EXPECT_EQ(restAfterDroppedLine(two + "   "), "SpO2=096 HR=071  \n");
}

TEST(LiveRecord, EventButtonCodes) {
    EXPECT_EQ(fieldKind("190", "127"), FieldKind::LapPress);
    EXPECT_EQ(fieldKind("290", "127"), FieldKind::LapStart);
    EXPECT_EQ(fieldKind("097", "072"), FieldKind::Values);
    EXPECT_EQ(fieldKind("100", "072"), FieldKind::Values);
    // A pulse field of 127 does not make a button code by itself.
    EXPECT_EQ(fieldKind("---", "127"), FieldKind::Values);
}

TEST(LiveRecord, ReadingsOf100CountOnlyFromTheEleventh) {
    RxValues v{96, 70, 0};
    // Ten readings of 100 are held back and SpO2 stays at 96, while the pulse of the same record
    // is taken over at once.
    for (int i = 1; i <= 10; ++i) {
        takeValues("100", "080", v);
        EXPECT_EQ(v.spo2, 96) << i;
        EXPECT_EQ(v.pulse, 80) << i;
    }
    takeValues("100", "081", v);
    EXPECT_EQ(v.spo2, 100);
    EXPECT_EQ(v.pulse, 81);
}

TEST(LiveRecord, AnotherValueRestartsTheCountOfReadingsOf100ButNoValueDoesNot) {
    RxValues v{96, 70, 0};
    for (int i = 0; i < 9; ++i) {
        takeValues("100", "080", v);
    }
    // The dashes replace SpO2 with 255 but leave the count at nine, so the two readings below are
    // the tenth and the eleventh.
    takeValues("---", "---", v);
    EXPECT_EQ(v.spo2, 255);
    takeValues("100", "080", v);
    takeValues("100", "080", v);
    EXPECT_EQ(v.spo2, 100) << "the eleventh reading of 100, a record without value between";

    takeValues("097", "080", v);
    EXPECT_EQ(v.spo2Count100, 0);
    // The count starts again at one, so 97 stands.
    takeValues("100", "080", v);
    EXPECT_EQ(v.spo2, 97);
}

TEST(LiveRecord, NoValueInOneFieldKeepsTheOther) {
    struct Case {
        QString spo2, pulse;
        int expectSpo2, expectPulse;
    };
    const Case cases[] = {
        {"---", "072", 255, 72},
        {"097", "---", 97, 255},
        {"---", "---", 255, 255},
        {"100", "---", 50, 255},
    };
    for (const Case& c : cases) {
        // Fresh values for each case, and 50 is not sent by any of them. In the last row it
        // survives because a first reading of 100 is held back, while the dashes still clear the
        // pulse.
        RxValues v{50, 60, 0};
        takeValues(c.spo2, c.pulse, v);
        EXPECT_EQ(v.spo2, c.expectSpo2) << c.spo2.toStdString() << c.pulse.toStdString();
        EXPECT_EQ(v.pulse, c.expectPulse) << c.spo2.toStdString() << c.pulse.toStdString();
    }
}

TEST(LiveRecord, AFieldThatIsNoNumberLeavesItsValue) {
    // The count of 4 on entry shows that an unreadable SpO2 field ends the run of 100, which
    // dashes do not, although the value 95 itself stays.
    RxValues v{95, 70, 4};
    takeValues("0x7", "07?", v);
    EXPECT_EQ(v.spo2, 95);
    EXPECT_EQ(v.pulse, 70);
    EXPECT_EQ(v.spo2Count100, 0);
}
