#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The sample export of a report window: quoted, comma-separated code-page-932 lines, CR LF.
namespace reports {

struct CsvSample {
    int spo2 = 0;
    int pulse = 0;
    QString time;
};

// The header line, then one line per sample numbered from firstRow, ending before the first
// sample whose SpO2 and pulse rate are both 0. An SpO2 of 254 (no valid reading) writes
// `invalidText` in both value fields; a null invalidText writes the numbers as they are.
QByteArray samplesCsv(const std::vector<CsvSample>& samples, const QString& invalidText,
                      int firstRow = 0);

// Writes the export as a new file (replacing an old one whole); false when it cannot be written.
bool writeSamplesCsv(const QString& path, const std::vector<CsvSample>& samples,
                     const QString& invalidText, int firstRow = 0);

// The samples of the shown walk-test window: g_Window_First to g_Window_First +
// g_Window_Samples (the window and the sample after it), as far as the series holds them.
std::vector<CsvSample> shownWindowSamples();

// The front of the print arrays as the data list's print job filled them: every
// g_List_Thinning-th sample of the window, so at most g_Csv_Count \ n + 1 of them.
std::vector<CsvSample> printArraySamples();

}  // namespace reports
