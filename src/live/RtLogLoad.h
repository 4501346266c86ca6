#pragma once

#include "store/TestRecord.h"

// The reader's side of the RT-capture block of a test record: the saved log of a run back into
// the program-wide log the main window works on.
namespace live {

// Fills the log from r. Rest markers are read up to the first one without a start and laps up
// to the first empty one; the entries behind them, and entry 0, keep what they held. Texts are
// taken trimmed of blanks, so a field never written reads as empty.
void loadRtLog(const store::Test_Record& r);

}  // namespace live
