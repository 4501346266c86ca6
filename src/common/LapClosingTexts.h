#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

// The lap page's closing texts worked out from plain values: the second lap pass over the
// shown test's entries, the titles and reference dates, the walk-minute axis and the standard
// captions.
namespace graphs {

struct LapPassInput {
    std::array<QString, 30> entries;  // lap i + 1 in element i, mm分ss秒
    QString lapLength;
    int cmpCount = 0;
    QString walkDistance;  // of the shown test's record
    QString distanceBox;   // what the walking-distance box holds before the pass
    QString walkRemainder;
    int lapDistance = 0;  // from the first loop; kept when the lap length is no number
};

struct LapPassResult {
    std::array<int, 30> lapSec{};
    int lapSecTotal = 0;
    int maxSec = 0;
    // Captions left as they were when no lap writes them.
    std::optional<QString> averageLapTime;
    std::optional<QString> averageMmin;
    std::optional<QString> averageKmh;
    std::optional<QString> distanceBox;
    std::array<QString, 30> lengths;
    std::array<QString, 30> mmin;
    std::array<QString, 30> kmh;
    bool walkDistanceBlanked = false;
    int lapDistance = 0;
};

LapPassResult lapPassTable(const LapPassInput& in);

// The average-speed heading and the enabled labels after the pass.
struct LapAverageHeading {
    QString averageSpeed;  // the caption of the average speed in the unit shown
    bool copyToKmhLine = false;
    bool noLap = false;  // no lap has an entry: the averages go dim with their headings alone
};
LapAverageHeading lapAverageHeading(const QString& averageLapTime, const QString& mminAverage,
                                    const QString& kmhAverage, int speedUnit);

struct LapTitleInput {
    int cmpCount = 0;
    int cmpIndex = 0;
    int refMode = 0;
    int displayMode = 0;
    int dual = 0;
    int speedUnit = 0;
    std::array<QString, 31> histDates;  // 0 the shown test, 1.. the past tests
    QString averageLapTime;             // Label25(0)
    QString averageSpeed;               // Label25(4)
    QString shownDateLine;              // the patient header's date line
};

struct LapTitleTexts {
    int cmpIndex = 0;
    QString title;
    // Captions a case leaves untouched are empty optionals.
    std::optional<QString> refHeading;   // Label25(12)
    std::optional<QString> cmpNumber;    // Label25(13)
    std::optional<QString> cmpDate;      // Label25(17)
    std::optional<QString> refDate;      // Label25(18)
    std::optional<QString> keptLapTime;  // Label25(11)
    std::optional<QString> keptSpeed;    // Label25(10)
    bool clearAverages = false;          // Label25(0), Label25(4) and Label39 emptied
    std::optional<QString> dateLine;     // Label25(31)
};

LapTitleTexts lapTitleTexts(const LapTitleInput& in);

// The walk-minute ticks across the lap graph (x from 20 to 1420) and the captions across the
// 1000 units of the strip below it, one per minute from 0 to `minutes`.
std::vector<double> lapMinuteTickXs(int minutes);
struct LapMinuteCaption {
    double x;
    QString text;
};
std::vector<LapMinuteCaption> lapMinuteCaptions(int minutes);

// Label25(82), Label25(3) and Label25(29): the standard lap time and speeds for the patient.
std::array<QString, 3> lapStandardCaptions(const QString& lapTime, const QString& mmin,
                                           const QString& kmh);

}  // namespace graphs
