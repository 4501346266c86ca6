#pragma once

#include <QString>

// The result captions of the SpO2 area graph: the walk and recovery areas with their shares of
// the whole, and the three cumulative depth rows of the band table.
namespace graphs {

// A share in percent, rounded half up to two decimals from its first three, written shortest:
// 99.996 gives "100", 12.345 gives "12.35", 0.5 gives "0.5", 0.004 gives "0".
QString areaPercentText(double share);

// An area right-aligned in five characters, then its share in brackets: "  523 ( 45.2 % )".
// An area of more than five digits is written whole.
QString areaShareCaption(double area, const QString& share);

struct AreaSums {
    double walk = 0;
    double recovery = 0;
    double walkBand[3] = {0, 0, 0};
    double recoveryBand[3] = {0, 0, 0};
};

struct AreaResultCaptions {
    QString walk;
    QString recovery;
    // Rows from the reference down to range 1, to range 2 and to the bottom.
    QString rowArea[3];
    QString rowShare[3];
};

// A row that the row above already fills to 100 % shows "0" and "0 %".
AreaResultCaptions areaResultCaptions(const AreaSums& sums);

}  // namespace graphs
