/*
 * Turns clicks and clock texts from the trend graphs into positions, captions and list rows. The
 * functions keep no state, and the captions cut their digits by fixed character positions.
 */
#include "graphs/GraphPick.h"

#include <cmath>

namespace graphs {

namespace {

// An index outside the vector yields a zero or an empty text, which lets walkStartListRows end at
// the data's end.
template <class T>
T pickAt(const std::vector<T>& v, qint64 i) {
    return i >= 0 && i < qint64(v.size()) ? v[std::size_t(i)] : T{};
}

}  // namespace

int plotPosition(double x) {
    // With the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(x));
}

QString walkStartCaption(const QString& time) {
    const qsizetype colon = time.indexOf(QStringLiteral("："));
    // From "08:15:30" the digits are taken at offsets 0, 3 and 6 after p.
    const qsizetype p = colon < 0 ? 0 : colon + 1;
    return QStringLiteral("歩行開始時刻 ：") + time.mid(p, 2) + QStringLiteral("時") +
           time.mid(p + 3, 2) + QStringLiteral("分") + time.mid(p + 6, 2) + QStringLiteral("秒");
}

QString walkStopCaption(const QString& phaseText) {
    const qsizetype bar = phaseText.indexOf(u'_');
    // Without a bar, indexOf gives -1 and the whole text is used.
    const QString elapsed = phaseText.mid(bar + 1).trimmed();
    return QStringLiteral("歩行中止タイム ： ") + elapsed.mid(0, 2) + QStringLiteral("分") +
           elapsed.mid(3, 2) + QStringLiteral("秒");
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
