#pragma once

#include "graphs/AlarmClass.h"
#include "store/PlotRead.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// The read-out lines beside the range graphs and the event class named on the event strip.
namespace longrec {

// "測定時刻 _ hh：mm：ss" from a clock text "hh:mm:ss".
QString clockReadout(const QString& time);

// "経過時間 _ mm：ss" under an hour, else "経過時間 _ hh：mm：ss".
QString elapsedReadout(qint64 seconds);

// The SpO2 and pulse-rate lines, and the fifth line where the sample is a drop mark.
struct ValueReadout {
    QString spo2;
    QString pulse;
    std::optional<QString> fifth;
};
ValueReadout valueReadout(int spo2, int pulse);

// The width from a start mark to the cursor as the step writes it: "[ 選択範囲_ hh:mm:ss ]".
QString stepWidthCaption(qint64 seconds);

// Seconds from the clock text at the left end to the one at the right end, over midnight when
// the right one is earlier.
qint64 clockSpanSeconds(const QString& left, const QString& right);

// The clock text of a plot table at position p; empty outside the table, as where no sample
// was drawn.
QString plotTimeAt(const store::PlotTimes& times, qint64 p);

// The class at position p of the plot tables; outside them every condition counts as met.
int eventClassAt(const std::vector<int>& spo2, const std::vector<int>& pulse, qint64 p,
                 const graphs::AlarmLines& limits);
int eventClassAt(const store::PlotArray<int>& spo2, const store::PlotArray<int>& pulse, qint64 p,
                 const graphs::AlarmLines& limits);

}  // namespace longrec
