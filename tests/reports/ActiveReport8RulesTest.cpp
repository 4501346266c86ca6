/*
 * Checks the text rules behind the report's cells on plain strings, with no window or report
 * object: raw captions go in, and either the trimmed text or a row of underscores for a missing
 * value must come out.
 */
#include <gtest/gtest.h>

#include <QString>

#include "reports/ActiveReport8Rules.h"

namespace {

namespace r8rules = reports::report8;

struct R8TextCase {
    QString source;
    QString expected;
};

TEST(ActiveReport8Rules, WalkStopAndRestCells) {
    EXPECT_EQ(r8rules::walkStopLine(QStringLiteral("  ")),
              QStringLiteral("歩行中止タイム：__________"));
    EXPECT_EQ(r8rules::walkStopLine(QStringLiteral(" 歩行中止タイム ： 04:10 ")),
              QStringLiteral("歩行中止タイム ： 04:10"));
    // Shorter than the blank of the walk stop line and the lap cells, so they can't share one
    // constant.
    const QString blank = QStringLiteral("_________");
    EXPECT_EQ(r8rules::restCell(QStringLiteral(" ( 02:10 ) "), true), QStringLiteral("( 02:10 )"));
    EXPECT_EQ(r8rules::restCell(QStringLiteral(" "), true), blank);
    // The flag outranks the text: a recorded 00分30秒 still gives the blank.
    EXPECT_EQ(r8rules::restCell(QStringLiteral("00分30秒"), false), blank);
}

TEST(ActiveReport8Rules, LapRowsBlankBothCellsOfAMissingLap) {
    const r8rules::LapRow recorded =
        r8rules::lapRow(QStringLiteral(" 00分24秒 "), QStringLiteral("/   30 m "));
    EXPECT_EQ(recorded.time, QStringLiteral("00分24秒"));
    EXPECT_EQ(recorded.length, QStringLiteral("/   30 m"));
    const r8rules::LapRow missing =
        r8rules::lapRow(QStringLiteral("  "), QStringLiteral("/   30 m"));
    EXPECT_EQ(missing.time, QStringLiteral("__________"));
    EXPECT_EQ(missing.length, QStringLiteral("__________"));
}

}  // namespace
