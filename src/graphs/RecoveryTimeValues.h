#pragma once

#include <QString>
#include <array>
#include <vector>

// The values of the recovery-time comparison: the table rows, the seconds to plot per test and
// where each series' line breaks, for the shown test (slot 0) and up to nine past tests.
namespace graphs {

constexpr int kRecoverySlots = 10;

// One row of the comparison table, as the arrays or the result captions hold it.
struct RecoveryRow {
    QString date;
    QString spo2Time;
    QString spo2Pair;
    QString pulseTime;
    QString pulsePair;
};

// One series over the tests. Seconds of 0 mean no point; a break flag makes the next drawn
// point start a new line (the eleventh flag only takes a break after the last slot).
struct RecoverySeries {
    std::array<int, kRecoverySlots + 1> seconds{};
    std::array<int, kRecoverySlots + 1> breaks{};
};

struct RecoveryTimeValues {
    std::array<RecoveryRow, kRecoverySlots> rows;
    RecoverySeries spo2;
    RecoverySeries pulse;
    // The largest time over both series; "00分00秒" does not count, though it is drawn at 1 s.
    int maxSeconds = 0;
};

// A long PR pair "( 72 - 118 )" written compactly "(72-118)" to fit its cell; shorter ones as
// they are.
QString compactPulsePair(const QString& pair);

// The table's texts and the series of the given tests. A time of "*******" keeps its captions
// and breaks the line; an empty or "---" time empties its time and pair captions.
RecoveryTimeValues recoveryTimeValues(const std::array<RecoveryRow, kRecoverySlots>& tests);

// A point to draw: its slot, its seconds, and whether it starts a new line rather than joining
// the previous point. The first drawn point of a series always starts one.
struct RecoveryPoint {
    int slot = 0;
    int seconds = 0;
    bool startsLine = false;
};
std::vector<RecoveryPoint> recoveryPoints(const RecoverySeries& series);

}  // namespace graphs
