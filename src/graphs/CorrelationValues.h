#pragma once

#include <QString>
#include <vector>

// The values of the recovery-time and walking-distance correlation graph, read from the texts
// of its table and its tick captions.
namespace graphs {

// The whole metres of a distance cell ("600.9 m"): the part before its first "m", halves to
// even; 0 for a missing distance ("m", "--- m", "___m", "___ m", empty) or a text that is no
// 16-bit number.
int correlationCellDistance(const QString& cell);

// The test date as the table shows it, "yyyy年mm月dd日"; a text that is no date stays as it is.
QString correlationDateCell(const QString& date);

// The largest time the time axis must show for a recovery of `seconds`: ten percent more,
// halves to even.
int correlationTimeMargin(int seconds);

// What a recovery cell without a time becomes: "*******" (not back within the rest) stays
// without a marker, "00分00秒" (back at once) stays and is plotted at 1 s, anything else blanks.
struct CorrelationMark {
    bool keepText = false;
    int seconds = 0;
};
CorrelationMark correlationMark(const QString& cell);

// The top distance of the scale from the caption of its last tick; 0 when it is no 16-bit
// number.
int correlationTopDistance(const QString& caption);

// The inner division lines of an axis `extent` long, one `step` apart, as the grid draws them:
// the first at one step, the last where one more step would no longer lie inside. The lines
// stop where a position leaves the 16-bit range.
std::vector<int> correlationGridLines(int step, double extent);

}  // namespace graphs
