/*
 * Runs store::Test_Record values through live::loadRtLog and checks what arrives in the g_RT_
 * globals and the few globals that go without that prefix. Those globals outlive a test, so the
 * list tests first fill them with stale marks and can then tell an entry that was written from one
 * that was left alone. Rests and laps are lists that end at their first empty entry, while the
 * single values overwrite whatever was there. The last test builds its record from patched bytes,
 * because the NUL has to sit inside an encoded text field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/GraphCreateGlobals.h"
#include "common/LiveGlobals.h"
#include "common/RtLogGlobals.h"
#include "live/RtLogLoad.h"
#include "patients/PatientGlobals.h"
#include "store/ShownSeries.h"
#include "store/ShownTest.h"
#include "store/TestRecord.h"

namespace {

// The log as an earlier run left it: every rest, lap and comment entry marked.
void rtLoadEarlierRun() {
    // The marks -1 and "old" occur in none of the records loaded below, so an entry loaded as 0 or
    // as empty text cannot pass for an untouched one.
    g_RT_Rest_Start_Sec.fill(-1);
    g_RT_Rest_End_Sec.fill(-1);
    g_RT_Comment_Sec.fill(-1);
    g_RT_Rest_Start_Text.fill(QStringLiteral("old"));
    g_RT_Rest_Length_Text.fill(QStringLiteral("old"));
    g_RT_Lap_Text.fill(QStringLiteral("old"));
}

// A record whose rests n = 1.. restCount start at 100 n and end 30 s later.
store::Test_Record rtLoadRecord(int restCount) {
    // Entries past restCount keep their defaults, which the load has to read as having no start;
    // with restCount 0 that is already true of entry 1.
    store::Test_Record r;
    for (int n = 1; n <= restCount; ++n) {
        r.RT_Rest_Start_Sec[std::size_t(n)] = 100 * n;
        r.RT_Rest_End_Sec[std::size_t(n)] = 100 * n + 30;
        // The blanks on both sides have to be gone after the load. The minute has room for one
        // digit, so n % 10 turns rest 10 into 00:00:00, and the expectation repeats the same
        // formula.
        r.RT_Rest_Start_Text[std::size_t(n)] = QStringLiteral(" 00:0%1:00 ").arg(n % 10);
        r.RT_Rest_Length_Text[std::size_t(n)] = QStringLiteral("00:00:30");
        // A comment second of 0 is still copied over the -1: the rest's start decides how far the
        // list is read, not the comment beside it.
        r.RT_Comment_Sec[std::size_t(n)] = 0;
    }
    return r;
}

// One record and the highest rest index expected to load from it; what is printed together with
// the index when a check fails.
struct RtLoadMarkerCase {
    const char* what;
    std::function<store::Test_Record()> record;
    int loadedRests;
};

// Rests are taken up to the first entry without a start; what lies behind keeps the earlier
// run's values, and so does entry 0.
TEST(RtLogLoad, RestMarkersStopAtTheFirstEmptyStart) {
    const RtLoadMarkerCase cases[] = {
        {"none", [] { return rtLoadRecord(0); }, 0},
        {"all ten", [] { return rtLoadRecord(10); }, 10},
        {"gap at 3",
         [] {
             // Entries 1 and 2 are filled and 3 has no start, so the 999 in entry 4 must not reach
             // the globals and loadedRests is 2.
             store::Test_Record r = rtLoadRecord(2);
             r.RT_Rest_Start_Sec[4] = 999;
             return r;
         },
         2},
    };
    for (const RtLoadMarkerCase& c : cases) {
        // Marks the globals afresh for each case, as the ten rests of one case would otherwise
        // still stand in the next.
        rtLoadEarlierRun();
        live::loadRtLog(c.record());
        for (int n = 0; n <= 10; ++n) {
            const auto i = std::size_t(n);
            const bool loaded = n >= 1 && n <= c.loadedRests;
            EXPECT_EQ(g_RT_Rest_Start_Sec[i], loaded ? 100 * n : -1) << c.what << n;
            EXPECT_EQ(g_RT_Rest_End_Sec[i], loaded ? 100 * n + 30 : -1) << c.what << n;
            EXPECT_EQ(g_RT_Comment_Sec[i], loaded ? 0 : -1) << c.what << n;
            EXPECT_EQ(g_RT_Rest_Start_Text[i],
                      loaded ? QStringLiteral("00:0%1:00").arg(n % 10) : QStringLiteral("old"))
                << c.what << n;
            EXPECT_EQ(g_RT_Rest_Length_Text[i],
                      loaded ? QStringLiteral("00:00:30") : QStringLiteral("old"))
                << c.what << n;
        }
    }
}

TEST(RtLogLoad, LapsStopAtTheFirstBlankText) {
    rtLoadEarlierRun();
    store::Test_Record r;
    for (std::size_t n = 1; n <= 5; ++n) {
        r.RT_Lap_Text[n] = QStringLiteral("0%1分00秒").arg(n);
    }
    // Four blanks count as no text, so the list ends here and lap 7 stays unread although it holds
    // a proper time.
    r.RT_Lap_Text[6] = QStringLiteral("    ");
    r.RT_Lap_Text[7] = QStringLiteral("07分00秒");
    live::loadRtLog(r);
    EXPECT_EQ(g_RT_Lap_Text[1], QStringLiteral("01分00秒"));
    EXPECT_EQ(g_RT_Lap_Text[5], QStringLiteral("05分00秒"));
    // Entry 0 lies before the list, 6 is the blank that ends it and is not copied either, 7 lies
    // behind it, and 20 shows that the tail is not cleared.
    for (const std::size_t n : {0, 6, 7, 20}) {
        EXPECT_EQ(g_RT_Lap_Text[n], QStringLiteral("old")) << n;
    }
}

// Every single value is taken, texts trimmed of blanks only; a field never written is empty.
TEST(RtLogLoad, SingleValuesBorgAndTexts) {
    store::Test_Record r;
    r.RT_Pre_Rest_Min = 3;
    r.RT_Walk_Min = 6;
    r.RT_Post_Rest_Min = 2;
    r.RT_Interval_Sec = 4;
    r.RT_Patient_File = QStringLiteral(" 山田-20151020140305 ");
    r.RT_Stop_Sec = 415;
    r.RT_Stop_After_Walk_Start = QStringLiteral("00:04:15  ");
    r.RT_Walk_Time_Code = QStringLiteral("030602");
    // Filling both arrays and then changing one entry in each shows that the ratings are taken by
    // index and do not stop at an empty one: entry 30 of the first is empty, yet entry 74 of the
    // second is still read.
    r.RT_Borg_Chest.fill(QStringLiteral("100"));
    r.RT_Borg_Legs.fill(QStringLiteral("200"));
    r.RT_Borg_Chest[30] = QString();
    r.RT_Borg_Legs[74] = QStringLiteral(" .5 ");
    r.RT_Test_Date = QStringLiteral("2015/10/20");
    r.RT_Walk_Start_Time = QStringLiteral("14:10:00");
    r.RT_Elapsed_Sec = 900;
    r.RT_Wait_Sec = 12;
    r.RT_Comment = QStringLiteral("　息切れ ");
    r.RT_O2_Flow = QStringLiteral("2");
    r.RT_O2_Use = 1;
    r.RT_Walk_Remainder = QStringLiteral("35");
    r.RT_Walk_Distance = QStringLiteral("435");
    r.RT_Summary_Text = QStringLiteral("\r\n 歩行\r\n   ");
    // The record never sets its walk end time, so the load has to replace this text with an empty
    // one.
    g_RT_Walk_End_Time = QStringLiteral("stale");
    live::loadRtLog(r);

    EXPECT_EQ(g_RT_Pre_Rest_Min, 3);
    EXPECT_EQ(g_RT_Walk_Min, 6);
    EXPECT_EQ(g_RT_Post_Rest_Min, 2);
    EXPECT_EQ(g_RT_Interval_Sec, 4);
    EXPECT_EQ(g_RT_Patient_File, QStringLiteral("山田-20151020140305"));
    EXPECT_EQ(g_RT_Stop_Sec, 415);
    EXPECT_EQ(g_RT_Stop_After_Walk_Start, QStringLiteral("00:04:15"));
    EXPECT_EQ(g_RT_Walk_Time_Code, QStringLiteral("030602"));
    EXPECT_EQ(g_RT_Stop_Remaining, QString());
    EXPECT_EQ(g_RT_Borg_Chest[0], QStringLiteral("100"));
    EXPECT_EQ(g_RT_Borg_Chest[30], QString());
    EXPECT_EQ(g_RT_Borg_Legs[0], QStringLiteral("200"));
    EXPECT_EQ(g_RT_Borg_Legs[74], QStringLiteral(".5"));
    EXPECT_EQ(g_RT_Test_Date, QStringLiteral("2015/10/20"));
    EXPECT_EQ(g_Walk_Start_Time_Text, QStringLiteral("14:10:00"));
    EXPECT_EQ(g_RT_Walk_End_Time, QString());
    EXPECT_EQ(g_RT_Elapsed_Sec, 900);
    EXPECT_EQ(g_RT_Wait_Sec, 12);
    // A full-width blank is text, not padding.
    EXPECT_EQ(g_RT_Comment, QStringLiteral("　息切れ"));
    EXPECT_EQ(g_RT_O2_Flow, QStringLiteral("2"));
    EXPECT_EQ(g_RT_O2_Use, 1);
    EXPECT_EQ(g_Walk_Remainder, QStringLiteral("35"));
    EXPECT_EQ(g_RT_Walk_Distance, QStringLiteral("435"));
    // Trimming stops at a line break: the three blanks at the end go, but the blank after the
    // first line break and both breaks stay.
    EXPECT_EQ(g_RT_Summary_Text, QStringLiteral("\r\n 歩行\r\n"));
}

// A summary stored with a NUL after its lines reads only up to the NUL.
TEST(RtLogLoad, SummaryEndsAtItsFirstNul) {
    store::Test_Record r;
    r.RT_Summary_Text = QStringLiteral("一覧\r\n  ");
    QByteArray bytes = store::encodeTestRecord(r);
    // A NUL followed by a letter: were the text read past the NUL, the X would show up in the
    // summary.
    bytes[11176 + 8] = '\0';
    bytes[11176 + 9] = 'X';
    live::loadRtLog(store::decodeTestRecord(bytes));
    EXPECT_EQ(g_RT_Summary_Text, QStringLiteral("一覧\r\n"));
}

}  // namespace
