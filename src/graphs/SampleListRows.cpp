#include "graphs/SampleListRows.h"

#include <algorithm>

namespace graphs {

namespace {

QString listRightAligned(qint64 value, int width) {
    return (QString(width, u' ') + QString::number(value)).right(width);
}

}  // namespace

QString sampleListRow(qint32 number, int spo2, int pulse, const QString& time) {
    const bool noValue = spo2 == 254 || spo2 == 0;
    const QString stars = QStringLiteral("***");
    return listRightAligned(number, 5) + QStringLiteral("  ") +
           (noValue ? stars : listRightAligned(spo2, 3)) + u' ' +
           (noValue ? stars : listRightAligned(pulse, 3)) + u' ' + time;
}

QStringList sampleListRows(const std::vector<int>& spo2, const std::vector<int>& pulse,
                           const std::vector<QString>& time, qint32 first, qint32 samples) {
    QStringList rows{QStringLiteral("   No Spo2 PR  測定時刻"), QString()};
    const qint64 held = qint64(std::min({spo2.size(), pulse.size(), time.size()}));
    qint32 number = 0;
    for (qint64 i = first; i < qint64(first) + samples; ++i) {
        ++number;
        if (i >= 0 && i < held) {
            rows << sampleListRow(number, spo2[i], pulse[i], time[i]);
        }
        if (i >= kSampleListLastIndex) {
            rows << QString() << QStringLiteral("---32000行までの表示---");
            break;
        }
    }
    return rows;
}

}  // namespace graphs
