#include <gtest/gtest.h>

#include "reports/TargetHrReportRules.h"

namespace {

struct PreWalkCase {
    const char* recovery;
    const char* pair;
    const char* baseline;
    const char* expected;
};

// Without a recovery the baseline stands; with one, characters 2 to 5 of the trimmed pair; a
// pair the analysis did not write gives nothing rather than a stale or sample value.
TEST(TargetHrReportRules, PreWalkRestValue) {
    const PreWalkCase cases[] = {
        {"*******", "( 72 - 95 )", "PR 70", "PR 70"},
        {"---", "( 72 - 95 )", "70", "70"},
        {" ******* ", "", "70", "70"},
        {"01分30秒", "( 72 - 95 )", "70", " 72 "},
        {"01分30秒", "  ( 72 - 95 )  ", "70", " 72 "},
        {"01分30秒", "( 100 - 95 )", "70", " 100"},
        {"01分30秒", "", "70", ""},
        {"01分30秒", "---", "70", ""},
        {"", "72 - 95", "70", ""},
    };
    for (const PreWalkCase& c : cases) {
        EXPECT_EQ(reports::preWalkRestText(QString::fromUtf8(c.recovery), QString::fromUtf8(c.pair),
                                           QString::fromUtf8(c.baseline)),
                  QString::fromUtf8(c.expected))
            << c.recovery << " / " << c.pair;
    }
}

TEST(TargetHrReportRules, ZoneRangeTrimsHalfWidthBlanksOnly) {
    EXPECT_EQ(reports::targetZoneRange(QStringLiteral(" 66 "), QStringLiteral("98  ")),
              QStringLiteral("66 ～ 98"));
    EXPECT_EQ(reports::targetZoneRange(QStringLiteral("115"), QStringLiteral("以上")),
              QStringLiteral("115 ～ 以上"));
    EXPECT_EQ(reports::targetZoneRange(QString(), QString()), QStringLiteral(" ～ "));
    EXPECT_EQ(reports::targetZoneRange(QStringLiteral("\u300066"), QStringLiteral("98")),
              QStringLiteral("\u300066 ～ 98"));
}

// The note names the limits the zones are drawn with: 40-60 %, 60-70 % and 70 % and over.
TEST(TargetHrReportRules, IntensityNoteGivesTheZonesLimits) {
    const QString note = reports::intensityNoteText();
    EXPECT_TRUE(note.contains(QStringLiteral("激しい運動 （ 70 % 以上 ）")));
    EXPECT_TRUE(note.contains(QStringLiteral("ややきつい運動 （ 60 ～ 70 % ）")));
    EXPECT_TRUE(note.contains(QStringLiteral("軽い運動 （ 40 ～ 60 % ）")));
    EXPECT_FALSE(note.contains(QStringLiteral("50 %")));
}

}  // namespace
