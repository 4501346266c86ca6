/*
 * Checks the step from raw captions to table rows and drawable points, without a window.
 * recoveryTimeValues takes one RecoveryRow per slot and gives cleaned rows, the largest time, and
 * per series the seconds and break counts. recoveryPoints then turns a series into points, each
 * saying whether it starts a new line. The marks matter throughout: "---" or an empty text means
 * no result, while asterisks break the line.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graphs/RecoveryTimeValues.h"

namespace {

using graphs::RecoveryRow;
using graphs::RecoveryTimeValues;

using RecoverySlotRows = std::array<RecoveryRow, graphs::kRecoverySlots>;

// The values follow the field order of RecoveryRow: date, SpO2 time and pair, pulse time and pair.
// Both pairs are filled whatever the times are, so a test can see when they are dropped.
RecoveryRow recoveryValuesRow(const char* spo2, const char* pulse) {
    return {QStringLiteral("2024/03/05"), QString::fromUtf8(spo2), QStringLiteral("( 96 - 91 )"),
            QString::fromUtf8(pulse), QStringLiteral("( 72 - 98 )")};
}

// The tests a series draws, and which of them start a new line.
std::vector<std::pair<int, bool>> recoveryValuesDrawn(const graphs::RecoverySeries& series) {
    // Slots without a point are missing from the list, so the slot number, not the list index,
    // identifies a test.
    std::vector<std::pair<int, bool>> drawn;
    for (const graphs::RecoveryPoint& point : graphs::recoveryPoints(series)) {
        drawn.emplace_back(point.slot, point.startsLine);
    }
    return drawn;
}

TEST(RecoveryTimeValues, LongPulsePairsAreCompacted) {
    // Length is judged after trimming: "( 72 - 98 )" has 11 characters and keeps its blanks,
    // though its untrimmed text is longer than the 12 characters of "( 72 - 118 )", which loses
    // them.
    const std::pair<const char*, const char*> cases[] = {
        {"( 72 - 118 )", "(72-118)"},
        {"( 100 - 118 )", "(100-118)"},
        {" ( 72 - 98 ) ", "( 72 - 98 )"},
        {"", ""},
    };
    for (const auto& [pair, shown] : cases) {
        EXPECT_EQ(graphs::compactPulsePair(QString::fromUtf8(pair)), QString::fromUtf8(shown))
            << pair;
    }
}

TEST(RecoveryTimeValues, TableRowsKeepOrEmptyTheirCaptionsByMark) {
    RecoverySlotRows tests;
    tests[0] = {QStringLiteral("2024年03月05日"), QStringLiteral("02分30秒"),
                QStringLiteral(" ( 100 - 92 ) "), QStringLiteral("03分10秒"),
                QStringLiteral("( 72 - 118 )")};
    tests[1] = recoveryValuesRow("---", "*******");
    tests[2] = recoveryValuesRow("00分00秒", "");
    const RecoveryTimeValues values = graphs::recoveryTimeValues(tests);

    const RecoveryRow& shown = values.rows[0];
    EXPECT_EQ(shown.date, QStringLiteral("2024年03月05日"));
    // The SpO2 pair is never compacted, however long.
    EXPECT_EQ(shown.spo2Pair, QStringLiteral("( 100 - 92 )"));
    // Twelve characters, like the SpO2 pair above, but only the pulse pair is shortened.
    EXPECT_EQ(shown.pulsePair, QStringLiteral("(72-118)"));

    const RecoveryRow& marked = values.rows[1];
    // Dates with slashes are rewritten in the form the shown test already has.
    EXPECT_EQ(marked.date, QStringLiteral("2024年03月05日"));
    // No result empties the time and its pair together, whereas the asterisks below keep both and
    // count a break in their own series only.
    EXPECT_EQ(marked.spo2Time, QString());
    EXPECT_EQ(marked.spo2Pair, QString());
    EXPECT_EQ(marked.pulseTime, QStringLiteral("*******"));
    EXPECT_EQ(marked.pulsePair, QStringLiteral("( 72 - 98 )"));
    EXPECT_EQ(values.pulse.breaks[1], 1);
    EXPECT_EQ(values.spo2.breaks[1], 0);

    const RecoveryRow& atOnce = values.rows[2];
    EXPECT_EQ(atOnce.spo2Time, QStringLiteral("00分00秒"));
    EXPECT_EQ(atOnce.spo2Pair, QStringLiteral("( 96 - 91 )"));
    // A time of 0 is stored as 1 so that the point is drawn, while the row keeps the caption
    // 00分00秒.
    EXPECT_EQ(values.spo2.seconds[2], 1);
    EXPECT_EQ(atOnce.pulseTime, QString());
    EXPECT_EQ(atOnce.pulsePair, QString());

    // An unused slot must give an empty date, not a row of bare date signs.
    EXPECT_EQ(values.rows[5].date, QString());
    EXPECT_EQ(values.spo2.seconds[0], 150);
    EXPECT_EQ(values.pulse.seconds[0], 190);
}

TEST(RecoveryTimeValues, LargestTimeOverBothSeriesIgnoresAnAtOnceTime) {
    RecoverySlotRows tests;
    tests[0] = recoveryValuesRow("00分00秒", "00分00秒");
    // The stored 1 for an at-once time must not leak into the maximum.
    EXPECT_EQ(graphs::recoveryTimeValues(tests).maxSeconds, 0);
    tests[4] = recoveryValuesRow("01分00秒", "05分01秒");
    tests[9] = recoveryValuesRow("04分59秒", "*******");
    // 05分01秒 is 301 s and beats the 299 s of the SpO2 series in slot 9, so both series have to be
    // searched.
    EXPECT_EQ(graphs::recoveryTimeValues(tests).maxSeconds, 301);
}

TEST(RecoveryTimeValues, NoResultJoinsTheLineNotBackBreaksIt) {
    const struct {
        const char* between;
        std::vector<std::pair<int, bool>> drawn;
    } cases[] = {
        {"---", {{1, true}, {2, false}, {4, false}}},
        {"", {{1, true}, {2, false}, {4, false}}},
        {"*******", {{1, true}, {2, false}, {4, true}}},
    };
    for (const auto& [between, drawn] : cases) {
        // A fresh array for each mark; slot 0 and slots 5 to 9 stay empty and give no points.
        RecoverySlotRows tests;
        tests[1] = recoveryValuesRow("01分00秒", "01分00秒");
        tests[2] = recoveryValuesRow("02分00秒", "02分00秒");
        tests[3] = recoveryValuesRow(between, between);
        tests[4] = recoveryValuesRow("03分00秒", "03分00秒");
        const RecoveryTimeValues values = graphs::recoveryTimeValues(tests);
        // Leading empty tests leave the first drawn point to start the line.
        EXPECT_EQ(recoveryValuesDrawn(values.spo2), drawn) << between;
        EXPECT_EQ(recoveryValuesDrawn(values.pulse), drawn) << between;
    }
}

TEST(RecoveryTimeValues, BreaksRunOnOverConsecutiveGaps) {
    RecoverySlotRows tests;
    tests[0] = recoveryValuesRow("01分00秒", "01分00秒");
    tests[1] = recoveryValuesRow("*******", "*******");
    tests[2] = recoveryValuesRow("---", "---");
    tests[3] = recoveryValuesRow("02分00秒", "02分00秒");
    // The "---" in slot 2 does not cancel the break from slot 1, so slot 3 starts a new line. A
    // break in the last slot has no later point to affect and adds none.
    tests[9] = recoveryValuesRow("*******", "*******");
    const std::vector<std::pair<int, bool>> drawn = {{0, true}, {3, true}};
    EXPECT_EQ(recoveryValuesDrawn(graphs::recoveryTimeValues(tests).spo2), drawn);
}

}  // namespace
