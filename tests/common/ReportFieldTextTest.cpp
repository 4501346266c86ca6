/*
 * Checks how texts made for the screen are taken apart and written anew for a printed report.
 * Header values are cut out behind their colon and then put into the report's date or time form,
 * so the two steps are tested together. Figures are taken from in front of their unit, with
 * underscores where there is nothing to print.
 */
#include <gtest/gtest.h>

#include "common/ReportFieldText.h"

TEST(PageFieldText, HeaderValuesAfterTheColon) {
    using reports::textAfterColon;
    EXPECT_EQ(textAfterColon(QStringLiteral("名前 ：  山田 太郎")), "山田 太郎");
    // Twenty characters of the name, whatever the blanks after the colon.
    EXPECT_EQ(textAfterColon(QStringLiteral("名前 ：  ") + QString(25, QChar(0x3042))),
              QString(20, QChar(0x3042)));
    // The number is the most characters to keep: 10 has room for the nine of a time, and 12 for
    // the eleven of a date.
    EXPECT_EQ(
        reports::reportTimeText(textAfterColon(QStringLiteral("開始時刻 ：  09時05分30秒"), 10)),
        "09時05分30秒");
    // Without a colon the text is taken from its beginning and still cut at the limit.
    EXPECT_EQ(textAfterColon(QStringLiteral("no colon here"), 7), "no colo");
    EXPECT_EQ(
        reports::reportDateText(textAfterColon(QStringLiteral("検査日 ： 2020年05月01日"), 12)),
        "2020年05月01日");
    EXPECT_EQ(reports::reportDateText(textAfterColon(QStringLiteral("検査日：  2020/05/01"), 12)),
              "2020年05月01日");
    EXPECT_EQ(reports::reportTimeText(QStringLiteral("10:00:05")), "10時00分05秒");
    EXPECT_EQ(reports::printDateText(QDate(2026, 12, 15)), "2026年12月15日");
}

TEST(PageFieldText, DistanceCellsKeepTheNumberBeforeTheUnit) {
    struct Case {
        const char* caption;
        char unit;
        bool underscoreIsBlank;
        const char* printed;
    };
    // The unit must be there: "420" alone prints as "___", just like a caption with no number
    // before its unit. For "Km" the search is for its first letter, K.
    const Case cases[] = {
        {"420 m", 'm', true, "420"},       {" 93 %", '%', true, "93"},
        {"450±50 m", 'm', true, "450±50"}, {"4.2 Km", 'K', false, "4.2"},
        {" m", 'm', true, "___"},          {"", 'K', false, "___"},
        {"___ m", 'm', true, "___"},       {"420", 'm', true, "___"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reports::numberBeforeUnit(QString::fromUtf8(c.caption), QChar(c.unit),
                                            c.underscoreIsBlank),
                  QString::fromUtf8(c.printed))
            << c.caption;
    }
    // The brackets and the blanks next to them go, but the blank between number and unit stays.
    EXPECT_EQ(reports::phaseLengthText(QStringLiteral("〔  6 分  〕")), "6 分");
    EXPECT_EQ(reports::phaseLengthText(QStringLiteral("〔  12 分  〕")), "12 分");
    EXPECT_EQ(reports::copyOrBlank(QStringLiteral("  "), QStringLiteral("_____")), "_____");
    // With the last argument true, a text of underscores and a slash counts as blank too, so the
    // substitute is used.
    EXPECT_EQ(reports::copyOrBlank(QStringLiteral("__/__"), QStringLiteral("x"), true), "x");
}

TEST(PageFieldText, LapLinesEndInTheShownLapLength) {
    EXPECT_EQ(reports::lapLengthFigure(QStringLiteral("/   100 m")), "100");
    EXPECT_EQ(reports::lapLengthFigure(QStringLiteral("/    30 m")), "30");
    // The caption loses its outer blanks, and the bare figure gets its unit back without a blank:
    // "/    30 m" ends up as "/ 30m".
    EXPECT_EQ(reports::lapTimeLine(QStringLiteral(" 平均ラップタイム：01分05秒 "),
                                   reports::lapLengthFigure(QStringLiteral("/    30 m"))),
              "平均ラップタイム：01分05秒 / 30m");
}
