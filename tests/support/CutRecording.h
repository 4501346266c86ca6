#pragma once

#include <QString>
#include <vector>

#include "common/WalkWindowCut.h"
#include "platform/Dora.h"
#include "store/PlotArray.h"

namespace testsupport {

// A recording as the loader leaves it: samples 0 to count at the interval from `start`, with
// distinct values so that moved samples can be told apart, and the series sized larger with 0
// and empty times behind; the clock turns at midnight. From `jumpAt` on the clock runs `jumpBy`
// seconds ahead.
struct CutRecording {
    std::vector<int> spo2, pulse, marked;
    std::vector<QString> time;
    store::PlotArray<int> plotNo;
    store::PlotTimes plotTime;
    std::vector<int> origSpo2, origPulse;
    std::vector<QString> origTime;
    store::PlotArray<int> origPlotNo;
    store::PlotTimes origPlotTime;

    CutRecording(int count, int interval, const QString& start, int jumpAt = -1, int jumpBy = 0) {
        const int size = count + 11;
        spo2.assign(size, 0);
        pulse.assign(size, 0);
        plotNo.assign(size, 0);
        marked.assign(size, 0);
        time.assign(size, QString());
        plotTime.assign(size, QString());
        const qint32 t0 = platform::dora::Time2Num(start);
        for (int i = 0; i <= count; ++i) {
            spo2[i] = 80 + i % 19;
            pulse[i] = 60 + i % 41;
            time[i] = platform::dora::Num2Time(
                (t0 + i * interval + (jumpAt >= 0 && i >= jumpAt ? jumpBy : 0)) % 86400);
            plotNo[i] = i;
            plotTime[i] = time[i];
            marked[i] = spo2[i];
        }
    }
    analysis::CutSeries series() { return {spo2, pulse, time, plotNo, plotTime, marked}; }
    analysis::CutSeriesCopies copies() {
        return {origSpo2, origPulse, origTime, origPlotNo, origPlotTime};
    }
};

}  // namespace testsupport
