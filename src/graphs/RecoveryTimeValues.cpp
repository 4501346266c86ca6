/*
 * Prepares the recovery-time comparison in two stages. recoveryTimeValues copies each test's row,
 * formats its texts and fills the seconds and break flags of both series; recoveryPoints later
 * turns one series into points that either join the line or start a new one. Between the stages, 0
 * seconds means "no point".
 */
#include "graphs/RecoveryTimeValues.h"

#include <algorithm>

#include "common/ReportFieldText.h"
#include "graphs/RecoveryText.h"

namespace graphs {

namespace {

const QString kRecoveryNotBack = QStringLiteral("*******");
const QString kRecoveryAtOnce = QStringLiteral("00分00秒");

// The seconds of one series' time in a row, and what its mark does to the row and the line.
void recoverySlotSeries(QString& time, QString& pair, int slot, RecoverySeries& series,
                        int& maxSeconds) {
    int& seconds = series.seconds.at(std::size_t(slot));
    seconds = recoverySeconds(time);
    // Has to come before the marks are handled, or the 1 s given to "00分00秒" could raise the
    // maximum.
    maxSeconds = std::max(maxSeconds, seconds);
    if (seconds != 0) {
        return;
    }
    const QString mark = time.trimmed();
    if (mark == kRecoveryNotBack) {
        series.breaks.at(std::size_t(slot)) = 1;
    } else if (mark == kRecoveryAtOnce) {
        // 1 instead of 0, since recoveryPoints would drop a 0.
        seconds = 1;
    } else {
        time.clear();
        pair.clear();
    }
}

}  // namespace

QString compactPulsePair(const QString& pair) {
    const QString t = pair.trimmed();
    if (t.size() < 12) {
        return t;
    }
    // The cuts fit a two- or three-digit first number: "( 72 - 118 )" gives "72 " and "118 ", "(
    // 102 - 118 )" gives "102" and " 118", and trimming removes the blanks.
    return u'(' + t.mid(2, 3).trimmed() + u'-' + t.mid(7, 4).trimmed() + u')';
}

RecoveryTimeValues recoveryTimeValues(const std::array<RecoveryRow, kRecoverySlots>& tests) {
    RecoveryTimeValues values;
    for (int i = 0; i < kRecoverySlots; ++i) {
        const RecoveryRow& in = tests.at(std::size_t(i));
        RecoveryRow& row = values.rows.at(std::size_t(i));
        row.date = reports::reportDateText(in.date);
        row.spo2Time = in.spo2Time;
        row.spo2Pair = in.spo2Pair.trimmed();
        row.pulseTime = in.pulseTime;
        row.pulsePair = compactPulsePair(in.pulsePair);
        recoverySlotSeries(row.spo2Time, row.spo2Pair, i, values.spo2, values.maxSeconds);
        recoverySlotSeries(row.pulseTime, row.pulsePair, i, values.pulse, values.maxSeconds);
    }
    return values;
}

std::vector<RecoveryPoint> recoveryPoints(const RecoverySeries& series) {
    // A copy, because flags are moved along below while the series stays unchanged.
    std::array<int, kRecoverySlots + 1> breaks = series.breaks;
    breaks.front() = 1;
    std::vector<RecoveryPoint> points;
    for (int i = 0; i < kRecoverySlots; ++i) {
        const int seconds = series.seconds.at(std::size_t(i));
        int& flag = breaks.at(std::size_t(i));
        if (flag == 1) {
            flag = 0;
            if (seconds == 0) {
                // An empty slot hands its break on: a flag at slot 2 with no seconds at 2 and 3
                // reaches slot 4. From slot 9 it lands in the eleventh element.
                breaks.at(std::size_t(i) + 1) = 1;
                continue;
            }
            points.push_back({i, seconds, true});
        } else if (seconds != 0) {
            // A 0 without a flag is simply passed over, so the line joins across a test that has
            // no result.
            points.push_back({i, seconds, false});
        }
    }
    return points;
}

}  // namespace graphs
