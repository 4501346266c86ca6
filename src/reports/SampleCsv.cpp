#include "reports/SampleCsv.h"

#include "store/Cp932.h"
#include "store/Globals.h"

namespace reports {

namespace {

// The digits right-aligned in n characters; a longer number keeps its last n.
QString csvRightAligned(int value, int n) {
    const QString digits = QString::number(value);
    return digits.size() > n ? digits.right(n) : digits.rightJustified(n, u' ');
}

void csvQuotedLine(QString& out, const QString& a, const QString& b, const QString& c,
                   const QString& d) {
    out += u'"' + a + QStringLiteral("\",\"") + b + QStringLiteral("\",\"") + c +
           QStringLiteral("\",\"") + d + QStringLiteral("\"\r\n");
}

}  // namespace

QByteArray samplesCsv(const std::vector<CsvSample>& samples, const QString& invalidText) {
    QString text;
    text.reserve(static_cast<qsizetype>(samples.size()) * 32 + 32);
    csvQuotedLine(text, QStringLiteral("   No"), QStringLiteral("SpO2 "), QStringLiteral("PR"),
                  QStringLiteral("測定時刻"));
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const CsvSample& sample = samples[k];
        if (sample.spo2 == 0 && sample.pulse == 0) {
            break;
        }
        const bool invalid = sample.spo2 == 254;
        csvQuotedLine(text, csvRightAligned(static_cast<int>(k), 8),
                      invalid ? invalidText : csvRightAligned(sample.spo2, 3),
                      invalid ? invalidText : csvRightAligned(sample.pulse, 3), sample.time);
    }
    return store::cp932::encode(text);
}

std::vector<CsvSample> shownWindowSamples() {
    std::vector<CsvSample> samples;
    if (g_Window_First < 0 || g_Window_Samples <= 0) {
        return samples;
    }
    const std::size_t first = static_cast<std::size_t>(g_Window_First);
    const std::size_t last = first + static_cast<std::size_t>(g_Window_Samples);
    samples.reserve(last - first + 1);
    for (std::size_t j = first; j <= last; ++j) {
        if (j >= g_Sample_Spo2.size() || j >= g_Sample_Pulse.size()) {
            break;
        }
        samples.push_back({g_Sample_Spo2[j], g_Sample_Pulse[j],
                           j < g_Sample_Time.size() ? g_Sample_Time[j] : QString()});
    }
    return samples;
}

}  // namespace reports
