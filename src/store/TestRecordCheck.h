#pragma once

#include "store/TestRecord.h"

namespace store {

// The longest interval between two samples any recording keeps.
constexpr qint16 kLongestSampleInterval = 3600;

// Whether a measured test's record holds what a save writes: an interval of 0 (older records,
// read as 4 s) to an hour, a sample count of 0 to the sample limit, and start and end times
// blank or a time of day. A record of noise, or one whose fields no test can have, fails.
bool canBeMeasuredTest(const Test_Record& record);

}  // namespace store
