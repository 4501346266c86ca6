/*
 * Finds how long after the walk end the SpO2 and the pulse rate are back at the rest reference,
 * and turns a saved time text into a sample index again. The two public searches hand their
 * series, their comparison and the pulse filter to one shared search over the recovery samples.
 * savedRecoveryIndex reads the layout that recoveryTimeText writes, so the two must change
 * together.
 */
#include "analysis/RecoveryTimes.h"

#include <cmath>

#include "platform/Dora.h"

namespace analysis {

namespace {

// The walk's values never changed when its maximum equals its minimum; then the first reading
// gives "00分00秒" at the walk end, unfound, and so would every later one.
// A pulse code beside an SpO2 reading is no rate: the pulse search passes it by.
template <typename BackAt>
RecoveryPoint searchRecovery(const SampleSeries& series, qint32 first, const PhaseLengths& lengths,
                             int interval, bool walkUnchanged, std::span<const int> values,
                             bool pulseRates, BackAt backAt) {
    RecoveryPoint point;
    const qint32 walkEnd = lengths.walkEnd(first);
    const qint32 samples = lengths.recovery + lengths.extension;
    // Sample k lies k intervals after the walk end, so the walk's own last sample is not judged.
    // The search stops at the first value that is back; a later drop is not looked at.
    for (qint32 k = 1; k <= samples && !point.found; ++k) {
        const qint32 i = walkEnd + k;
        // isValidSampleAt also checks the bounds of both series, so it must stand before
        // values[i].
        if (!isValidSampleAt(series, i) || (pulseRates && !isPulseReading(values[i]))) {
            continue;
        }
        if (walkUnchanged) {
            point.text = QStringLiteral("00分00秒");
            point.index = walkEnd;
            return point;
        }
        if (!backAt(values[i])) {
            point.text = QStringLiteral("*******");
            point.value = values[i];
            point.index = 0;
        } else {
            // At interval 2 the 45th sample gives 90 seconds, hence "01分30秒".
            point.text = recoveryTimeText(k * interval);
            point.value = values[i];
            point.index = i;
            point.found = true;
        }
    }
    return point;
}

}  // namespace

QString recoveryTimeText(qint32 seconds) {
    const QChar zero(u'0');
    return QStringLiteral("%1分%2秒")
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

std::optional<RecoveryPoint> spo2Recovery(const SampleSeries& series, qint32 first,
                                          const PhaseLengths& lengths, int interval,
                                          const std::optional<RestReference>& reference,
                                          const Extremes& walk) {
    if (!reference) {
        return std::nullopt;
    }
    const int base = reference->spo2;
    // A walk without a reading keeps the start extremes 0 and 100, which differ, so it does not
    // count as unchanged.
    return searchRecovery(series, first, lengths, interval, walk.spo2Max == walk.spo2Min,
                          series.spo2, false, [base](int spo2) { return spo2 >= base; });
}

std::optional<RecoveryPoint> pulseRecovery(const SampleSeries& series, qint32 first,
                                           const PhaseLengths& lengths, int interval,
                                           const std::optional<RestReference>& reference,
                                           const Extremes& walk) {
    if (!reference) {
        return std::nullopt;
    }
    const int base = reference->pulse;
    return searchRecovery(series, first, lengths, interval, walk.pulseMax == walk.pulseMin,
                          series.pulse, true, [base](int pulse) { return pulse <= base; });
}

qint32 savedRecoveryIndex(const QString& timeText, int interval, qint32 first,
                          const PhaseLengths& lengths) {
    const QString t = timeText.trimmed();
    if (t == QStringLiteral("*******") || interval == 0) {
        return 0;
    }
    // The character between minutes and seconds is skipped: "01分30秒" becomes "00:01:30", 90
    // seconds, and at interval 2 the index lies 45 samples past the walk end.
    const qint32 seconds = platform::dora::Time2Num(QStringLiteral("00:") + t.mid(0, 2) +
                                                    QStringLiteral(":") + t.mid(3, 2));
    if (seconds < 0) {
        return 0;
    }
    return lengths.walkEnd(first) + static_cast<qint32>(std::nearbyint(double(seconds) / interval));
}

}  // namespace analysis
