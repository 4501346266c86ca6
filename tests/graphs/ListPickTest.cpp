/*
 * Checks how a picked list row is turned into a number or a time of day, and how a chosen walk
 * start is matched to a plot position. Rows that hold no usable value give nullopt, so headings
 * and notes can be told from data.
 */
#include <gtest/gtest.h>

#include "graphs/ListPick.h"

namespace {

TEST(ListPick, RowNumbers) {
    // The number has to lead the row: digits further in, as in the Spo2 heading or the 32000 note,
    // do not count.
    const struct {
        const char* row;
        std::optional<int> number;
    } cases[] = {
        {"    1   97  72 10:00:00", 1},
        {"   12  ***  *** 10:00:22", 12},
        {"   No Spo2 PR  測定時刻", std::nullopt},
        {"", std::nullopt},
        {"---32000行までの表示---", std::nullopt},
        {"  No 歩行開始時刻リスト", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(graphs::listRowNumber(QString::fromUtf8(c.row)), c.number);
    }
}

TEST(ListPick, RowTimes) {
    // Midnight gives 0, a valid result distinct from nullopt, while 24:00:00 is refused as outside
    // the day.
    const struct {
        const char* row;
        std::optional<int> seconds;
    } cases[] = {
        {"    1   10:00:02", 36002}, {"    7   00:00:00", 0},
        {"  900   23:59:59", 86399}, {"  No 歩行開始時刻リスト", std::nullopt},
        {"", std::nullopt},          {"    3   24:00:00", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(graphs::walkStartRowSeconds(QString::fromUtf8(c.row)), c.seconds);
    }
}

// Plot positions 1.. at 5-minute steps from a given start; position 0 is never plotted.
std::vector<QString> listPickTimes(int startSeconds, int count) {
    std::vector<QString> times{QString()};
    for (int i = 0; i < count; ++i) {
        // The remainder wraps the time at midnight, so 23:55 is followed by 00:00.
        const int t = (startSeconds + i * 300) % 86400;
        times.push_back(QStringLiteral("%1:%2:%3")
                            .arg(t / 3600, 2, 10, QLatin1Char('0'))
                            .arg(t / 60 % 60, 2, 10, QLatin1Char('0'))
                            .arg(t % 60, 2, 10, QLatin1Char('0')));
    }
    return times;
}

TEST(ListPick, WalkStartAcrossMidnight) {
    // 23:50, 23:55, 00:00, 00:05, 00:10 at positions 1..5.
    const std::vector<QString> times = listPickTimes(23 * 3600 + 50 * 60, 5);
    const struct {
        const char* what;
        int chosen;
        int position;
    } cases[] = {
        {"the first sample", 23 * 3600 + 50 * 60, 1},
        {"between two samples", 23 * 3600 + 52 * 60, 2},
        {"midnight", 0, 3},
        {"after midnight", 5 * 60, 4},
        {"past the last", 20 * 60, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The result is the first position at or after the chosen time in plot order, not by clock
        // value: 23:52 gives 2 and 00:00 gives 3. Beyond the last sample it is the count plus one,
        // here 6.
        EXPECT_EQ(graphs::walkStartPosition(c.chosen, times, 5), c.position);
    }
}

TEST(ListPick, WalkStartSkipsUnplottedPositionsAndStaysInTheWindow) {
    std::vector<QString> times = listPickTimes(36000, 6);
    // Cleared times stand for positions that are not plotted; the search passes over them.
    times[1].clear();
    times[2].clear();
    EXPECT_EQ(graphs::walkStartPosition(36000 + 2 * 300, times, 6), 3);
    // One second past the sample at position 3 already moves on to position 4.
    EXPECT_EQ(graphs::walkStartPosition(36000 + 2 * 300 + 1, times, 6), 4);
    // The time matches position 6, but only four positions are in the window, so the answer stops
    // at 5.
    EXPECT_EQ(graphs::walkStartPosition(36000 + 5 * 300, times, 4), 5);
}

}  // namespace
