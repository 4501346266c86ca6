#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The rows of the measurement-data list: a header, an empty row, then one row per sample of the
// shown window with its number in the window, SpO2, pulse rate and time of day.
namespace graphs {

// The list ends after the row of this sample index (counted from the start of the recording)
// with an empty row and a note.
constexpr qint32 kSampleListLastIndex = 32001;

// "    1   98  72 12:00:01": the number right-aligned in five characters, two blanks, SpO2 and
// pulse rate right-aligned in three with a blank after each, then the time as stored. A sample
// without a SpO2 value (254) or with 0 shows "***" for both values.
QString sampleListRow(qint32 number, int spo2, int pulse, const QString& time);

// Every row of the list for the window of `samples` samples from index `first`. A sample the
// series does not hold has no row, but keeps its number.
QStringList sampleListRows(const std::vector<int>& spo2, const std::vector<int>& pulse,
                           const std::vector<QString>& time, qint32 first, qint32 samples);

}  // namespace graphs
