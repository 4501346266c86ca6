#pragma once

#include <vector>

#include "store/SampleFile.h"

// Moving samples between the program-wide series and sample files.
namespace store {

// Puts a sample file into the shown series (g_Sample_Spo2, g_Sample_Pulse, g_Sample_Time and
// the marked copy), sized 0 .. 10 x N + extraRoom, and sets g_Sample_Count to the index of the
// last sample read. With stopAtBlankTime the reading ends at the first sample without a time
// (the history list). A file that holds no sample changes nothing and gives false.
bool loadSampleSeries(const SampleFileContent& file, int extraRoom, bool stopAtBlankTime);
// The same for the comparison series (g_Cmp_...); sets g_Cmp_Sample_Count.
bool loadComparisonSeries(const SampleFileContent& file);

// The index of the first sample holding the end code 260 ahead of any sample whose time is
// blank (the recording's end), or -1 when the recording has none.
int endCodeSample(const SampleRecords& samples);

// The records of the main save: samples 0 .. g_Sample_Count of the shown series, each carrying
// N = g_Sample_Count. Times are the stored ones formatted "hh:mm:ss" or, with startSeconds of 0
// or more (a changed start time), a running time from startSeconds in steps of
// g_Sample_Interval that is taken back by 86400 once it passes 86400. The series may be
// shorter than the count says; then only the samples it holds are written, each with N of the
// last one written.
std::vector<Sample_Record> mainSaveRecords(int startSeconds);

// Makes the shown series ready for a day of samples at 1 s at the program's start, with their
// values unchanged: the first opening of such a recording then writes them into memory the
// program holds, as every later opening does.
void prepareDaySeries();

// Enlarges the series and the plot arrays to indexes 0 .. lastIndex, keeping their content.
void enlargeSeries(int lastIndex);

}  // namespace store
