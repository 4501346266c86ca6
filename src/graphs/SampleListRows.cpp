#include "graphs/SampleListRows.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace graphs {

namespace {

constexpr int kListValuesWidth = 15;

// Writes the number right-aligned into the `width` characters at `out`: the last `width`
// characters of blanks followed by its decimal form. Rows are made by the ten thousand, so they
// are written in place.
void listRightAligned(QChar* out, qint64 value, int width) {
    char digits[24];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), value);
    const int length = int(end - digits);
    const int shown = std::min(length, width);
    for (int k = 0; k < shown; ++k) {
        out[width - shown + k] = QLatin1Char(digits[length - shown + k]);
    }
}

}  // namespace

QString sampleListRow(qint32 number, int spo2, int pulse, const QString& time) {
    QString row(kListValuesWidth, u' ');
    row.reserve(kListValuesWidth + time.size());
    QChar* out = row.data();
    listRightAligned(out, number, 5);
    if (spo2 == 254 || spo2 == 0) {
        for (const int at : {7, 8, 9, 11, 12, 13}) {
            out[at] = u'*';
        }
    } else {
        listRightAligned(out + 7, spo2, 3);
        listRightAligned(out + 11, pulse, 3);
    }
    row += time;
    return row;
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
