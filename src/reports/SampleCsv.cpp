/*
 * Collects SpO2, pulse and time samples from the global series or the print arrays and turns them
 * into CSV bytes in one buffer. samplesCsv sizes the buffer first; the helpers then write through
 * a bare pointer, each returning the position after its text for the next to continue from.
 * writeSamplesCsv hands the finished bytes to the atomic file writer.
 */
#include "reports/SampleCsv.h"

#include <algorithm>

#include "common/SettingsGlobals.h"
#include "reports/ReportGlobals.h"
#include "store/AtomicFile.h"
#include "store/Cp932.h"
#include "store/ShownSeries.h"

namespace reports {

namespace {

// Writes the digits right-aligned in n characters at `at` (a longer number keeps its last n)
// and returns the end.
char* csvRightAligned(char* at, int value, int n) {
    char digits[16];
    int length = 0;
    const bool negative = value < 0;
    // Negating as unsigned also works for the smallest int, whose positive value does not fit an
    // int.
    unsigned rest = negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[length++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        digits[length++] = '-';
    }
    // The digits lie lowest first, so a cut drops the leading ones: with n = 3, 1234 gives "234"
    // and 7 gives two blanks and "7".
    const int shown = std::min(length, n);
    for (int i = 0; i < n - shown; ++i) {
        *at++ = ' ';
    }
    for (int i = shown - 1; i >= 0; --i) {
        *at++ = digits[i];
    }
    return at;
}

char* csvAppend(char* at, const char* text) {
    while (*text) {
        *at++ = *text++;
    }
    return at;
}

// Code page 932 keeps ASCII as it is, so only other text needs the codec; it takes at most two
// bytes a character.
char* csvText(char* at, const QString& text) {
    char* start = at;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            // The whole text is encoded again from the start, overwriting the ASCII characters
            // already put down.
            const QByteArray bytes = store::cp932::encode(text);
            return std::copy(bytes.begin(), bytes.end(), start);
        }
        *at++ = static_cast<char>(c.unicode());
    }
    return at;
}

}  // namespace

QByteArray samplesCsv(const std::vector<CsvSample>& samples, const QString& invalidText,
                      int firstRow) {
    const QByteArray invalid = store::cp932::encode(invalidText);
    // Room for every line at its longest, cut to what was written at the end.
    qsizetype room = 64;
    for (const CsvSample& sample : samples) {
        // The helpers check no bounds, so this must cover the longest line: its fixed text and
        // numbers take 27 bytes, and the header takes 33 of the 64 above. A wider field needs more
        // room here.
        room += 32 + 2 * invalid.size() + 2 * sample.time.size();
    }
    QByteArray out(room, Qt::Uninitialized);
    char* at = out.data();
    at = csvAppend(at, "\"   No\",\"SpO2 \",\"PR\",\"");
    at = csvText(at, QStringLiteral("測定時刻"));
    at = csvAppend(at, "\"\r\n");
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const CsvSample& sample = samples[k];
        // One zero alone does not end the list; samples after a double zero are left out.
        if (sample.spo2 == 0 && sample.pulse == 0) {
            break;
        }
        const bool bad = sample.spo2 == 254 && !invalidText.isNull();
        *at++ = '"';
        at = csvRightAligned(at, firstRow + static_cast<int>(k), 8);
        at = csvAppend(at, "\",\"");
        at = bad ? std::copy(invalid.begin(), invalid.end(), at)
                 : csvRightAligned(at, sample.spo2, 3);
        at = csvAppend(at, "\",\"");
        at = bad ? std::copy(invalid.begin(), invalid.end(), at)
                 : csvRightAligned(at, sample.pulse, 3);
        at = csvAppend(at, "\",\"");
        at = csvText(at, sample.time);
        at = csvAppend(at, "\"\r\n");
    }
    out.truncate(at - out.data());
    return out;
}

bool writeSamplesCsv(const QString& path, const std::vector<CsvSample>& samples,
                     const QString& invalidText, int firstRow) {
    return store::writeFileAtomically(path, samplesCsv(samples, invalidText, firstRow));
}

std::vector<CsvSample> shownWindowSamples() {
    std::vector<CsvSample> samples;
    if (g_Window_First < 0 || g_Window_Samples <= 0) {
        return samples;
    }
    const std::size_t first = static_cast<std::size_t>(g_Window_First);
    const std::size_t last = first + static_cast<std::size_t>(g_Window_Samples);
    samples.reserve(last - first + 1);
    // The end is included: first 10 with 5 samples gives indexes 10 to 15, six entries.
    for (std::size_t j = first; j <= last; ++j) {
        if (j >= g_Sample_Spo2.size() || j >= g_Sample_Pulse.size()) {
            break;
        }
        // A shorter time series gives an empty time rather than ending the list.
        samples.push_back({g_Sample_Spo2[j], g_Sample_Pulse[j],
                           j < g_Sample_Time.size() ? g_Sample_Time[j] : QString()});
    }
    return samples;
}

std::vector<CsvSample> printArraySamples() {
    std::vector<CsvSample> samples;
    if (g_Csv_Count < 0) {
        return samples;
    }
    // max keeps a thinning of 0 from dividing by zero; a count of 100 with thinning 30 gives 100 /
    // 30 + 1 = 4 lines.
    const std::size_t lines =
        static_cast<std::size_t>(g_Csv_Count / std::max(1, g_List_Thinning)) + 1;
    for (std::size_t k = 0; k < lines; ++k) {
        if (k >= g_Print_Spo2.size() || k >= g_Print_Pulse.size()) {
            break;
        }
        samples.push_back({g_Print_Spo2[k], g_Print_Pulse[k],
                           k < g_Print_Time.size() ? g_Print_Time[k] : QString()});
    }
    return samples;
}

}  // namespace reports
