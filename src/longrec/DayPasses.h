#pragma once

#include "longrec/LongRecHourly.h"
#include "longrec/LongRecPassInputs.h"
#include "longrec/LongRecRuns.h"

namespace longrec {

// What the long-recording window's analyses keep between refreshes, so that a refresh over the
// same samples reuses the passes found before.
struct DayPasses {
    // Where the samples fall in the hour panels, shared by the strips and their drop bars.
    HourPassKeeper Hour_Pass;
    // The day's series as the analyses' passes read them, taken as they stand.
    SeriesContents Series_Contents;
    // The run tables of the statistics' drop and rise rows and of the hourly strips' bars, with
    // the inputs they were found from and the rows' counts.
    RunPass Drop_Decline;
    RunPass Drop_Rise;
    PassInputs Drop_Inputs;
    RunRowCounts Drop_Counts;
    RunPass Hour_Decline;
    PassInputs Hour_Inputs;
};

}  // namespace longrec
