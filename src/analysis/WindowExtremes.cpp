#include "analysis/WindowExtremes.h"

#include <QDate>
#include <QTime>
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <optional>

#include "common/Module1_Time.h"
#include "platform/WideLoops.h"

namespace analysis {

namespace {

using Numbers = std::array<int, 3>;

// The three numbers of `text` when it is three runs of digits, each of `fewest` to `most` of
// them, with `separator` between them and nothing else; none for any other text.
std::optional<Numbers> numbersApart(QStringView text, char16_t separator, const Numbers& most,
                                    const Numbers& fewest) {
    Numbers out{};
    qsizetype at = 0;
    for (std::size_t part = 0; part < out.size(); ++part) {
        if (part > 0) {
            if (at >= text.size() || text[at] != separator) {
                return std::nullopt;
            }
            ++at;
        }
        int digits = 0;
        int value = 0;
        while (at < text.size() && text[at] >= u'0' && text[at] <= u'9' && digits < most[part]) {
            value = value * 10 + (text[at].unicode() - u'0');
            ++digits;
            ++at;
        }
        if (digits < fewest[part]) {
            return std::nullopt;
        }
        out[part] = value;
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return out;
}

// Without a jump: a sample that is no reading, or a pulse code beside one, counts with the
// values the extremes start from, which change none of them, so that the compiler takes several
// samples at a step.
inline void take(Extremes& e, int spo2, int pulse) {
    constexpr Extremes kNone;
    const int reading = -int(isValidSample(spo2));
    const int rate = reading & -int(isPulseReading(pulse));
    e.spo2Max = std::max(e.spo2Max, (spo2 & reading) | (kNone.spo2Max & ~reading));
    e.spo2Min = std::min(e.spo2Min, (spo2 & reading) | (kNone.spo2Min & ~reading));
    e.pulseMax = std::max(e.pulseMax, (pulse & rate) | (kNone.pulseMax & ~rate));
    e.pulseMin = std::min(e.pulseMin, (pulse & rate) | (kNone.pulseMin & ~rate));
}

}  // namespace

PEDION_WIDE_LOOP Extremes windowExtremes(const SampleSeries& series, qint32 first, qint32 count) {
    Extremes e;
    const qint64 from = std::max<qint64>(first, 0);
    const qint64 size = qint64(std::min(series.spo2.size(), series.pulse.size()));
    const qint64 end = std::min(qint64(first) + count + 1, size);
    if (end <= from) {
        return e;
    }
    const int* spo2 = series.spo2.data() + from;
    const int* pulse = series.pulse.data() + from;
    const auto samples = std::size_t(end - from);
    // A count the compiler knows to be a multiple of its step, with the rest after it.
    const std::size_t whole = samples & ~std::size_t(7);
    for (std::size_t k = 0; k < whole; ++k) {
        take(e, spo2[k], pulse[k]);
    }
    for (std::size_t k = whole; k < samples; ++k) {
        take(e, spo2[k], pulse[k]);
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
    // A stored date is read by hand where it has its usual shape; Qt's parser of a format
    // takes many times as long and answers the same there.
    for (const char16_t separator : {u'/', u'-'}) {
        const std::optional<Numbers> n = numbersApart(t, separator, {4, 2, 2}, {4, 1, 1});
        if (const QDate d = n ? QDate((*n)[0], (*n)[1], (*n)[2]) : QDate(); d.isValid()) {
            return QStringLiteral("%1年%2月%3日")
                .arg(d.year(), 4, 10, QLatin1Char('0'))
                .arg(d.month(), 2, 10, QLatin1Char('0'))
                .arg(d.day(), 2, 10, QLatin1Char('0'));
        }
    }
    for (const QString& form : {QStringLiteral("yyyy/M/d"), QStringLiteral("yyyy-M-d")}) {
        const QDate d = QDate::fromString(t, form);
        if (d.isValid()) {
            return d.toString(QStringLiteral("yyyy年MM月dd日"));
        }
    }
    return std::nullopt;
}

std::optional<QString> headerClock(const QString& time) {
    const QString trimmed = time.trimmed();
    const std::optional<Numbers> n = numbersApart(trimmed, u':', {2, 2, 2}, {1, 1, 1});
    const QTime t = n && QTime::isValid((*n)[0], (*n)[1], (*n)[2])
                        ? QTime((*n)[0], (*n)[1], (*n)[2])
                        : QTime::fromString(trimmed, QStringLiteral("h:m:s"));
    if (!t.isValid()) {
        return std::nullopt;
    }
    return QStringLiteral("%1時%2分%3秒")
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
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
