#pragma once

#include <QStringList>

#include "live/RtSummary.h"
#include "store/TestRecord.h"

// The main window's list of a stored RT-capture test: the walk summary of its record, laid out
// for the list box.
namespace live {

// Refreshes the RT-capture log from the record as the list reads it: rests 1..10 (rest 1 and
// every further one up to the first without a length), laps 1..20 up to the first empty one,
// the stop interval, the test date, the clock times as "hh:mm:ss", the distance and its
// remainder. Rest and lap entries after the last one listed are emptied. Returns the summary's
// values; the lap length and the Borg modes are the caller's to fill.
RtSummaryInput loadRtCaptureLog(const store::Test_Record& record);

// The lines of the list, from the blank first line to "END".
QStringList rtCaptureListLines(const RtSummaryInput& in);

}  // namespace live
