#include "graphs/GraphPick.h"

#include <cmath>

#include "analysis/WalkWindowCut.h"

namespace graphs {

namespace {

constexpr int kPickHour = 3600;

template <class T>
T pickAt(const std::vector<T>& v, qint64 i) {
    return i >= 0 && i < qint64(v.size()) ? v[std::size_t(i)] : T{};
}

QString pickTwo(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Minutes "：" seconds, with hours and ":" from one hour on.
QString pickElapsed(int seconds) {
    if (seconds >= kPickHour) {
        return pickTwo(seconds / kPickHour) + u':' + pickTwo(seconds / 60 % 60) + u':' +
               pickTwo(seconds % 60);
    }
    return pickTwo(seconds / 60) + QStringLiteral("：") + pickTwo(seconds % 60);
}

QString pickValue(int value) {
    return value == analysis::kEmptySample ? QStringLiteral(" ---") : QString::number(value);
}

}  // namespace

int plotPosition(double x) {
    return int(std::nearbyint(x));
}

QString walkStartCaption(const QString& time) {
    const qsizetype colon = time.indexOf(QStringLiteral("："));
    const qsizetype p = colon < 0 ? 0 : colon + 1;
    return QStringLiteral("歩行開始時刻 ：") + time.mid(p, 2) + QStringLiteral("時") +
           time.mid(p + 3, 2) + QStringLiteral("分") + time.mid(p + 6, 2) + QStringLiteral("秒");
}

QString walkStopCaption(const QString& phaseText) {
    const qsizetype bar = phaseText.indexOf(u'_');
    const QString elapsed = phaseText.mid(bar + 1).trimmed();
    return QStringLiteral("歩行中止タイム ： ") + elapsed.mid(0, 2) + QStringLiteral("分") +
           elapsed.mid(3, 2) + QStringLiteral("秒");
}

Readout graphReadout(const ReadoutInputs& in, int position) {
    Readout r;
    r.time = pickAt(in.plotTime, position);
    if (r.time.isEmpty()) {
        r.time = QStringLiteral("---");
        r.phase = QStringLiteral("---");
        r.spo2 = QStringLiteral(" _ ---");
        r.pulse = QStringLiteral("PR _ ---");
        return r;
    }
    if (!in.walkWindow || position < in.walkStart) {
        r.phase = QStringLiteral("   歩行前 _ ") + pickElapsed(position * in.interval);
    } else if (position < in.walkEnd) {
        r.phase =
            QStringLiteral("   歩行中 _ ") + pickElapsed((position - in.walkStart) * in.interval);
    } else {
        r.phase =
            QStringLiteral("   歩行後 _ ") + pickElapsed((position - in.walkEnd) * in.interval);
    }
    r.spo2 = QStringLiteral(" _") + pickValue(pickAt(in.plotSpo2, position));
    r.pulse = QStringLiteral("PR _") + pickValue(pickAt(in.plotPulse, position));
    return r;
}

QStringList walkStartListRows(const std::vector<int>& spo2, const std::vector<int>& pulse,
                              const std::vector<QString>& time, qint64 first, qint64 count) {
    QStringList rows{QString(), QStringLiteral("  No 歩行開始時刻リスト"), QString()};
    int n = 0;
    for (qint64 i = first; i < first + count; ++i) {
        if (pickAt(spo2, i) == 0 && pickAt(pulse, i) == 0) {
            break;
        }
        ++n;
        rows << QStringLiteral("%1   %2").arg(n, 5).arg(pickAt(time, i));
    }
    return rows;
}

}  // namespace graphs
