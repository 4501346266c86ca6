#pragma once

#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>

#include "RoadDriver.h"
#include "longrec/Form22.h"
#include "longrec/OverviewPage.h"
#include "shell/Form11.h"

namespace road {

// From the launcher's navigator, once `ready` holds: its way back to page 1, and there
// "SpO2・PRデータグラフ", until the long-recording window shows.
inline void longRecordingFromNavigator(Driver& road, std::function<bool()> ready) {
    constexpr int kNavigatorBack = 15;
    constexpr int kPageOneLongRecording = 10;
    road.then("navigator", std::move(ready),
              [] { press(Forms::Form11().SSPanel11[kNavigatorBack]); });
    road.pause(500);
    road.then("SpO2・PRデータグラフ",
              [] { press(Forms::Form11().SSPanel1[kPageOneLongRecording]); });
    road.then(
        "long-recording window", [] { return Forms::Form22().isModalShown(); }, [] {});
    road.pause(1000);
}

// The long-recording window's statistics of the shown recording: the measuring time, and the
// mean, maximum, minimum and their clock times of SpO2 and of the pulse rate.
inline QStringList shownLongRecStatistics() {
    Form22& f = Forms::Form22();
    QStringList shown;
    for (const int i : {15, 25, 26, 28, 27, 31, 29, 33, 30, 34, 32}) {
        shown << f.overviewPage().Label44[i].caption();
    }
    return shown;
}

// The same figures by hand for `count` samples from `start`, every `interval` seconds. The means
// and extremes take every sample; a maximum or minimum is timed at its first sample. The
// measuring time spans the samples, the last one ending it.
inline QStringList handLongRecStatistics(const std::function<int(int)>& spo2,
                                         const std::function<int(int)>& pulse, int count,
                                         QTime start, int interval) {
    const auto clockAt = [&](int i) {
        return start.addSecs(i * interval).toString(QStringLiteral("hh:mm:ss"));
    };
    qint64 spo2Sum = 0;
    qint64 pulseSum = 0;
    int spo2MaxAt = 0;
    int spo2MinAt = 0;
    int pulseMaxAt = 0;
    int pulseMinAt = 0;
    for (int i = 0; i < count; ++i) {
        spo2Sum += spo2(i);
        pulseSum += pulse(i);
        spo2MaxAt = spo2(i) > spo2(spo2MaxAt) ? i : spo2MaxAt;
        spo2MinAt = spo2(i) < spo2(spo2MinAt) ? i : spo2MinAt;
        pulseMaxAt = pulse(i) > pulse(pulseMaxAt) ? i : pulseMaxAt;
        pulseMinAt = pulse(i) < pulse(pulseMinAt) ? i : pulseMinAt;
    }
    const int seconds = (count - 1) * interval;
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return {two(seconds / 3600) + QStringLiteral("時間") + two(seconds % 3600 / 60) +
                QStringLiteral("分") + two(seconds % 60) + QStringLiteral("秒"),
            QString::number(double(spo2Sum) / count, 'f', 2),
            QString::number(spo2(spo2MaxAt)),
            clockAt(spo2MaxAt),
            QString::number(spo2(spo2MinAt)),
            clockAt(spo2MinAt),
            QString::number(double(pulseSum) / count, 'f', 2),
            QString::number(pulse(pulseMaxAt)),
            clockAt(pulseMaxAt),
            QString::number(pulse(pulseMinAt)),
            clockAt(pulseMinAt)};
}

}  // namespace road
