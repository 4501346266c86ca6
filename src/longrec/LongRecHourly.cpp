#include "longrec/LongRecHourly.h"

#include "platform/Dora.h"
#include "store/TestSave.h"

int g_Hour_Panel_Last = 0;

namespace longrec {

namespace {

QString hourlyTimeAt(const std::vector<QString>& times, int k) {
    return k >= 0 && k < static_cast<int>(times.size()) ? times[k] : QString();
}

// A clock that wrote midnight as "24:00:00" is read as the first second of hour 00; the
// recording itself keeps the text it was given.
QString hourlyClockAt(const std::vector<QString>& times, int k) {
    const QString time = hourlyTimeAt(times, k);
    return time == QLatin1String("24:00:00") ? QStringLiteral("00:00:00") : time;
}

QString hourlyPrefix(const QString& time) {
    return time.left(3);
}

int hourlyUpFrom(int extreme, int limit) {
    int bound = 10;
    while (bound <= extreme && bound < limit) {
        bound += 10;
    }
    return bound;
}

int hourlyDownFrom(int extreme) {
    int bound = 90;
    while (bound >= extreme && bound > 0) {
        bound -= 10;
    }
    return bound;
}

}  // namespace

int hourSecond(const QString& time) {
    return platform::dora::Time2Num(QStringLiteral("00") + time.mid(2, 6));
}

int hourSetupCount(int count, int interval) {
    return store::roundHalfEven(static_cast<double>(count) * interval / 3600.0 + 1.0);
}

HourBounds hourFallbackBounds(int spo2Max, int spo2Min, int pulseMax, int pulseMin) {
    return {hourlyUpFrom(spo2Max, 100), hourlyDownFrom(spo2Min), hourlyUpFrom(pulseMax, 500),
            hourlyDownFrom(pulseMin)};
}

HourPass hourPass(const std::vector<QString>& times, int count, int rangeEnd) {
    HourPass pass;
    QString prefix = hourlyPrefix(hourlyClockAt(times, 0));
    int panel = 0;
    pass.marks.resize(1);
    for (int k = 1; k <= count; ++k) {
        const QString time = hourlyClockAt(times, k);
        if (panel == kHourPanelLast || time.isEmpty() || k == rangeEnd) {
            break;
        }
        const QString previous = hourlyClockAt(times, k - 1);
        const int before = platform::dora::Time2Num(previous);
        bool opens = true;
        int x = 0;
        if (before < platform::dora::Time2Num(prefix + QStringLiteral("59:59"))) {
            x = hourSecond(previous);
            pass.marks[panel].prefix = prefix;
            pass.marks[panel].endMark =
                QStringLiteral("%1:00").arg(prefix.left(2).toInt() + 1, 2, 10, QLatin1Char('0'));
            opens = platform::dora::Time2Num(time) < before;
        }
        if (opens) {
            prefix = hourlyPrefix(time);
            pass.marks[panel].endMark = prefix + QStringLiteral("00");
            ++panel;
            pass.marks.resize(panel + 1);
            x = hourSecond(time);
        }
        pass.places.push_back({k, panel, x, opens});
    }
    pass.lastPanel = panel;
    return pass;
}

}  // namespace longrec
