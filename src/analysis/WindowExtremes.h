#pragma once

#include <QString>
#include <optional>

#include "analysis/PhaseWindows.h"

// The figures that depend only on the window of the shown recording: its SpO2 and pulse-rate
// extremes, the SpO2 standard-line level, the measuring and analysis times and the header lines.
namespace analysis {

// Extremes of the valid samples from `first` to `first + count`, both included; indices outside
// the series change nothing.
Extremes windowExtremes(const SampleSeries& series, qint32 first, qint32 count);

struct StandardLineInputs {
    int mode = 0;
    int fixedLevel = 0;
    qint32 mean = 0;
    qint32 firstMean = 0;
    int offset = 0;
};

// 0 the fixed level, 1 the mean plus the offset, 2 the first mean plus the offset; nothing (the
// level stays) for another mode or a level beyond 16 bits.
std::optional<int> standardLineLevel(const StandardLineInputs& in);

// A duration as "mm分ss秒" under an hour, "hh時間mm分ss秒" from an hour on.
QString windowDurationText(qint64 seconds);

// "yyyy年mm月dd日" of a date "yyyy/m/d" or "yyyy-m-d", and "hh時mm分ss秒" of a clock "h:m:s";
// nothing for a text that is neither.
std::optional<QString> headerDate(const QString& date);
std::optional<QString> headerClock(const QString& time);

// The header lines: "検査日 ： yyyy年mm月dd日", "開始時刻 ： hh時mm分ss秒" and "終了時刻 ： ...". A
// date or time that is no date or time shows nothing after the heading.
QString headerDateLine(const QString& date);
QString headerStartLine(const QString& time);
QString headerEndLine(const QString& time);

}  // namespace analysis
