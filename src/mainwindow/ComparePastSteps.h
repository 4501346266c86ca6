#pragma once

#include "store/TestRecord.h"

class Form2;

// The steps of taking a past test into the comparison that follow its header values, each on
// the past test's own record.
namespace mainwindow {

// Its walking distance, reference distance and achievement into the launcher's store labels,
// the report texts and its history entry; its oxygen captions.
void showPastReference(const store::Test_Record& past);

// Its window, dates, times and the measuring and analysis time texts.
void takePastWindowAndTimes(const store::Test_Record& past);

// Its per-minute Borg values over the comparison graph's positions and as marks on the trend
// graphs.
void drawPastBorgSeries(Form2& form, const store::Test_Record& past);

}  // namespace mainwindow
