/*
 * Pins the text and numbers behind the long-recording cursor by calling free functions with
 * literal inputs and comparing exact results, so spacing and the full-width colons count too.
 */
#include <gtest/gtest.h>

#include "longrec/LongRecCursor.h"

namespace {

TEST(LongRecCursor, ClockAndElapsedLines) {
    EXPECT_EQ(longrec::clockReadout(QStringLiteral(" 10:05:09 ")),
              QStringLiteral("測定時刻 _ 10：05：09"));
    // An empty time still yields the caption and both separators, with the digits left out.
    EXPECT_EQ(longrec::clockReadout(QString()), QStringLiteral("測定時刻 _ ：："));
    // The hours field appears from 3600 s on: 3596 is 59 x 60 + 56 and stays in two fields. Hours
    // don't wrap at a day, so 90000 s reads 25.
    const std::pair<qint64, const char*> elapsed[] = {
        {2710, "経過時間 _ 45：10"}, {3723, "経過時間 _ 01：02：03"},
        {3596, "経過時間 _ 59：56"}, {3600, "経過時間 _ 01：00：00"},
        {0, "経過時間 _ 00：00"},    {90000, "経過時間 _ 25：00：00"},
    };
    for (const auto& [seconds, text] : elapsed) {
        EXPECT_EQ(longrec::elapsedReadout(seconds), QString::fromUtf8(text)) << seconds;
    }
}

TEST(LongRecCursor, ValueLines) {
    // An SpO2 of 254 dashes out both lines though the pulse is 72, while 255 prints as a number. A
    // minus sign takes the place of the space before the value.
    const struct {
        int spo2, pulse;
        const char *s, *p, *fifth;
    } cases[] = {
        {95, 72, "SpO2 _ 95", "PR _ 72", nullptr}, {254, 72, "SpO2 _ ---", "PR _ ---", nullptr},
        {450, 72, "SpO2 _", "PR _", "Drop _"},     {255, 300, "SpO2 _ 255", "PR _ 300", nullptr},
        {0, -1, "SpO2 _ 0", "PR _-1", nullptr},
    };
    for (const auto& c : cases) {
        const longrec::ValueReadout v = longrec::valueReadout(c.spo2, c.pulse);
        EXPECT_EQ(v.spo2, QString::fromUtf8(c.s));
        EXPECT_EQ(v.pulse, QString::fromUtf8(c.p));
        EXPECT_EQ(v.fifth.has_value(), c.fifth != nullptr);
        if (c.fifth) {
            EXPECT_EQ(*v.fifth, QString::fromUtf8(c.fifth));
        }
    }
}

TEST(LongRecCursor, WidthsByTheClockOverMidnight) {
    // An end earlier than its start counts as the next day: 10 - 86390 + 86400 = 20.
    EXPECT_EQ(longrec::clockSpanSeconds(QStringLiteral("23:59:50"), QStringLiteral("00:00:10")),
              20);
    EXPECT_EQ(longrec::clockSpanSeconds(QStringLiteral("10:00:00"), QStringLiteral("10:05:00")),
              300);
    EXPECT_EQ(longrec::stepWidthCaption(20), QStringLiteral("[ 選択範囲_ 00:00:20 ]"));
}

// Outside the plot tables every condition counts as met.
TEST(LongRecCursor, EventClassAtAPlotPosition) {
    const graphs::AlarmLines limits{90, 50, 120};
    EXPECT_EQ(longrec::eventClassAt({95}, {70}, 1, limits), graphs::kAlarmArtefact);
    EXPECT_EQ(longrec::eventClassAt({95}, {70}, -1, limits), graphs::kAlarmArtefact);
    EXPECT_EQ(longrec::eventClassAt({95}, {70}, 0, limits), 0);
    // Position 1 now lies inside the tables; 89 is under 90 and 121 over 120.
    EXPECT_EQ(longrec::eventClassAt({95, 89}, {70, 121}, 1, limits), 5);
}

}  // namespace
