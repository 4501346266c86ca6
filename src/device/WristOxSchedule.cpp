/*
 * Works out the "HH:MM" waiting and total times of a programmed recording from text dates and
 * times. Dates become day numbers and times become seconds, and a day of 0 or a negative time
 * counts as unreadable and ends in "00:00". Spans that cross days go through durationOver,
 * same-day spans straight to durationText, which does the rounding for both.
 */
#include "device/WristOxSchedule.h"

#include "platform/Dora.h"

namespace device::wristox {

namespace {

const QString kNone = QStringLiteral("00:00");

qint32 dayOf(const QString& date) {
    return platform::dora::JDate2Num(date.trimmed());
}

qint32 secondsOf(const QString& time) {
    return platform::dora::Time2Num(time.trimmed());
}

// Pads but never cuts, so 100 hours or more keep their third digit.
QString zeroPadded(qint64 value) {
    return QString::number(value).rightJustified(2, '0');
}

// From the time of day `from` to `to`, `days` calendar days later: a time of day not later than
// `from` takes one of the days.
QString durationOver(qint64 days, qint32 from, qint32 to) {
    qint64 hours = days * 24;
    qint64 seconds = to - from;
    // Example: 22:00 to 06:00 one day later gives -57600 s; the borrowed day makes that 28800 s
    // and takes the 24 hours back, so the result is 08:00. Equal times one day apart give 24:00.
    if (to <= from) {
        seconds += 86400;
        hours -= 24;
    }
    return durationText(hours, seconds);
}

}  // namespace

QString durationText(qint64 hours, qint64 seconds) {
    hours += seconds / 3600;
    seconds %= 3600;
    qint64 minutes = seconds / 60;
    const qint64 rest = seconds % 60;
    // Half a minute goes to the even minute: 90 s and 150 s both read 00:02.
    if (rest > 30 || (rest == 30 && minutes % 2 == 1)) {
        ++minutes;
    }
    // 3599 s is 59 minutes and 59 s, rounds up to 60 minutes and so reads 01:00.
    if (minutes == 60) {
        minutes = 0;
        ++hours;
    }
    return zeroPadded(hours) + ':' + zeroPadded(minutes);
}

QString waitingTime(const QString& startDate, const QString& startTime, const QString& deviceDate,
                    const QString& deviceTime) {
    const qint32 start = dayOf(startDate);
    const qint32 today = dayOf(deviceDate);
    if (start == 0 || today == 0 || start < today) {
        return kNone;
    }
    const qint32 s = secondsOf(startTime);
    if (start > today) {
        // For a later day the device clock is cut to the whole minute, 10:15:42 counting as
        // 10:15:00; on the start day itself the seconds are kept.
        const qint32 t = secondsOf(deviceTime.trimmed().left(5) + QStringLiteral(":00"));
        if (s < 0 || t < 0) {
            return kNone;
        }
        return durationOver(start - today, t, s);
    }
    const qint32 t = secondsOf(deviceTime);
    if (s < 0 || t < 0 || s <= t) {
        return kNone;
    }
    return durationText(0, s - t);
}

QString totalTime(const QString& startDate, const QString& startTime, const QString& stopDate,
                  const QString& stopTime, const QString& deviceDate, const QString& deviceTime) {
    const qint32 start = dayOf(startDate);
    const qint32 stop = dayOf(stopDate);
    const qint32 today = dayOf(deviceDate);
    const qint32 s = secondsOf(startTime);
    // A start equal to the device clock has not yet passed here, so the total is still given at
    // that second, while waitingTime already returns "00:00".
    if (start == 0 || stop == 0 || today > start || (start == today && secondsOf(deviceTime) > s)) {
        return kNone;
    }
    if (stop < start) {
        return kNone;
    }
    const qint32 e = secondsOf(stopTime);
    if (e < 0 || s < 0) {
        return kNone;
    }
    if (stop > start) {
        return durationOver(stop - start, s, e);
    }
    return e > s ? durationText(0, e - s) : kNone;
}

}  // namespace device::wristox
