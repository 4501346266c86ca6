#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The lap table's reading of its entries and captions, and the lap-time axis that fits the
// longest lap.
namespace graphs {

// An entry with no lap: empty, "00分00秒", or the design text "００分００秒" as a 10-byte record
// field leaves it ("００分００").
bool lapEntryEmpty(const QString& trimmed);

// The seconds of a "mm分ss秒" entry; a text that reads as no time counts as a zero lap.
int lapEntrySeconds(const QString& trimmed);

// The lap length a "/  100 m" caption shows; nothing when it holds no 16-bit number.
std::optional<int> lapCaptionLength(const QString& caption);

// A stored walking distance that says nothing was walked: "0", "0.0", ".00", "000" ...
bool walkDistanceZeroText(const QString& trimmed);

// "平均ラップタイム：mm分ss秒" of a lap-seconds total over the laps up to a position.
QString averageLapTimeText(int totalSeconds, int position);

// A lap's speed as the table shows it ("#0.0 m", "#0.00 km"), and the average speeds' captions
// over the laps up to `position`.
QString lapMminText(double mmin);
QString lapKmhText(double kmh);
QString averageMminText(double sum, int position);
QString averageKmhText(double sum, int position);

// The walking-distance box after an entered lap: a stored distance of zero is blanked; a stored
// distance fills an empty box; without one the box takes the laps' distance and the remainder
// (a remainder that is no number keeps `keptRemainder`). `box` is empty when the box stays.
struct LapDistanceBox {
    QString walkDistance;
    std::optional<QString> box;
    int remainderM = 0;
};
LapDistanceBox lapDistanceBox(const QString& walkDistance, const QString& box,
                              const QString& remainder, int lapDistance, int keptRemainder);

// The lap-time axis: the step number and seconds per division of nine divisions that hold the
// longest lap. Past 540 s the series goes on by 10 s a step so that no lap is drawn above the
// graph; nothing for a negative length.
struct LapAxisStep {
    int stepNo = 0;
    int seconds = 0;
};
std::optional<LapAxisStep> lapAxisStepFor(int longestSeconds);

// The ten tick captions, minutes and seconds as m:ss, and with all minute digits from ten
// minutes on.
QStringList lapAxisTickCaptions(int seconds);

// The axis top a tick caption gives back; nothing for a caption that is no time.
std::optional<int> lapAxisCaptionSeconds(const QString& caption);

}  // namespace graphs
