#include "analysis/WindowExtremes.h"

#include <QDate>
#include <QTime>
#include <limits>

#include "common/Module1_Time.h"

namespace analysis {

Extremes windowExtremes(const SampleSeries& series, qint32 first, qint32 count) {
    Extremes e;
    const qint64 last = qint64(first) + count;
    const qint64 size = qint64(std::min(series.spo2.size(), series.pulse.size()));
    for (qint64 i = std::max<qint64>(first, 0); i <= last && i < size; ++i) {
        const int spo2 = series.spo2[std::size_t(i)];
        if (!isValidSample(spo2)) {
            continue;
        }
        const int pulse = series.pulse[std::size_t(i)];
        e.spo2Max = std::max(e.spo2Max, spo2);
        e.spo2Min = std::min(e.spo2Min, spo2);
        e.pulseMax = std::max(e.pulseMax, pulse);
        e.pulseMin = std::min(e.pulseMin, pulse);
    }
    return e;
}

std::optional<int> standardLineLevel(const StandardLineInputs& in) {
    qint64 level = 0;
    switch (in.mode) {
        case 0:
            level = in.fixedLevel;
            break;
        case 1:
            level = qint64(in.mean) + in.offset;
            break;
        case 2:
            level = qint64(in.firstMean) + in.offset;
            break;
        default:
            return std::nullopt;
    }
    if (level < std::numeric_limits<qint16>::min() || level > std::numeric_limits<qint16>::max()) {
        return std::nullopt;
    }
    return int(level);
}

QString windowDurationText(qint64 seconds) {
    const QString text = Module1::Sec_To_HMS(int(seconds), 0);
    return text.startsWith(QStringLiteral("00")) ? text.mid(4) : text;
}

std::optional<QString> headerDate(const QString& date) {
    const QString t = date.trimmed();
    for (const QString& form : {QStringLiteral("yyyy/M/d"), QStringLiteral("yyyy-M-d")}) {
        const QDate d = QDate::fromString(t, form);
        if (d.isValid()) {
            return d.toString(QStringLiteral("yyyy年MM月dd日"));
        }
    }
    return std::nullopt;
}

std::optional<QString> headerClock(const QString& time) {
    const QTime t = QTime::fromString(time.trimmed(), QStringLiteral("h:m:s"));
    if (!t.isValid()) {
        return std::nullopt;
    }
    return t.toString(QStringLiteral("hh時mm分ss秒"));
}

QString headerDateLine(const QString& date) {
    return QStringLiteral("検査日 ： ") + headerDate(date).value_or(QString());
}

QString headerStartLine(const QString& time) {
    return QStringLiteral("開始時刻 ： ") + headerClock(time).value_or(QString());
}

QString headerEndLine(const QString& time) {
    return QStringLiteral("終了時刻 ： ") + headerClock(time).value_or(QString());
}

}  // namespace analysis
