/*
 * Fixes the text rules behind three kinds of entry: lap times and standard speeds, the caption of
 * the print interval, and the report texts with their Enter order and width limits. Each rule is a
 * plain function from input to result, so the tests need no window and keep nothing between calls.
 * Where a function can decline to give a text, the tests check for an empty result instead of an
 * empty string.
 */
#include <gtest/gtest.h>

#include "settings/LapEntryRules.h"
#include "settings/PrintIntervalRules.h"
#include "settings/ReportTextRules.h"

namespace {

using settings::normalisedLapTime;

// Without a point the last two digits are seconds; with one, the part behind it is filled up on
// the right, so 5.3 means 5 minutes 30. Seconds from 60 up carry: 0575 is 5 minutes 75 and becomes
// 06分15秒. A carry that takes the minutes to 60 or 100 leaves them at 00, as 5965 and 9960 show. Of
// 12345 the first four digits count, while 123.4 keeps the last two digits of its minutes.
TEST(LapTimeEntry, EnterShapesTheBoxTextIntoMinutesAndSeconds) {
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"530", "05分30秒"},     {"5.3", "05分30秒"},     {"5.30", "05分30秒"},
        {"45", "00分45秒"},      {"5", "00分05秒"},       {".45", "00分45秒"},
        {"12.5", "12分50秒"},    {"123.4", "23分40秒"},   {"0575", "06分15秒"},
        {"5965", "00分05秒"},    {"9960", "00分00秒"},    {"12345", "12分34秒"},
        {"5分30秒", "00分00秒"}, {"12345秒", "12分34秒"}, {"", "00分00秒"},
        {" 530 ", "05分30秒"},   {"1:30", "00分30秒"},    {"7分", "00分00秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(normalisedLapTime(QString::fromUtf8(c.typed)), QString::fromUtf8(c.shown));
    }
}

// No value means there is nothing to rewrite. The shape alone decides, not the range: 99分99秒 stays
// although its seconds exceed 59.
TEST(LapTimeEntry, ATextAlreadyInFormIsLeftAlone) {
    EXPECT_FALSE(normalisedLapTime(QStringLiteral("05分30秒")));
    EXPECT_FALSE(normalisedLapTime(QStringLiteral("99分99秒")));
}

// Here the last digit is rounded, 4.567 to 4.57, and a missing leading zero is added. Text that is
// no number comes back unchanged, so an empty box does not turn into 0.00.
TEST(StandardSpeedText, NumbersTakeTheirDecimalsOtherTextsStay) {
    EXPECT_EQ(settings::fixedDecimals(QStringLiteral("4"), 2), QStringLiteral("4.00"));
    EXPECT_EQ(settings::fixedDecimals(QStringLiteral(" 4.567"), 2), QStringLiteral("4.57"));
    EXPECT_EQ(settings::fixedDecimals(QStringLiteral("75"), 1), QStringLiteral("75.0"));
    EXPECT_EQ(settings::fixedDecimals(QStringLiteral(".5"), 1), QStringLiteral("0.5"));
    EXPECT_EQ(settings::fixedDecimals(QStringLiteral("abc"), 2), QStringLiteral("abc"));
    EXPECT_EQ(settings::fixedDecimals(QString(), 2), QString());
}

// The unit behind the interval and the blank before the count are ignored in the product: 12秒
// times 15 gives 180. The result stays in seconds however large it is, as 3600 shows.
TEST(PrintInterval, MeasuringIntervalTimesTheThinningCount) {
    const struct {
        const char* interval;
        const char* count;
        const char* shown;
    } cases[] = {
        {"2秒", " 4", "印刷データ間隔　= 8 秒"},
        {"30秒", " 120", "印刷データ間隔　= 3600 秒"},
        {"2秒", "5", "印刷データ間隔　= 10 秒"},
        {"12秒", " 15", "印刷データ間隔　= 180 秒"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        EXPECT_EQ(settings::printIntervalCaption(QString::fromUtf8(c.interval),
                                                 QString::fromUtf8(c.count)),
                  QString::fromUtf8(c.shown));
    }
    // An empty interval or a count that is no number yields no caption at all.
    EXPECT_FALSE(settings::printIntervalCaption(QString(), QStringLiteral("4")));
    EXPECT_FALSE(settings::printIntervalCaption(QStringLiteral("2秒"), QStringLiteral("abc")));
}

// Each refusal changes one argument of the accepted call, so a failure points at a single
// condition. An interval of blanks counts as missing.
TEST(PrintInterval, ARecordingIsShownOnlyWithAnIntervalAndSamples) {
    EXPECT_TRUE(settings::recordingShown(QStringLiteral("2秒"), 100, 500));
    EXPECT_FALSE(settings::recordingShown(QStringLiteral("  "), 100, 500));
    EXPECT_FALSE(settings::recordingShown(QStringLiteral("2秒"), 0, 500));
    EXPECT_FALSE(settings::recordingShown(QStringLiteral("2秒"), -1, 500));
    EXPECT_FALSE(settings::recordingShown(QStringLiteral("2秒"), 100, 1));
}

TEST(ReportTexts, EnterRunsThroughTheHeadersAndTheItemNamesInTwoCycles) {
    const std::vector<int> headers = {0, 29, 7, 26, 6, 8, 9, 1, 27};
    for (std::size_t i = 0; i < headers.size(); ++i) {
        EXPECT_EQ(settings::reportTextNext(headers[i]), headers[(i + 1) % headers.size()]);
    }
    // The item names skip 6 to 9, which belong to the header cycle, so 5 leads to 10 and 25 leads
    // back to 2.
    std::vector<int> items = {2, 3, 4, 5};
    for (int i = 10; i <= 25; ++i) {
        items.push_back(i);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(settings::reportTextNext(items[i]), items[(i + 1) % items.size()]);
    }
    // Index 28 is in neither cycle and leads to itself.
    EXPECT_EQ(settings::reportTextNext(28), 28);
}

TEST(ReportTexts, EnterCutsAWholeCharacterAtATimeToTheFieldWidth) {
    EXPECT_EQ(settings::reportTextLimit(0), 50);
    EXPECT_EQ(settings::reportTextLimit(28), 50);
    EXPECT_EQ(settings::reportTextLimit(1), 40);
    EXPECT_EQ(settings::reportTextLimit(5), 20);
    EXPECT_EQ(settings::reportTextLimit(25), 20);

    // A full-width character counts as two towards the limit, so a width of 50 holds 25 of them
    // and a width of 20 holds 10.
    const QString wide26 = QString(26, QChar(0x3042));
    EXPECT_EQ(settings::confirmedReportText(0, wide26), QString(25, QChar(0x3042)));
    EXPECT_EQ(settings::confirmedReportText(10, QString(12, QChar(0x3042))),
              QString(10, QChar(0x3042)));
    // 19 single bytes and a double-byte character: the latter would pass the limit whole.
    const QString mixed = QString(19, u'a') + QChar(0x3042);
    EXPECT_EQ(settings::confirmedReportText(2, mixed), QString(19, u'a'));
    // Blanks around the text are removed as well.
    EXPECT_EQ(settings::confirmedReportText(1, QStringLiteral("  病院  ")), QStringLiteral("病院"));
}

}  // namespace
