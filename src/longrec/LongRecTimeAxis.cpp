#include "longrec/LongRecTimeAxis.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "common/Module1_Time.h"
#include "platform/Dora.h"

namespace longrec {

namespace {

constexpr qint32 kTimeAxisDay = 86400;

qint32 timeAxisRound(double value) {
    return static_cast<qint32>(std::nearbyint(value));
}

QString timeAxisTwoDigits(qint32 value) {
    return (QStringLiteral("00") + QString::number(value)).right(2);
}

// Hours are not wrapped at a day's end: 90000 seconds read 25:00:00.
QString timeAxisText(qint32 seconds) {
    return seconds <= kTimeAxisDay ? platform::dora::Num2Time(seconds)
                                   : Module1::Sec_To_HMS(seconds, 1);
}

// Whether `text` is "hh:mm:ss" of a time of the day, as a sample's time mostly is: it reads as
// itself, without a parse.
bool isClockOfDay(const QString& text) {
    if (text.size() != 8) {
        return false;
    }
    const auto digit = [&](int k) {
        const char16_t c = text[k].unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -100;
    };
    const int hours = digit(0) * 10 + digit(1);
    const int minutes = digit(3) * 10 + digit(4);
    const int seconds = digit(6) * 10 + digit(7);
    return text[2] == u':' && text[5] == u':' && hours >= 0 && hours <= 23 && minutes >= 0 &&
           minutes <= 59 && seconds >= 0 && seconds <= 59;
}

// A sample's time of day on the 24-hour clock; empty for an element that is not there or not a
// time of day.
QString timeAxisClock(std::span<const QString> times, qint64 index) {
    if (index < 0 || static_cast<std::size_t>(index) >= times.size()) {
        return {};
    }
    const QString& text = times[static_cast<std::size_t>(index)];
    if (isClockOfDay(text)) {
        return text;
    }
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:m:s"));
    return time.isValid() ? time.toString(QStringLiteral("hh:mm:ss")) : QString();
}

}  // namespace

std::optional<std::array<QString, 18>> timeAxisLabels(qint32 interval, int start, qint32 count,
                                                      std::span<const QString> times) {
    if (interval < 1 || interval > 119) {
        return std::nullopt;
    }
    const qint32 perHour = timeAxisRound(3600.0 / interval);
    const qint32 perMinute = timeAxisRound(60.0 / interval);
    qint32 hours = 0;
    qint32 minutes = 0;
    if (count >= perHour) {
        hours = count / perHour;
        const qint32 rest = timeAxisRound(count - 3600.0 / interval * hours);
        minutes = std::max(rest / perMinute, 0);
    } else {
        minutes = timeAxisRound(count / (60.0 / interval));
    }
    const qint32 span = hours == 24 && minutes == 0 ? kTimeAxisDay : interval * count;
    const qint32 division = timeAxisRound(span / 8.0);
    const bool minutesSeconds = span < 3600;

    std::array<QString, 18> labels;
    labels[0] = QStringLiteral("00:00");
    for (int k = 1; k <= 7; ++k) {
        const QString text = timeAxisText(k * division);
        labels[k] = minutesSeconds ? text.mid(3, 5) : text.left(5);
    }
    labels[8] = minutesSeconds ? timeAxisText(8 * division).mid(3, 5) + QStringLiteral("秒")
                               : timeAxisTwoDigits(hours) + u':' + timeAxisTwoDigits(minutes) +
                                     QStringLiteral("分");

    const qint32 sampleStep = timeAxisRound(count / 8.0);
    for (int k = 0; k <= 8; ++k) {
        labels[9 + k] = timeAxisClock(times, qint64(start) + qint64(k) * sampleStep);
    }
    // Past the end of the recording the last mark goes on by the step of the two before it.
    if (labels[17].isEmpty() && !labels[15].isEmpty() && !labels[16].isEmpty()) {
        const qint32 last = platform::dora::Time2Num(labels[16]);
        qint32 step = last - platform::dora::Time2Num(labels[15]);
        if (step < 0) {
            step += kTimeAxisDay;
        }
        const qint32 end = last + step;
        labels[17] = platform::dora::Num2Time(end <= kTimeAxisDay ? end : end - kTimeAxisDay);
    }
    return labels;
}

}  // namespace longrec
