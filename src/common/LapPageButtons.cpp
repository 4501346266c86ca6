/*
 * Works out the state that follows a press of the lap page's buttons from the current one, without
 * keeping anything itself. The caption returned names the items now shown.
 */
#include "common/LapPageButtons.h"

namespace mainwindow {

namespace {
const QString kBoth = QStringLiteral("ﾗｯﾌﾟﾀｲﾑと速度");
const QString kLapTime = QStringLiteral("ラップタイム");
const QString kSpeed = QStringLiteral("速 度");
}  // namespace

int switchedSpeedUnit(int unit) {
    return unit == 0 ? 1 : 0;
}

LapItems nextLapItems(int cycle, bool compared, int dual, int mode) {
    if (compared) {
        const int next = (cycle + 1) % 3;
        return mode == 1 ? LapItems{next, dual, 0, kSpeed} : LapItems{next, dual, 1, kLapTime};
    }
    switch (cycle) {
        case 0:
            return {1, 1, mode, kBoth};
        case 1:
            return {2, 0, 1, kLapTime};
        // Any cycle other than 0 or 1 starts over at 0.
        default:
            return {0, 0, 0, kSpeed};
    }
}

}  // namespace mainwindow
