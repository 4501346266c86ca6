/*
 * Reads row numbers and clock times out of list text and finds the plot position for a chosen
 * time. The clock parser serves both the walk-start rows and the plotted times, so both accept the
 * same format.
 */
#include "graphs/ListPick.h"

#include <QRegularExpression>

namespace graphs {

namespace {

constexpr int kListPickDaySeconds = 86400;

std::optional<int> listPickClockSeconds(const QString& text) {
    static const QRegularExpression clock(QStringLiteral("^(\\d\\d):([0-5]\\d):([0-5]\\d)$"));
    const QRegularExpressionMatch match = clock.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hours = match.captured(1).toInt();
    // The pattern lets any two digits through as hours, so 24 to 99 are turned away here.
    if (hours > 23) {
        return std::nullopt;
    }
    return hours * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

}  // namespace

std::optional<int> listRowNumber(const QString& row) {
    const QString trimmed = row.trimmed();
    const qsizetype blank = trimmed.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        return std::nullopt;
    }
    bool ok = false;
    const int number = trimmed.left(blank).trimmed().toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return number;
}

std::optional<int> walkStartRowSeconds(const QString& row) {
    // The offset counts from 0; a row too short gives a shorter text, which the clock pattern
    // rejects.
    return listPickClockSeconds(row.mid(8, 8));
}

int walkStartPosition(int chosenSeconds, store::PlotRead<QString> plotTimes, int windowSamples) {
    std::optional<int> first;
    int previous = 0;
    int day = 0;
    for (int i = 1; i <= windowSamples && i < int(plotTimes.size()); ++i) {
        const std::optional<int> seconds = listPickClockSeconds(plotTimes[std::size_t(i)]);
        if (!seconds) {
            continue;
        }
        if (!first) {
            first = *seconds;
        } else if (*seconds < previous) {
            // A time below the previous one means midnight was passed. With 23:59:50 plotted first
            // and 00:00:10 chosen, the choice becomes 86410, and the plotted 00:00:10 reaches it
            // as 10 + 86400.
            day += kListPickDaySeconds;
        }
        previous = *seconds;
        const int chosen =
            chosenSeconds < *first ? chosenSeconds + kListPickDaySeconds : chosenSeconds;
        if (*seconds + day >= chosen) {
            return i;
        }
    }
    return windowSamples + 1;
}

}  // namespace graphs
