/*
 * Formats durations, means, shares, rates, thresholds and scale values as caption texts. The
 * functions keep no state; many pad with blanks and cut to a set number of characters so that
 * captions line up.
 */
#include "longrec/LongRecStatsText.h"

#include "analysis/WindowExtremes.h"
#include "common/Module1_Time.h"
#include "platform/Dora.h"

namespace longrec {

QString durationCaption(qint64 seconds) {
    return Module1::Sec_To_HMS(int(seconds), 0);
}

QString lengthCaption(const QString& hms) {
    // A negative result marks a text that is not a time and gives an empty caption.
    const qint32 seconds = platform::dora::Time2Num(hms.trimmed());
    return seconds < 0 ? QString() : durationCaption(seconds);
}

QString shortDuration(qint64 seconds) {
    return durationCaption(seconds).right(6);
}

QString longDuration(qint64 seconds) {
    return analysis::windowDurationText(seconds);
}

QString meanText(double mean) {
    // Always five characters for means from 0 up to 999: 7.5 gives "07.50", and 100 gives
    // "100.00", cut to "100.0".
    return QStringLiteral("%1").arg(mean, 5, 'f', 2, QLatin1Char('0')).left(5);
}

std::optional<QString> shareText(qint64 part, qint64 whole) {
    // No value rather than a division by zero; the caller chooses what to show instead.
    if (whole == 0) {
        return std::nullopt;
    }
    return QString::number(double(part) / double(whole) * 100.0, 'f', 2) + QStringLiteral(" %");
}

std::optional<QString> perHourText(int count, qint64 seconds) {
    if (seconds == 0) {
        return std::nullopt;
    }
    // Cut, not rounded: 20 runs in 10800 seconds are 6.666... per hour, shown as "6.66".
    return QString::number(double(count) / double(seconds) * 3600.0, 'g', 15).left(4);
}

QString notMeasuredText() {
    return QStringLiteral("---");
}

QString clockText(const QString& time) {
    return time.trimmed().isEmpty() ? QStringLiteral("00:00:00") : time;
}

QString referenceCaption(const QString& literal, int reference) {
    return literal + (QStringLiteral("  ") + QString::number(reference)).right(3);
}

QString declineCaption(int row, int threshold) {
    const QString number = QString::number(threshold);
    // Row 2 keeps its leading blank at any width, so 10 gives " 10"; the other rows are held to
    // two characters, so 4 gives " 4" and 10 gives "10".
    const QString value =
        row == 2 ? QStringLiteral(" ") + number : (QStringLiteral(" ") + number).right(2);
    return QStringLiteral("連続下降↓") + value + QStringLiteral(" 以上");
}

QString riseCaption(int row, int threshold) {
    const QString number = QString::number(threshold);
    // Row 0 is not padded; in the other rows 5 becomes "  5" and 10 becomes " 10".
    const QString value = row == 0 ? number : (QStringLiteral("  ") + number).right(3);
    return QStringLiteral("連続上昇↑ ") + value + QStringLiteral(" 以上");
}

QString scaleTopCaption(int top) {
    return (QStringLiteral("   ") + QString::number(top)).right(3);
}

QString scaleStepCaption(int top, int step) {
    // Steps go down from the top in sixths, reaching 0 at step 6: a top of 120 at step 2 gives 80,
    // shown as " 80".
    const double value = top - double(top) / 6.0 * step;
    return (QStringLiteral("    ") + QString::number(value, 'g', 15)).right(3);
}

}  // namespace longrec
