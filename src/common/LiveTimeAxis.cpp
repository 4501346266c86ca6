/*
 * Turns the protocol's phase minutes and the sampling interval into sample counts, and a graph's
 * width in samples into nine time captions. Phase texts become seconds first, and one bad phase
 * voids the whole result. The captions go the other way: samples become hours and minutes, these a
 * span in seconds, and the span is cut into eighths.
 */
#include "common/LiveTimeAxis.h"

#include <cmath>
#include <limits>

#include "common/FieldNumbers.h"
#include "platform/Dora.h"

namespace live {

namespace {

qint64 roundEven(double value) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return static_cast<qint64>(std::nearbyint(value));
}

QString twoDigits(qint64 value) {
    // Keeps the last two digits: 5 gives "05", while 100 would give "00".
    return (QStringLiteral("00") + QString::number(value)).right(2);
}

}  // namespace

std::optional<int> phaseSeconds(const QString& minutes) {
    const std::optional<int> whole = mainwindow::wholeNumber16(minutes);
    if (!whole) {
        return std::nullopt;
    }
    const int seconds = *whole * 60;
    // The product is formed in int and then held to 16 bits: 546 minutes give 32760 and pass, 547
    // give 32820 and yield nothing.
    if (seconds < std::numeric_limits<qint16>::min() ||
        seconds > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return seconds;
}

std::optional<ProtocolSamples> protocolSamples(const QString& preMinutes,
                                               const QString& walkMinutes,
                                               const QString& postMinutes, int interval) {
    const std::optional<int> pre = phaseSeconds(preMinutes);
    const std::optional<int> walk = phaseSeconds(walkMinutes);
    const std::optional<int> post = phaseSeconds(postMinutes);
    if (!pre || !walk || !post || interval == 0) {
        return std::nullopt;
    }
    const double ci = interval;
    // The total is rounded once from the unrounded quotients, so it can differ from the sum of the
    // rounded phases. Phases of 1, 6 and 1 minutes at 40 s give 9 + 1.5 + 1.5 = 12, while the rest
    // and the recovery each round to 2.
    const std::optional<int> total = mainwindow::wholeNumber16(*walk / ci + *pre / ci + *post / ci);
    const std::optional<int> preRest = mainwindow::wholeNumber16(*pre / ci);
    const std::optional<int> recovery = mainwindow::wholeNumber16(*post / ci);
    if (!total || !preRest || !recovery) {
        return std::nullopt;
    }
    return ProtocolSamples{*total, *preRest, *recovery};
}

std::optional<std::array<QString, 9>> timeAxisCaptions(int windowSamples, int interval) {
    if (interval == 0) {
        return std::nullopt;
    }
    const double ci = interval;
    const qint64 perHour = roundEven(3600 / ci);
    const qint64 perMinute = roundEven(60 / ci);
    qint64 hours = 0;
    qint64 minutes = 0;
    if (windowSamples > perHour) {
        // perHour rounds to 0 from an interval of 7200 s on, and perMinute from 120 s on, so both
        // divisions need their guard. At 3 s, 1800 samples against 1200 per hour give 1 hour, and
        // the 600 left at 20 per minute give 30 minutes.
        hours = perHour == 0 ? 0 : windowSamples / perHour;
        if (hours >= 1) {
            const qint64 rest = roundEven(windowSamples - (3600 / ci) * hours);
            const qint64 restMinutes = perMinute == 0 ? 0 : rest / perMinute;
            minutes = restMinutes >= 1 ? restMinutes : 0;
        }
    } else {
        minutes = roundEven(windowSamples / (60 / ci));
    }
    const QString hourDigits = twoDigits(hours);
    const QString minuteDigits = twoDigits(minutes);
    qint64 span = 0;
    // An hour part of 24 is converted as 00 plus one day of 86400 seconds.
    if (hourDigits == QStringLiteral("24")) {
        span =
            platform::dora::Time2Num(QStringLiteral("00:") + minuteDigits + QStringLiteral(":00")) +
            86400;
    } else {
        span = platform::dora::Time2Num(hourDigits + u':' + minuteDigits + QStringLiteral(":00"));
    }
    const qint64 step = roundEven(span / 8.0);
    // The whole span picks the format for all captions, so one axis never mixes "mm:ss" with
    // "hh:mm". Ten minutes give 600 s and steps of 75 s, the first reading "01:15".
    const bool underAnHour =
        platform::dora::Num2Time(static_cast<qint32>(span)).left(2) == QStringLiteral("00");

    std::array<QString, 9> captions;
    captions[0] = QStringLiteral("00.00");
    for (int k = 1; k <= 8; ++k) {
        const QString time = platform::dora::Num2Time(static_cast<qint32>(k * step)).trimmed();
        captions[k] = underAnHour ? time.mid(3, 5) : time.left(5);
    }
    captions[8] += underAnHour ? QStringLiteral(" 秒") : QStringLiteral(" 分");
    return captions;
}

}  // namespace live
