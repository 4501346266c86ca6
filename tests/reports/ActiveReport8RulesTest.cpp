#include <gtest/gtest.h>

#include <QString>

#include "reports/ActiveReport8Rules.h"

namespace {

namespace r8rules = reports::report8;

struct R8TextCase {
    QString source;
    QString expected;
};

// A missing value is a text of half-width blanks only; a full-width blank is a value.
TEST(ActiveReport8Rules, ValueOrPlaceholder) {
    const R8TextCase cases[] = {
        {"", "__"}, {"   ", "__"}, {" 7.41 ", "7.41"}, {"\u3000", "\u3000"}, {"Ⅱ度", "Ⅱ度"}};
    for (const R8TextCase& c : cases) {
        EXPECT_EQ(r8rules::valueOr(c.source, QStringLiteral("__")), c.expected)
            << c.source.toStdString();
    }
    EXPECT_EQ(r8rules::withUnit(QStringLiteral("  "), QStringLiteral(" 歳")),
              QStringLiteral(" 歳"));
    EXPECT_EQ(r8rules::withUnit(QStringLiteral(" 160.5 "), QStringLiteral(" cm")),
              QStringLiteral("160.5 cm"));
}

TEST(ActiveReport8Rules, WalkStopAndRestCells) {
    EXPECT_EQ(r8rules::walkStopLine(QStringLiteral("  ")),
              QStringLiteral("歩行中止タイム：__________"));
    EXPECT_EQ(r8rules::walkStopLine(QStringLiteral(" 歩行中止タイム ： 04:10 ")),
              QStringLiteral("歩行中止タイム ： 04:10"));
    const QString blank = QStringLiteral("_________");
    EXPECT_EQ(r8rules::restCell(QStringLiteral(" ( 02:10 ) "), true), QStringLiteral("( 02:10 )"));
    EXPECT_EQ(r8rules::restCell(QStringLiteral(" "), true), blank);
    EXPECT_EQ(r8rules::restCell(QStringLiteral("00分30秒"), false), blank);
}

// The lap page's lines: the value after the colon (counted from the value), a heading alone as
// underscores, the lap length trimmed after a slash.
TEST(ActiveReport8Rules, LapPageLines) {
    const QString speed = QStringLiteral("平均 分速 ：");
    const R8TextCase speeds[] = {
        {"平均 分速 ：", "_______"},        {"  平均 分速 ：  ", "_______"},
        {"平均 分速 ：52.3(m)", "52.3(m)"}, {"平均 分速 ：  52.3(m)", "52.3(m)"},
        {"52.345678901234", "52.3456789"},  {"", ""},
    };
    for (const R8TextCase& c : speeds) {
        EXPECT_EQ(r8rules::meanSpeedText(c.source, speed), c.expected) << c.source.toStdString();
    }

    const QString lap = QStringLiteral(" 30 ");
    const R8TextCase means[] = {
        {"平均ラップタイム：", "________"},
        {" 平均ラップタイム： ", "________"},
        {"平均ラップタイム：01分23秒", "01分23秒/30m"},
        {"", "/30m"},
    };
    for (const R8TextCase& c : means) {
        EXPECT_EQ(r8rules::meanLapTimeText(c.source, lap), c.expected) << c.source.toStdString();
    }
    EXPECT_EQ(r8rules::lapTimeOnCourse(QStringLiteral("標準ラップタイム ："), lap),
              QStringLiteral("/30m"));
    EXPECT_EQ(r8rules::lapTimeOnCourse(QStringLiteral("標準ラップタイム ：00分25秒"), QString()),
              QStringLiteral("00分25秒/m"));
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
