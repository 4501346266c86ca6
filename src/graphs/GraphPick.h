#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The texts and positions of picking points on the trend graphs of a recording: the plot
// position of a click, the walk-start and walk-stop captions, and the rows of the walk-start
// list.
namespace graphs {

// The plot position of x in the graphs' units, a half going to the even neighbour.
int plotPosition(double x);

// "歩行開始時刻 ：hh時mm分ss秒" from a time "hh:mm:ss" or a text whose time follows a "：".
QString walkStartCaption(const QString& time);

// "歩行中止タイム ： mm分ss秒" from a phase read-out such as "歩行中 _ 04：30".
QString walkStopCaption(const QString& phaseText);

// The walk-start list: three heading rows, then one row per sample from `first` until the
// first sample whose SpO2 and pulse rate are both 0; the time stands at characters 9 to 16.
QStringList walkStartListRows(const std::vector<int>& spo2, const std::vector<int>& pulse,
                              const std::vector<QString>& time, qint64 first, qint64 count);

}  // namespace graphs
