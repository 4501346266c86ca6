#include "reports/ReportTwoText.h"

#include <gtest/gtest.h>

using namespace reports;

TEST(ReportTwoText, LapAverageIsTheValueOrTheUnderscores) {
    const QString heading = QStringLiteral("平均 分速 ：");
    const std::pair<const char*, const char*> cases[] = {
        {"平均 分速 ：  72.5(m)", "72.5(m)"},
        // The heading alone, also with blanks behind it: no laps were entered.
        {"平均 分速 ：", "_______"},
        {"平均 分速 ：   ", "_______"},
        // An empty caption is not the heading: an empty cell.
        {"", ""},
        // Without a colon the first ten characters.
        {"123456789012345", "1234567890"},
        // At most ten characters of the value.
        {"平均 分速 ：12345678901234", "1234567890"},
    };
    for (const auto& [caption, printed] : cases) {
        EXPECT_EQ(lapAverageText(QString::fromUtf8(caption), heading, QStringLiteral("_______")),
                  QString::fromUtf8(printed))
            << caption;
    }
}

TEST(ReportTwoText, LapTimeCarriesItsLapLength) {
    const QString eight = QStringLiteral("________");
    const struct {
        const char* caption;
        const char* length;
        const QString underscores;
        const char* printed;
    } cases[] = {
        {"平均ラップタイム：01分23秒", "30", eight, "01分23秒/30m"},
        {"平均ラップタイム： 00分58秒", " 100 ", eight, "00分58秒/100m"},
        {"平均ラップタイム：", "30", eight, "________"},
        {"平均ラップタイム：  ", "30", eight, "________"},
        // An empty caption is not the heading alone.
        {"", "30", eight, "/30m"},
        // The standard lap time has no underscores: the suffix is always printed.
        {"標準ラップタイム ：", "30", QString(), "/30m"},
        {"標準ラップタイム ：01分10秒", "50", QString(), "01分10秒/50m"},
        {"平均ラップタイム：", "30", QString(), "/30m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lapTimeWithLength(QString::fromUtf8(c.caption), QString::fromUtf8(c.length),
                                    c.underscores),
                  QString::fromUtf8(c.printed))
            << c.caption << " " << c.length;
    }
}

TEST(ReportTwoText, LapRowsOfTheComparedTest) {
    const QString ten = QStringLiteral("__________");
    const struct {
        const char* time;
        const char* length;
        const char* timeCell;
        const char* lengthCell;
    } cases[] = {
        {"00分28秒", "30", "00分28秒", "/   30 m"},
        {" 01分05秒 ", "100   ", "01分05秒", "/   100 m"},
        {"01分05秒", "1000", "01分05秒", "/   1000 m"},
        {"00分28秒", "", "00分28秒", "/    m"},
        // A lap not entered, or of blanks only, prints the underscores in both cells.
        {"", "30", "__________", "__________"},
        {"   ", "30", "__________", "__________"},
    };
    for (const auto& c : cases) {
        const LapCells cells =
            comparedLapCells(QString::fromUtf8(c.time), QString::fromUtf8(c.length));
        EXPECT_EQ(cells.time, QString::fromUtf8(c.timeCell)) << c.time;
        EXPECT_EQ(cells.length, QString::fromUtf8(c.lengthCell)) << c.time << c.length;
    }
    EXPECT_EQ(lapLengthCell(QStringLiteral("30        ")), QStringLiteral("/   30 m"));
}

TEST(ReportTwoText, WalkStopAndUnderscores) {
    const std::pair<const char*, const char*> stops[] = {
        {"歩行中止タイム ： 03分10秒", "03分10秒"},
        {"", "_________"},
        {"   ", "_________"},
        {"123456789012345678901234", "12345678901234567890"},
        {"歩行中止タイム：02分30秒 ", "02分30秒"},
        {"中止：ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
    };
    for (const auto& [caption, printed] : stops) {
        EXPECT_EQ(walkStopTime(QString::fromUtf8(caption)), QString::fromUtf8(printed)) << caption;
    }
    EXPECT_EQ(valueOrUnderscores(QStringLiteral("  7.41 "), QStringLiteral("_____")),
              QStringLiteral("7.41"));
    EXPECT_EQ(valueOrUnderscores(QStringLiteral("   "), QStringLiteral("_____")),
              QStringLiteral("_____"));
}

// A missing value is a text of half-width blanks only; a full-width blank is a value.
TEST(ReportTwoText, ValueOrItsUnderscores) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "__"}, {"   ", "__"}, {" 7.41 ", "7.41"}, {"\u3000", "\u3000"}, {"Ⅱ度", "Ⅱ度"}};
    for (const auto& [source, printed] : cases) {
        EXPECT_EQ(valueOrUnderscores(QString::fromUtf8(source), QStringLiteral("__")),
                  QString::fromUtf8(printed))
            << source;
    }
}

// The lap page's lines as walk-test report II of one test prints them: the value after the colon
// (counted from the value), a heading alone as underscores, the lap length after a slash.
TEST(ReportTwoText, LapPageLinesOfTheShownTest) {
    const QString speed = QStringLiteral("平均 分速 ：");
    const QString seven = QStringLiteral("_______");
    const std::pair<const char*, const char*> speeds[] = {
        {"平均 分速 ：", "_______"},        {"  平均 分速 ：  ", "_______"},
        {"平均 分速 ：52.3(m)", "52.3(m)"}, {"平均 分速 ：  52.3(m)", "52.3(m)"},
        {"52.345678901234", "52.3456789"},  {"", ""},
    };
    for (const auto& [line, printed] : speeds) {
        EXPECT_EQ(lapAverageText(QString::fromUtf8(line), speed, seven), QString::fromUtf8(printed))
            << line;
    }

    const QString lap = QStringLiteral(" 30 ");
    const QString eight = QStringLiteral("________");
    const std::pair<const char*, const char*> means[] = {
        {"平均ラップタイム：", "________"},
        {" 平均ラップタイム： ", "________"},
        {"平均ラップタイム：01分23秒", "01分23秒/30m"},
        {"", "/30m"},
    };
    for (const auto& [line, printed] : means) {
        EXPECT_EQ(lapTimeWithLength(QString::fromUtf8(line), lap, eight),
                  QString::fromUtf8(printed))
            << line;
    }
    EXPECT_EQ(lapTimeWithLength(QStringLiteral("標準ラップタイム ："), lap),
              QStringLiteral("/30m"));
    EXPECT_EQ(lapTimeWithLength(QStringLiteral("標準ラップタイム ：00分25秒"), QString()),
              QStringLiteral("00分25秒/m"));
}

TEST(ReportTwoText, AgeHeightAndWeightCarryTheirUnit) {
    EXPECT_EQ(withUnit(QStringLiteral("  "), QStringLiteral(" 歳")), QStringLiteral(" 歳"));
    EXPECT_EQ(withUnit(QStringLiteral(" 160.5 "), QStringLiteral(" cm")),
              QStringLiteral("160.5 cm"));
}
