/*
 * Checks the text, colour and band-count rules of the long-recording reports on plain values,
 * without opening a window or a report.
 */
#include <gtest/gtest.h>

#include "platform/Colors.h"
#include "reports/LongRecReportRules.h"

namespace rules = reports::longrecreport;

TEST(LongRecReportRules, ThresholdRowCaptions) {
    const struct {
        const char* caption;
        const char* printed;
    } below[] = {
        {"SpO2 ≦  90", "90："},
        {"SpO2 ≦ 100", "100："},
        {"SpO2 <  90", "90："},
        // No "<": five characters from the first, then trimmed.
        {" 88 percent", "88 p："},
        {"", "："},
    };
    // The number after the sign is trimmed and given a full-width colon; an empty caption still
    // yields the colon.
    for (const auto& c : below) {
        EXPECT_EQ(rules::belowCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.printed))
            << c.caption;
    }
    EXPECT_EQ(rules::withColon(QStringLiteral(" 連続上昇↑ 120 以上　")),
              QStringLiteral("連続上昇↑ 120 以上："));
    EXPECT_EQ(rules::bracketed(QStringLiteral("連続下降↓ 4 以上 ")),
              QStringLiteral("( 連続下降↓ 4 以上 )"));
    // Full-width blanks count as blank too, and a blank time prints as zero.
    EXPECT_EQ(rules::longestDeclineClock(QStringLiteral(" 　 ")), QStringLiteral("00:00:00"));
    EXPECT_EQ(rules::longestDeclineClock(QStringLiteral(" 01:02:03")), QStringLiteral("01:02:03"));
}

TEST(LongRecReportRules, CountCellsKeepOnlyAWarningColour) {
    // Only the button-face system colour turns white; a literal grey such as 0xE0E0E0 passes
    // through.
    EXPECT_EQ(rules::countCellBack(platform::syscolor::kButtonFace), platform::colour::kWhite);
    EXPECT_EQ(rules::countCellBack(0x00FFFF), 0x00FFFFu);
    EXPECT_EQ(rules::countCellBack(0xE0E0E0), 0xE0E0E0u);
}

TEST(LongRecReportRules, HourBandsUpToThirtySevenPanels) {
    // The input is the last panel's index, so bands = index + 1, capped at 37: 36 gives 37, and so
    // does 40.
    const int cases[][2] = {{0, 1}, {6, 7}, {7, 8}, {36, 37}, {40, 37}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules::hourBandsPrinted(c[0]), c[1]) << c[0];
    }
}
