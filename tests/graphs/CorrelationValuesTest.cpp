#include <gtest/gtest.h>

#include <vector>

#include "graphs/CorrelationValues.h"

namespace {

TEST(CorrelationValues, DistanceCellsToWholeMetres) {
    const std::pair<const char*, int> cases[] = {
        {"600.9 m", 601}, {"600.5 m", 600}, {"601.5 m", 602}, {" 480 m ", 480}, {"m", 0},
        {"--- m", 0},     {"___m", 0},      {"___ m", 0},     {"", 0},          {"0 m", 0},
        {"abc m", 0},     {"40000 m", 0},   {"480", 0},
    };
    for (const auto& [cell, metres] : cases) {
        EXPECT_EQ(graphs::correlationCellDistance(QString::fromUtf8(cell)), metres) << cell;
    }
}

TEST(CorrelationValues, DatesShownAsYearMonthDay) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026/3/7", "2026年03月07日"},       {" 2026/12/17 ", "2026年12月17日"},
        {"2026年12月17日", "2026年12月17日"}, {"", ""},
        {"yyyy/mm/dd", "yyyy/mm/dd"},
    };
    for (const auto& [date, cell] : cases) {
        EXPECT_EQ(graphs::correlationDateCell(QString::fromUtf8(date)), QString::fromUtf8(cell))
            << date;
    }
}

TEST(CorrelationValues, TimeAxisLeavesTenPercentRoom) {
    EXPECT_EQ(graphs::correlationTimeMargin(150), 165);
    EXPECT_EQ(graphs::correlationTimeMargin(200), 220);
    EXPECT_EQ(graphs::correlationTimeMargin(5), 6);
    EXPECT_EQ(graphs::correlationTimeMargin(0), 0);
}

TEST(CorrelationValues, RecoveryMarksKeptOrBlanked) {
    const struct {
        const char* cell;
        bool keep;
        int seconds;
    } cases[] = {
        {"*******", true, 0}, {"00分00秒", true, 1}, {" 00分00秒 ", true, 1},
        {"---", false, 0},    {"", false, 0},        {"ab分cd秒", false, 0},
    };
    for (const auto& c : cases) {
        const graphs::CorrelationMark mark = graphs::correlationMark(QString::fromUtf8(c.cell));
        EXPECT_EQ(mark.keepText, c.keep) << c.cell;
        EXPECT_EQ(mark.seconds, c.seconds) << c.cell;
    }
}

TEST(CorrelationValues, TopDistanceFromItsCaption) {
    EXPECT_EQ(graphs::correlationTopDistance(QStringLiteral(" 900")), 900);
    EXPECT_EQ(graphs::correlationTopDistance(QStringLiteral("540")), 540);
    EXPECT_EQ(graphs::correlationTopDistance(QStringLiteral("9:00")), 0);
    EXPECT_EQ(graphs::correlationTopDistance(QString()), 0);
}

TEST(CorrelationValues, GridLinesStopOneStepShortOfTheEdge) {
    EXPECT_EQ(graphs::correlationGridLines(100, 900),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800}));
    EXPECT_EQ(graphs::correlationGridLines(60, 540),
              (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480}));
    // A scale that holds no inner line still gets the first one.
    EXPECT_EQ(graphs::correlationGridLines(30, 20), (std::vector<int>{30}));
    EXPECT_TRUE(graphs::correlationGridLines(0, 900).empty());
    // A step that walks away from the scale ends where the 16-bit position overflows.
    EXPECT_EQ(graphs::correlationGridLines(-10000, 900),
              (std::vector<int>{-10000, -20000, -30000}));
}

}  // namespace
